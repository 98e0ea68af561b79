"""The main menu: the day or night scenery ("decor"), the live clock ("mcOre", "mcMin", "mcSec"), the
score pictures (the sun's rays "mc_raze" by day, the stars "mc_stele" by night: frame n for n − 1
hundred points), the nine activity buttons, Zobo's song button and Zobo himself ("zoboMc", his states
as frames; on frame 8 he knocks on the glass).

The menu bar sits along the bottom left and the volume knob in the bottom right corner: nothing to press
lies below y 500 on the left or in that corner.
"""

import json
import math

import tikolo_activity_icons as A
import tikolo_clock as C
import tikolo_zobo as Z
from tikolo_buttons import button_symbols
from tikolo_icons import note, star
from tikolo_style import PALETTE, doc

symbols = {}

# -- scenery -------------------------------------------------------------------------------------------
symbols["day"] = {"svg": "/common/art/scene/day.svg"}
symbols["night"] = {"svg": "/common/art/scene/night.svg"}
symbols["Decor"] = {
    "frames": 2,
    "labels": {"day": 1, "night": 2},
    "children": [{"symbol": "day", "frames": 1}, {"symbol": "night", "frames": 2}],
    "scripts": {"1": "stop", "2": "stop"},
}

# -- the score pictures: twelve places, lit one per hundred points ------------------------------------
SUN = (92, 86)
MOON = (680, 96)
PLACES = 12


def ray(lit):
    colour = PALETTE["sun"] if lit else PALETTE["sun_glow"]
    alpha = 1 if lit else 0.45
    b = (f'<path d="M-8 0 Q0 -30 0 -30 Q0 -30 8 0 Q0 6 -8 0 Z" fill="{colour}" opacity="{alpha}" '
         f'stroke="{PALETTE["bell_dark"] if lit else "none"}" stroke-width="2" stroke-linejoin="round"/>')
    return doc(24, 42, b, -12, -34)


symbols["rayLit"] = {"svgText": ray(True), "pivot": [12, 34]}
symbols["rayDim"] = {"svgText": ray(False), "pivot": [12, 34]}


def star_doc(lit):
    if lit:
        body = star(13, PALETTE["sun"], PALETTE["bell_dark"], 2.5)
        body = f'<circle r="17" fill="{PALETTE["sun_glow"]}" opacity="0.35"/>' + body
    else:
        body = f'<g opacity="0.35">{star(10, PALETTE["cream"])}</g>'
    return doc(40, 40, body, -20, -20)


symbols["starLit"] = {"svgText": star_doc(True), "pivot": "center"}
symbols["starDim"] = {"svgText": star_doc(False), "pivot": "center"}

ray_kids, star_kids = [], []
for i in range(PLACES):
    a = 360 / PLACES * i
    t = math.radians(a)
    x, y = SUN[0] + 50 * math.sin(t), SUN[1] - 50 * math.cos(t)
    # place i is lit from frame i + 2 on
    ray_kids.append({"symbol": "rayDim", "frames": f"1-{i + 1}", "x": round(x, 2), "y": round(y, 2), "rotation": a})
    ray_kids.append({"symbol": "rayLit", "frames": f"{i + 2}-", "x": round(x, 2), "y": round(y, 2), "rotation": a})
    # the stars: an arc around the moon, from its left round to below it
    s = math.radians(-100 + 200 / (PLACES - 1) * i)
    sx, sy = MOON[0] + 88 * math.sin(s) * 1.15, MOON[1] - 70 * math.cos(s)
    star_kids.append({"symbol": "starDim", "frames": f"1-{i + 1}", "x": round(sx, 2), "y": round(sy, 2)})
    star_kids.append({"symbol": "starLit", "frames": f"{i + 2}-", "x": round(sx, 2), "y": round(sy, 2),
                      "scale": 1 if i % 3 else 1.2})
symbols["SunRays"] = {"frames": PLACES + 1, "children": ray_kids,
                      "scripts": {str(f): "stop" for f in range(1, PLACES + 2)}}
symbols["Stars"] = {"frames": PLACES + 1, "children": star_kids,
                    "scripts": {str(f): "stop" for f in range(1, PLACES + 2)}}

# -- the live clock ------------------------------------------------------------------------------------
R = 116
CX, CY = 400, 168
symbols["face"] = {"svgText": C.face(R), "pivot": "center"}
symbols["hourHand"] = {"svgText": C.hour_hand(R), "pivot": C.hand_pivot("hour", R)}
symbols["minuteHand"] = {"svgText": C.minute_hand(R), "pivot": C.hand_pivot("minute", R)}
symbols["secondHand"] = {"svgText": C.second_hand(R), "pivot": C.hand_pivot("second", R)}
symbols["hub"] = {"svgText": C.hub(R), "pivot": "center"}
symbols["HourHand"] = {"children": [{"symbol": "hourHand"}]}
symbols["MinuteHand"] = {"children": [{"symbol": "minuteHand"}]}
symbols["SecondHand"] = {"children": [{"symbol": "secondHand"}]}

# -- the buttons ---------------------------------------------------------------------------------------
BUTTON_R = 44
ROW_A, ROW_B = 352, 452
ACTIVITIES = [
    # instance, icon, colour, place
    ("bt_joc1", A.alarm_whole, PALETTE["red"], (110, ROW_A)),
    ("bt_joc2", A.alarm_half, PALETTE["red"], (225, ROW_A)),
    ("bt_joc3", A.alarm_quarter, PALETTE["red"], (340, ROW_A)),
    ("bt_joc4", A.broken_dial, PALETTE["purple"], (455, ROW_A)),
    ("bt_practica1", A.practice_five, PALETTE["blue"], (570, ROW_A)),
    ("bt_practica2", A.practice_minute, PALETTE["lagoon"], (167, ROW_B)),
    ("bt_test", A.test, PALETTE["green"], (282, ROW_B)),
    ("bt_info", A.story, PALETTE["pink"], (397, ROW_B)),
    ("bt_alarma", A.alarm_bell, PALETTE["orange"], (512, ROW_B)),
]
button_kids = []
for name, icon, colour, (x, y) in ACTIVITIES:
    library_name = "Button_" + name
    symbols.update(button_symbols(library_name, icon, colour, radius=BUTTON_R))
    button_kids.append({"symbol": library_name, "name": name, "x": x, "y": y})
symbols.update(button_symbols("Button_song", note, PALETTE["indigo"], radius=36))

# -- Zobo: on frame 8 he knocks on the glass (frames 6 and 35) ---------------------------------------
symbols.update(Z.screen_states("ZoboMenu"))

# -- the screen ----------------------------------------------------------------------------------------
symbols["main"] = {
    "children": [
        {"symbol": "Decor", "name": "decor"},
        {"symbol": "SunRays", "name": "mc_raze"},
        {"symbol": "Stars", "name": "mc_stele"},
        {"symbol": "face", "x": CX, "y": CY},
        {"symbol": "HourHand", "name": "mcOre", "x": CX, "y": CY, "rotation": 300},
        {"symbol": "MinuteHand", "name": "mcMin", "x": CX, "y": CY, "rotation": 60},
        {"symbol": "SecondHand", "name": "mcSec", "x": CX, "y": CY},
        {"symbol": "hub", "x": CX, "y": CY},
        *button_kids,
        {"symbol": "Button_song", "name": "ZoboSongButton", "x": 716, "y": 262},
        {"symbol": "ZoboMenuStates", "name": "zoboMc", "x": 700, "y": 408, "scale": 0.72},
    ],
    "scripts": {"1": "stop"},
}

print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
