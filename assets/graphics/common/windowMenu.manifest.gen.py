"""The menu bar: five round slots along the bottom left, the volume button in the bottom right corner,
and the eight button symbols the bar puts on its slots.

A slot is a white plate (its "states" child: out, over, pressed); a symbol is a bright disc with a white
pictogram (its own "states" child, the same three frames), 0.6 of the slot's "states" box high, so a
slot with a symbol reads as a coloured button in a white rim and an empty slot as an empty socket.
"""

import json
import math

from tikolo_icons import ICONS, pictogram_shadow, speaker
from tikolo_style import PALETTE, disc, doc, drop_shadow, fmt

PLATE_BOX = 88  # the slot's "states" box; symbols are scaled to 0.6 of its height
PLATE_R = 34
SYMBOL_BOX = 80
SYMBOL_R = 38
SLOT_Y = 548
SLOT_X0, SLOT_STEP = 52, 84
VOLUME_POS = (740, 546)
STATES = ("out", "over", "down")


def plate(state):
    half = PLATE_BOX / 2
    circle = f'<circle r="{PLATE_R}"/>'
    dy, alpha, cy = {"out": (3.5, 0.28, 0), "over": (4.5, 0.3, -1), "down": (1.5, 0.22, 1.5)}[state]
    body = drop_shadow(circle, dy=dy, alpha=alpha)
    if state == "over":
        body += f'<circle cy="{cy}" r="{PLATE_R + 3.5}" fill="none" stroke="{PALETTE["sun"]}" stroke-width="5"/>'
    rim = PALETTE["paper"] if state != "down" else "#F4F7FB"
    # The ink line lies inside the plate's edge, so the slot keeps its size.
    body += f'<circle cy="{cy}" r="{PLATE_R - 1.5}" fill="{rim}" stroke="{PALETTE["ink"]}" stroke-width="3"/>'
    body += f'<circle cy="{cy}" r="{PLATE_R - 7}" fill="{PALETTE["mist"]}"/>'
    body += f'<circle cy="{cy}" r="{PLATE_R - 7}" fill="none" stroke="#D5E1EE" stroke-width="1.5"/>'
    return doc(PLATE_BOX, PLATE_BOX, body, -half, -half)


def empty_socket():
    """An empty slot: a shallow socket in the meadow, a soft white ring with a dashed inner line, meant as
    a place with nothing in it rather than a button that failed to draw."""
    half = PLATE_BOX / 2
    body = (f'<circle r="{PLATE_R - 4}" fill="#FFFFFF" fill-opacity="0.28"/>'
            f'<circle r="{PLATE_R - 4}" fill="none" stroke="#FFFFFF" stroke-opacity="0.75" stroke-width="3"/>'
            f'<circle r="{PLATE_R - 11}" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="2"'
            f' stroke-dasharray="5 6" stroke-linecap="round"/>')
    return doc(PLATE_BOX, PLATE_BOX, body, -half, -half)


def symbol_face(icon, colour, state):
    half = SYMBOL_BOX / 2
    cy = 1.2 if state == "down" else 0
    # The disc grows a little on "over" and must still fit its box.
    scale = 1.025 if state == "over" else 1
    body = f'<g transform="translate(0 {cy}) scale({scale})">{disc(colour, SYMBOL_R, state)}'
    body += f'<g transform="translate(0 -1)">{pictogram_shadow(icon(colour))}</g></g>'
    return doc(SYMBOL_BOX, SYMBOL_BOX, body, -half, -half)


def volume_face(state):
    """The volume button's own disc (the pictogram is drawn per volume frame above it)."""
    return plate_with_disc(PALETTE["lagoon"], state)


def plate_with_disc(colour, state):
    half = PLATE_BOX / 2
    cy = {"out": 0, "over": -1, "down": 1.5}[state]
    p = plate(state)
    inner = p[p.index(">") + 1 : -len("</svg>")]
    inner += f'<g transform="translate(0 {cy}) scale(0.66)">{disc(colour, SYMBOL_R, state)}</g>'
    return doc(PLATE_BOX, PLATE_BOX, inner, -half, -half)


def volume_level(frame):
    """Frame f of the volume clip: f - 1 of ten dots lit on a white arc around the plate, and the
    speaker's waves (none and a cross for silence, then one to three)."""
    lit = frame - 1
    box = 118
    ring = 46
    start, span = 220, 280

    def at(deg, r=ring):
        a = math.radians(deg)
        return r * math.sin(a), -r * math.cos(a)

    x0, y0 = at(start)
    x1, y1 = at(start + span)
    track = f'<path d="M{fmt(x0)} {fmt(y0)} A{ring} {ring} 0 1 1 {fmt(x1)} {fmt(y1)}" fill="none" stroke-width="14" stroke-linecap="round"'
    body = drop_shadow(track + ' stroke="#000"/>', dy=2.5, alpha=0.2)
    body += track + f' stroke="{PALETTE["paper"]}"/>'
    for k in range(10):
        x, y = at(start + k * span / 9)
        r = 3.4 + k * 0.2
        if k < lit:
            body += (
                f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r)}" fill="{PALETTE["sun"]}" '
                f'stroke="{PALETTE["orange"]}" stroke-width="1.4"/>'
            )
        else:
            body += f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r - 0.6)}" fill="#D5E1EE"/>'
    waves = 0 if lit == 0 else (1 if lit <= 3 else (2 if lit <= 6 else 3))
    icon = speaker(waves, muted=(lit == 0))
    body += f'<g transform="translate(1 -1) scale(0.62)">{pictogram_shadow(icon)}</g>'
    return doc(box, box, body, -box / 2, -box / 2)


def shape(svg_text):
    return {"svgText": svg_text, "pivot": "center"}


symbols = {}
for st in STATES:
    symbols[f"slotPlate_{st}"] = shape(plate(st))
    symbols[f"volumePlate_{st}"] = shape(volume_face(st))
symbols["SlotStates"] = {"sequence": [f"slotPlate_{s}" for s in STATES], "scripts": {"1": "stop"}}
symbols["emptySocket"] = shape(empty_socket())
# The bar shows "empty" instead of "states" on a slot with no button.
symbols["MenuSlot"] = {"children": [{"symbol": "SlotStates", "name": "states"},
                                    {"symbol": "emptySocket", "name": "empty"}]}

for name, (icon, colour_key) in ICONS.items():
    colour = PALETTE[colour_key]
    for st in STATES:
        symbols[f"{name}_{st}"] = shape(symbol_face(icon, colour, st))
    symbols[f"{name}States"] = {"sequence": [f"{name}_{s}" for s in STATES], "scripts": {"1": "stop"}}
    symbols[name] = {"children": [{"symbol": f"{name}States", "name": "states"}]}

for f in range(1, 12):
    symbols[f"volumeLevel_{f}"] = shape(volume_level(f))
symbols["VolumeStates"] = {"sequence": [f"volumePlate_{s}" for s in STATES], "scripts": {"1": "stop"}}
symbols["VolumeButton"] = {
    "frames": 11,
    "children": [{"symbol": "VolumeStates", "name": "states"}],
    "sequence": None,
    "scripts": {"1": "stop"},
}
# The level art lies above the plate: a placement per frame.
symbols["VolumeButton"]["children"] += [
    {"symbol": f"volumeLevel_{f}", "frames": f} for f in range(1, 12)
]
del symbols["VolumeButton"]["sequence"]

main_children = [
    {"symbol": "MenuSlot", "name": f"button_{i}", "x": SLOT_X0 + SLOT_STEP * (i - 1), "y": SLOT_Y}
    for i in range(1, 6)
]
main_children.append({"symbol": "VolumeButton", "name": "volume_button", "x": VOLUME_POS[0], "y": VOLUME_POS[1]})
symbols["main"] = {"children": main_children}

print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
