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

symbols = Z.part_symbols()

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

# -- Zobo ----------------------------------------------------------------------------------------------
talk, _ = Z.talking_and_waiting("ZoboMenu")
symbols.update(talk)
for p in ("knock", "sparkle", "heart", "thought", "question", "ring_lines"):
    symbols[p] = {"svg": f"/common/art/props/{p}.svg", "pivot": "center"}
symbols["zobo_hand"] = {"svg": "/common/art/zobo/hand.svg", "pivot": "center"}

# Speaking, as in the levels: "speaking" > "body" > "gura", a mouth the sentence's loudness moves ("play"
# half open, the frame after it open, "stop" closed); with no envelope it loops its talk by itself.
SPEAKING_MOUTH = Z.TALK + [Z.TALK[0], "smile"]
symbols["ZoboMenuSpeakingMouth"] = {
    "frames": len(SPEAKING_MOUTH),
    "labels": {"play": 2, "stop": len(SPEAKING_MOUTH)},
    "children": [{"symbol": f"zobo_mouth_{m}", "frames": i + 1} for i, m in enumerate(SPEAKING_MOUTH)],
    "scripts": {str(len(Z.TALK) + 1): {"gotoAndPlay": 1}, str(len(SPEAKING_MOUTH)): "stop"},
}
symbols["ZoboMenuSpeakingBody"] = {
    "frames": len(Z.TALK),
    "children": Z.body_parts(arm_keys_r=[(1, {"rotation": -25, "tween": True, "ease": "quadInOut"}),
                                         (8, {"rotation": -55, "tween": True, "ease": "quadInOut"}),
                                         (16, {"rotation": -25})])
    + [{"symbol": "zobo_eyes_open"}, {"symbol": "ZoboMenuSpeakingMouth", "name": "gura"}],
}
symbols["ZoboMenuSpeaking"] = {"frames": len(Z.TALK),
                               "children": [{"symbol": "ZoboMenuSpeakingBody", "name": "body"}]}


def bobbing(name, children, frames=50, lift=4):
    symbols[name + "Body"] = {"children": children}
    symbols[name] = {"frames": frames, "children": [{"symbol": "zobo_shadow"}, {"symbol": name + "Body", "keys": [
        {"frame": 1, "y": 0, "tween": True, "ease": "quadInOut"},
        {"frame": frames // 2, "y": -lift, "tween": True, "ease": "quadInOut"},
        {"frame": frames, "y": 0}]}]}
    return name


bobbing("ZoboMenuRight", Z.body_parts(shadow=False, arm_l=150, arm_r=-150) + Z.face("happy", "open")
        + [{"symbol": "sparkle", "x": -90, "y": -70}, {"symbol": "sparkle", "x": 92, "y": -40, "scale": 0.8}], 24, 16)
bobbing("ZoboMenuWrong", Z.body_parts(shadow=False, arm_l=15, arm_r=-150) + Z.face("open", "wobble", "worried")
        + [{"symbol": "question", "x": 86, "y": -96}], 40, 2)
bobbing("ZoboMenuTimeUp", Z.body_parts(shadow=False, arm_l=70, arm_r=-70) + Z.face("wide", "o", "raised")
        + [{"symbol": "ring_lines", "x": -96, "y": -82, "scaleX": -1}, {"symbol": "ring_lines", "x": 96, "y": -82}], 10, 2)
bobbing("ZoboMenuJoy", Z.body_parts(shadow=False, arm_l=140, arm_r=-140) + Z.face("happy", "open")
        + [{"symbol": "heart", "x": -96, "y": -60}, {"symbol": "heart", "x": 98, "y": -80, "scale": 0.8}], 30, 10)
bobbing("ZoboMenuThinking", Z.body_parts(shadow=False) + Z.face("up", "flat", "think")
        + [{"symbol": "zobo_hand", "x": 26, "y": 44}, {"symbol": "thought", "x": 96, "y": -104}], 50, 2)
symbols["ZoboMenuResting"] = {"children": Z.pose("open", "smile")}

# The knocking clip: Zobo leans towards the child and knocks on the glass twice (frames 6 and 35);
# at its last frame it sends the mascot clip back to waiting.
KN = 48
symbols["ZoboMenuKnockBody"] = {"frames": KN, "children": Z.body_parts(
    shadow=False,
    # while the mitten knocks in front of him, this arm is the mitten
    arm_keys_r=[(1, {"rotation": -20}), (3, {"visible": False}), (45, {"visible": True})])
    + [{"symbol": "zobo_eyes_open", "frames": "1-20"}, {"symbol": "zobo_eyes_closed", "frames": "21-23"},
       {"symbol": "zobo_eyes_open", "frames": "24-48"}, {"symbol": "zobo_brows_raised", "frames": "4-40"},
       {"symbol": "zobo_mouth_o", "frames": "1-40"}, {"symbol": "zobo_mouth_smile", "frames": "41-48"}]}
symbols["ZoboMenuKnocking"] = {
    "frames": KN,
    "children": [
        {"symbol": "zobo_shadow"},
        {"symbol": "ZoboMenuKnockBody", "keys": [
            {"frame": 1, "scale": 1, "y": 0, "tween": True, "ease": "quadOut"},
            {"frame": 5, "scale": 1.12, "y": 8},
            {"frame": 40, "scale": 1.12, "y": 8, "tween": True, "ease": "quadInOut"},
            {"frame": 48, "scale": 1, "y": 0}]},
        {"symbol": "zobo_hand", "frames": "3-44", "keys": [
            {"frame": 3, "x": 62, "y": 20, "scale": 1, "tween": True, "ease": "quadOut"},
            {"frame": 5, "x": 44, "y": -10, "scale": 1.8, "tween": True, "ease": "quadIn"},
            {"frame": 6, "x": 40, "y": -16, "scale": 2.1, "tween": True, "ease": "quadOut"},
            {"frame": 14, "x": 52, "y": -4, "scale": 1.7, "tween": True, "ease": "quadInOut"},
            {"frame": 33, "x": 46, "y": -10, "scale": 1.8, "tween": True, "ease": "quadIn"},
            {"frame": 35, "x": 40, "y": -16, "scale": 2.1, "tween": True, "ease": "quadOut"},
            {"frame": 44, "x": 62, "y": 20, "scale": 1}]},
        {"symbol": "knock", "frames": "6-11", "x": 46, "y": -40, "keys": [
            {"frame": 6, "scale": 0.7, "alpha": 1, "tween": True}, {"frame": 11, "scale": 1.5, "alpha": 0}]},
        {"symbol": "knock", "frames": "35-40", "x": 46, "y": -40, "keys": [
            {"frame": 35, "scale": 0.7, "alpha": 1, "tween": True}, {"frame": 40, "scale": 1.5, "alpha": 0}]},
    ],
    "scripts": {
        "6": {"dispatch": "TIME_TO_KNOCK", "bubbles": True},
        "35": {"dispatch": "TIME_TO_KNOCK", "bubbles": True},
        str(KN): ["stop", {"gotoAndStop": 2, "target": "parent"}],
    },
}
STATES = ["ZoboMenuSpeaking", "ZoboMenu_wait", "ZoboMenuRight", "ZoboMenuWrong", "ZoboMenuTimeUp",
          "ZoboMenuResting", "ZoboMenuResting", "ZoboMenuKnocking", "ZoboMenuJoy", "ZoboMenuJoy",
          "ZoboMenuResting", "ZoboMenuThinking", "ZoboMenuResting"]
zobo_kids = []
for f, sym in enumerate(STATES, 1):
    p = {"symbol": sym, "frames": f}
    if sym == "ZoboMenuKnocking":
        p["name"] = "zoboKnock"
    if sym == "ZoboMenuSpeaking":
        p["name"] = "speaking"
    zobo_kids.append(p)
symbols["ZoboMenuStates"] = {
    "frames": len(STATES),
    "labels": {"speaking": 1, "waiting": 2, "right": 3, "wrong": 4, "timeExpired": 5, "bored": 8,
               "joyful": 9, "thinking": 12},
    "children": zobo_kids,
    "scripts": {str(f): "stop" for f in range(1, len(STATES) + 1)},
}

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
