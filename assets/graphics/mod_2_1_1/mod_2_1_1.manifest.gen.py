"""The broken dial: a purple alarm clock "ceas" whose dial keeps only 12, 3, 6 and 9, the eight movable
numerals "drag_N" (N = 1, 2, 4, 5, 7, 8, 10, 11; frame k shows numeral k on a cream tile, readable over
anything while it is dragged), the invisible markers "drop_N" where each belongs, the hands "nas" at ten
past ten (hidden with the numerals while the clock rings) and the sparkles "cifre" after the ring."""

import json
import math

import tikolo_clock as C
from tikolo_alarm import _clock_frame, clock_body, clock_symbols, meadow_scene
from tikolo_style import FONT, PALETTE, doc, fmt

CX, CY, R = 290, 262, 170
RIM = PALETTE["purple"]
MOVABLE = (1, 2, 4, 5, 7, 8, 10, 11)
TILE_R = 29
TILE_FONT = 36

INK = PALETTE["ink"]


def tile(n):
    """A numeral on a round cream tile with an ink rim and a soft shadow (origin: its centre)."""
    box = TILE_R * 2 + 20
    # The soft shadow as a radial gradient fading past the rim: the look of a blur without the layers
    # librsvg draws a filter through.
    edge = TILE_R + 6
    defs = (f'<radialGradient id="s" gradientUnits="userSpaceOnUse" cx="0" cy="4" r="{edge}">'
            f'<stop offset="{fmt((TILE_R - 5) / edge)}" stop-color="{INK}" stop-opacity="0.26"/>'
            f'<stop offset="{fmt(TILE_R / edge)}" stop-color="{INK}" stop-opacity="0.13"/>'
            f'<stop offset="1" stop-color="{INK}" stop-opacity="0"/></radialGradient>')
    b = f'<circle cy="4" r="{edge}" fill="url(#s)"/>'
    b += (f'<circle r="{fmt(TILE_R - 1.5)}" fill="{PALETTE["cream"]}" stroke="{INK}" stroke-width="3"/>'
          f'<circle r="{fmt(TILE_R - 6)}" fill="none" stroke="{PALETTE["cream_dark"]}" stroke-width="2.5"/>'
          f'<ellipse cx="-9" cy="-15" rx="10" ry="5" fill="#FFFFFF" opacity="0.6"/>'
          f'<text y="{fmt(TILE_FONT * 0.36)}" font-family="{FONT}" font-size="{TILE_FONT}" font-weight="bold" '
          f'text-anchor="middle" fill="{INK}">{n}</text>')
    return doc(box, box, b, -box / 2, -box / 2, defs)


def place(n):
    x, y = C.numeral_position(n, R)
    return round(CX + x, 2), round(CY + y, 2)


symbols = {}
clock = clock_symbols("", R)
for name in ("bell", "feet", "ringLines", "eyesHappy", "mouthOpen", "sigh", "hourHand", "minuteHand", "hub"):
    symbols[name] = clock[name]
symbols["dial"] = {"svgText": C.face(R, numerals=(3, 6, 9, 12), rim=RIM), "pivot": "center"}
symbols.update(clock_body("", R))
# The sigh keeps the clock upright, so the numerals, which stand beside it on the stage, stay on the dial.
symbols["BodySighingInner"] = {"children": _clock_frame("", R)}
symbols["BodySighing"]["children"][0] = {"symbol": "BodySighingInner"}

for n in range(1, 13):
    symbols[f"tile{n}"] = {"svgText": tile(n), "pivot": "center"}
symbols["Numeral"] = {"sequence": [f"tile{n}" for n in range(1, 13)], "scripts": {"1-12": "stop"}}
symbols["placeDot"] = {"draw": [{"circle": [0, 0, 4], "fill": "#FFFFFF", "alpha": 0}]}
symbols["placeMark"] = {"children": [{"symbol": "placeDot"}]}
symbols["Nose"] = {"children": [{"symbol": "hourHand", "rotation": 305}, {"symbol": "minuteHand", "rotation": 60},
                                {"symbol": "hub"}]}

# Sparkles fly out from the dial once it is mended, then it rests on its empty first frame.
symbols["sparkle"] = {"svg": "/common/art/props/sparkle.svg", "pivot": "center"}
symbols["star"] = {"svg": "/common/art/props/star.svg", "pivot": "center"}
bursts = []
for i in range(10):
    a = math.radians(i * 36 + 18)
    start = 2 + (i % 3) * 3
    r0, r1 = R * 0.6, R * 1.25
    bursts.append({"symbol": "star" if i % 2 else "sparkle", "frames": f"{start}-{start + 24}", "keys": [
        {"frame": start, "x": round(r0 * math.sin(a), 2), "y": round(-r0 * math.cos(a), 2), "scale": 0.3,
         "alpha": 1, "rotation": 0, "tween": True, "ease": "quadOut"},
        {"frame": start + 24, "x": round(r1 * math.sin(a), 2), "y": round(-r1 * math.cos(a), 2), "scale": 1.1,
         "alpha": 0, "rotation": 90}]})
symbols["Sparkles"] = {"frames": 34, "children": bursts, "scripts": {"1": "stop", "34": {"gotoAndStop": 1}}}

symbols["scene"] = {"svgText": meadow_scene()}

children = [{"symbol": "scene"}, {"symbol": "Body", "name": "ceas", "x": CX, "y": CY},
            {"symbol": "Nose", "name": "nas", "x": CX, "y": CY}]
for n in MOVABLE:
    x, y = place(n)
    children.append({"symbol": "placeMark", "name": f"drop_{n}", "x": x, "y": y})
for n in MOVABLE:
    x, y = place(n)
    children.append({"symbol": "Numeral", "name": f"drag_{n}", "x": x, "y": y})
children.append({"symbol": "Sparkles", "name": "cifre", "x": CX, "y": CY})
symbols["main"] = {"children": children, "scripts": {"1": "stop"}}

print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
