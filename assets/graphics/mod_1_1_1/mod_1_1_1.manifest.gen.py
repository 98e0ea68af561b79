"""The free-practice clocks (both levels share this file): a big teal clock on a sunny meadow, its
draggable hands "theArrow" (tip "varf") and "mc2", and the digital display "txtOra" below it. The hands
start on 12:00, as the display says, and the mascot stands on the right."""

import json

import tikolo_clock as C
from tikolo_alarm import clock_symbols, hand_children

CX, CY, R = 360, 246, 170
DISPLAY_Y = 460

# The hands, their tip, the hub and the display of the alarm clock, on the house's teal dial.
USED = {"hourHand", "minuteHand", "hub", "grabRing", "tipHit", "Tip", "MinuteArrow", "HourArrow",
        "DisplayText", "displayPlate"}
symbols = {name: symbol for name, symbol in clock_symbols("", R).items() if name in USED}
symbols["dial"] = {"svgText": C.face(R), "pivot": "center"}
symbols["scene"] = {"svg": "/common/art/scene/day.svg"}

children = [{"symbol": "scene"}, {"symbol": "dial", "x": CX, "y": CY}]
children += hand_children("", CX, CY, R, DISPLAY_Y)
# The display's digits sit a little low in the field: raised to the middle of the plate.
for child in children:
    if child.get("name") == "txtOra":
        child["y"] -= 5
symbols["main"] = {"children": children, "scripts": {"1": "stop"}}

print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
