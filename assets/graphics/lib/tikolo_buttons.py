"""Round buttons in the house style, as whole SVG documents: a white plate with a soft shadow and a
bright disc with a white pictogram. Frames: "out" (1), "over" (2: a sunny ring), "down" (3: pressed in).

    from tikolo_buttons import round_button, button_symbols
    symbols.update(button_symbols("bt_play", tikolo_icons.forward, PALETTE["green"], radius=40))

gives the shapes "bt_play_out|over|down" and a 3-frame clip "bt_play" (stop on frame 1) whose origin is the
button's centre. The clip is what a module adopts as a button: frames 1 out, 2 over, 3 pressed.
"""

from tikolo_icons import pictogram_shadow
from tikolo_style import PALETTE, disc, doc, drop_shadow, fmt

STATES = ("out", "over", "down")
INK_LINE = 3


def round_button(icon, colour, state="out", radius=40):
    """One frame of a round button of the given plate radius (the whole touch target)."""
    # Room for the sunny ring and for the soft shadow below the plate (about three blurs past it).
    half = radius * 1.14 + 10
    box = half * 2
    disc_r = radius * 0.8
    dy, alpha, cy = {"out": (3.5, 0.28, 0), "over": (4.5, 0.3, -1), "down": (1.5, 0.22, 1.5)}[state]
    body = drop_shadow(f'<circle r="{fmt(radius)}"/>', dy=dy * radius / 34, alpha=alpha)
    if state == "over":
        body += (
            f'<circle cy="{cy}" r="{fmt(radius + 3.5)}" fill="none" stroke="{PALETTE["sun"]}" '
            f'stroke-width="{fmt(max(5, radius / 8))}"/>'
        )
    plate = PALETTE["paper"] if state != "down" else "#F4F7FB"
    # The ink line lies inside the plate's edge, so the touch target keeps its size.
    body += (
        f'<circle cy="{cy}" r="{fmt(radius - INK_LINE / 2)}" fill="{plate}" stroke="{PALETTE["ink"]}" '
        f'stroke-width="{fmt(INK_LINE)}"/>'
    )
    k = disc_r / 39
    body += f'<g transform="translate(0 {cy}) scale({fmt(k)})">{disc(colour, 39, state)}'
    body += f'<g transform="translate(0 -1)">{pictogram_shadow(icon(colour))}</g></g>'
    return doc(box, box, body, -half, -half)


def button_symbols(name, icon, colour, radius=40):
    out = {f"{name}_{s}": {"svgText": round_button(icon, colour, s, radius), "pivot": "center"} for s in STATES}
    out[name] = {"sequence": [f"{name}_{s}" for s in STATES], "scripts": {"1": "stop"}}
    return out
