"""The hover countdown shown above a button the child rests the pointer on: a little clock face whose
sunny wedge grows one fifth per step; when it is full the button clicks itself.

Frames 1 to 5 are the five steps (1/5 … 5/5); frame 6 (never on screen long) is the full dial with a
star. The origin is the top-left corner: the trigger is placed by its width and height.
"""

import json
import math

from tikolo_icons import star
from tikolo_style import PALETTE, doc, drop_shadow, fmt

BOX = 52
R = 20


def wedge(fraction):
    if fraction >= 1:
        return f'<circle r="{R - 4}" fill="{PALETTE["sun"]}"/>'
    a = 2 * math.pi * fraction
    x, y = (R - 4) * math.sin(a), -(R - 4) * math.cos(a)
    large = 1 if fraction > 0.5 else 0
    return f'<path d="M0 0 V{-(R - 4)} A{R - 4} {R - 4} 0 {large} 1 {fmt(x)} {fmt(y)} Z" fill="{PALETTE["sun"]}"/>'


def face(step):
    fraction = min(step, 5) / 5
    body = drop_shadow(f'<circle r="{R}"/>', dy=2.5, alpha=0.25)
    body += f'<circle r="{R}" fill="{PALETTE["paper"]}" stroke="{PALETTE["ink"]}" stroke-width="3"/>'
    body += wedge(fraction)
    for k in range(5):
        a = 2 * math.pi * k / 5
        x, y = (R - 2.5) * math.sin(a), -(R - 2.5) * math.cos(a)
        done = k < min(step, 5)
        body += f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="2.6" fill="{PALETTE["orange"] if done else PALETTE["ink_soft"]}"/>'
    if step >= 6:
        body += star(9, PALETTE["paper"], PALETTE["orange"], 1.5)
    else:
        body += f'<circle r="3.2" fill="{PALETTE["ink"]}"/>'
    half = BOX / 2
    return doc(BOX, BOX, f'<g transform="translate({half} {half})">{body}</g>')


symbols = {f"countdown_{s}": {"svgText": face(s)} for s in range(1, 7)}
symbols["main"] = {"sequence": [f"countdown_{s}" for s in range(1, 7)], "scripts": {"1": "stop"}}
print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
