"""The live clock: a big clock whose hands follow the local time ("mcOre", "mcMin", "mcSec"), over the day
or night scenery ("decor": frame 1 day, 2 night), and the alarm card on the right: the hour and the minute
the child types ("txtOra", "txtMin", two digits each), the alarm button ("bt_alarma": frame 1 off, a grey
quiet bell; frame 2 armed, an orange ringing bell) and Zobo ("zoboMc", his states as frames; on frame 8
he knocks on the glass, on frames 12 and 35 of the knocking clip).

The menu bar sits along the bottom left and the volume knob in the bottom right corner: nothing to press
lies below y 500 on the left or in that corner.
"""

import json

import tikolo_clock as C
import tikolo_zobo as Z
from tikolo_buttons import round_button
from tikolo_activity_icons import alarm_bell, quiet_bell
from tikolo_style import FONT, PALETTE, doc, drop_shadow, fmt

INK = PALETTE["ink"]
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

# -- the live clock ------------------------------------------------------------------------------------
R = 170
CX, CY = 262, 258
symbols["face"] = {"svgText": C.face(R), "pivot": "center"}
symbols["hourHand"] = {"svgText": C.hour_hand(R), "pivot": C.hand_pivot("hour", R)}
symbols["minuteHand"] = {"svgText": C.minute_hand(R), "pivot": C.hand_pivot("minute", R)}
symbols["secondHand"] = {"svgText": C.second_hand(R), "pivot": C.hand_pivot("second", R)}
symbols["hub"] = {"svgText": C.hub(R), "pivot": "center"}
symbols["HourHand"] = {"children": [{"symbol": "hourHand"}]}
symbols["MinuteHand"] = {"children": [{"symbol": "minuteHand"}]}
symbols["SecondHand"] = {"children": [{"symbol": "secondHand"}]}

# -- the alarm card ------------------------------------------------------------------------------------
CARD_X, CARD_Y, CARD_W, CARD_H = 532, 62, 248, 196
FIELD_W, FIELD_H = 92, 86
FIELD_Y = CARD_Y + 78
HOUR_X = CARD_X + 22
MIN_X = CARD_X + CARD_W - 22 - FIELD_W


def card():
    w, h = CARD_W, CARD_H
    shape = f'<rect width="{w}" height="{h}" rx="28"/>'
    b = drop_shadow(shape, dy=5, alpha=0.25)
    b += (f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="26" fill="{PALETTE["cream"]}" '
          f'stroke="{INK}" stroke-width="4"/>')
    # the card's little bell and its word
    b += (f'<g transform="translate(50 40) scale(0.72)"><circle r="34" fill="{PALETTE["orange"]}"/>'
          f'{alarm_bell(PALETTE["orange"])}</g>')
    b += (f'<text x="{fmt(w / 2 + 22)}" y="52" font-family="{FONT}" font-size="34" font-weight="bold" '
          f'text-anchor="middle" fill="{INK}">Alarmă</text>')
    # the two plates the digits are typed on, and the colon between them
    for x in (HOUR_X - CARD_X, MIN_X - CARD_X):
        y = FIELD_Y - CARD_Y
        b += (f'<rect x="{x}" y="{y}" width="{FIELD_W}" height="{FIELD_H}" rx="16" fill="{PALETTE["paper"]}" '
              f'stroke="{PALETTE["ink_soft"]}" stroke-width="3"/>'
              f'<rect x="{x + 8}" y="{y + FIELD_H - 14}" width="{FIELD_W - 16}" height="5" rx="2.5" '
              f'fill="{PALETTE["mist"]}"/>')
    cy = FIELD_Y - CARD_Y + FIELD_H / 2
    b += (f'<circle cx="{fmt(w / 2)}" cy="{fmt(cy - 14)}" r="6" fill="{INK}"/>'
          f'<circle cx="{fmt(w / 2)}" cy="{fmt(cy + 14)}" r="6" fill="{INK}"/>')
    return doc(w + 12, h + 16, b, -6, -4)


symbols["alarmCard"] = {"svgText": card()}


def digits(text):
    return {"text": {"width": FIELD_W, "height": FIELD_H, "fontSize": 60, "color": INK, "align": "center",
                     "bold": True, "editable": True, "maxChars": 2, "restrict": "0123456789", "text": text}}


symbols["hourField"] = digits("07")
symbols["minuteField"] = digits("30")


# -- the alarm button: frame 1 off (a quiet grey bell), frame 2 armed (an orange bell that rings) -----
BUTTON_R = 54
symbols["alarmOff"] = {"svgText": round_button(quiet_bell, PALETTE["ink_soft"], "out", BUTTON_R), "pivot": "center"}
symbols["alarmOn"] = {"svgText": round_button(alarm_bell, PALETTE["orange"], "out", BUTTON_R), "pivot": "center"}
symbols["ring_lines"] = {"svg": "/common/art/props/ring_lines.svg", "pivot": "center"}
symbols["AlarmButton"] = {
    "frames": 2,
    "children": [
        {"symbol": "alarmOff", "frames": 1},
        {"symbol": "ring_lines", "frames": 2, "x": -72, "y": -30, "scaleX": -1},
        {"symbol": "ring_lines", "frames": 2, "x": 72, "y": -30},
        {"symbol": "alarmOn", "frames": 2},
    ],
    "scripts": {"1": "stop", "2": "stop"},
}

# -- Zobo ----------------------------------------------------------------------------------------------
symbols.update(Z.screen_states("ZoboLive", knocks=(12, 35), last=59))

# -- the screen ----------------------------------------------------------------------------------------
symbols["main"] = {
    "children": [
        {"symbol": "Decor", "name": "decor"},
        {"symbol": "face", "x": CX, "y": CY},
        {"symbol": "HourHand", "name": "mcOre", "x": CX, "y": CY, "rotation": 300},
        {"symbol": "MinuteHand", "name": "mcMin", "x": CX, "y": CY, "rotation": 60},
        {"symbol": "SecondHand", "name": "mcSec", "x": CX, "y": CY},
        {"symbol": "hub", "x": CX, "y": CY},
        {"symbol": "alarmCard", "x": CARD_X, "y": CARD_Y},
        {"symbol": "hourField", "name": "txtOra", "x": HOUR_X, "y": FIELD_Y},
        {"symbol": "minuteField", "name": "txtMin", "x": MIN_X, "y": FIELD_Y},
        {"symbol": "AlarmButton", "name": "bt_alarma", "x": CARD_X + CARD_W / 2, "y": 334},
        {"symbol": "ZoboLiveStates", "name": "zoboMc", "x": 560, "y": 452, "scale": 0.6},
    ],
    "scripts": {"1": "stop"},
}

print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
