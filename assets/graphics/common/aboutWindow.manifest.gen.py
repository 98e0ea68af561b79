"""The about screen: the window opens in its animation ("mc": the card grows in, the title and Zobo
appear); at the animation's frame 62 it stops and says "gataLink", and the window's frame-1 script
("AboutWindowScript") shows the five logo buttons on top: the maker's big logo, two round badges and the
word mark, and the web brand's logo."""

import json

import tikolo_zobo as Z
from tikolo_cards import caption, card, lines, veiled_day_scene
from tikolo_icons import about
from tikolo_style import FONT, PALETTE, doc, drop_shadow, fmt

symbols = Z.part_symbols()
symbols["scene"] = {"svgText": veiled_day_scene(0.3)}
symbols["sparkle"] = {"svg": "/common/art/props/sparkle.svg", "pivot": "center"}
CARD_W, CARD_H = 600, 450
symbols["aboutCard"] = {"svgText": card(CARD_W, CARD_H, PALETTE["purple"], "Despre joc", about), "pivot": [CARD_W / 2 + 20, CARD_H / 2 + 20]}
symbols["gameTitle"] = caption("ZoboTap - Tikolo", 44, 640, stroke=False)
symbols["blurb"] = lines(["Un joc pentru copiii care învață ceasul,", "făcut cu drag de Korvalo."], 22, 600,
                         anchor="middle")
INK = PALETTE["ink"]


def badge(colour, letter_fill="#FFFFFF", r=34):
    """The maker's round badge: a K whose upper arm is a clock hand."""
    return (f'<circle r="{fmt(r)}" fill="{colour}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cy="-2" r="{fmt(r * 0.78)}" fill="#FFFFFF" opacity="0.16"/>'
            f'<g transform="scale({fmt(r / 34)})" stroke="{letter_fill}" stroke-width="7" stroke-linecap="round" fill="none">'
            f'<path d="M-10 -17 V17"/><path d="M-8 2 L12 17"/><path d="M-8 2 L11 -15"/></g>'
            f'<circle cx="{fmt(-10 * r / 34)}" cy="{fmt(2 * r / 34)}" r="{fmt(3.5 * r / 34)}" fill="{PALETTE["sun"]}"/>')


def word_mark(text_, colour, width):
    h = 56
    return (f'<rect x="{fmt(-width / 2)}" y="{fmt(-h / 2)}" width="{fmt(width)}" height="{h}" rx="28" fill="{colour}" '
            f'stroke="{INK}" stroke-width="3"/>'
            f'<text y="11" font-family="{FONT}" font-size="30" font-weight="bold" text-anchor="middle" '
            f'fill="#FFFFFF">{text_}</text>')


def logo_button(name, body, half_w, half_h):
    """A 3-frame button clip around a logo drawn centred on (0, 0): out, over (a sunny ring), pressed."""
    box_w, box_h = half_w * 2 + 24, half_h * 2 + 24
    shapes = []
    for state in ("out", "over", "down"):
        dy = {"out": 0, "over": -1, "down": 1.5}[state]
        ring = ""
        if state == "over":
            ring = (f'<rect x="{fmt(-half_w - 5)}" y="{fmt(-half_h - 5 + dy)}" width="{fmt(2 * half_w + 10)}" '
                    f'height="{fmt(2 * half_h + 10)}" rx="{fmt(half_h + 5)}" fill="none" stroke="{PALETTE["sun"]}" stroke-width="6"/>')
        shadow = drop_shadow(f'<rect x="{fmt(-half_w)}" y="{fmt(-half_h)}" width="{fmt(2 * half_w)}" '
                             f'height="{fmt(2 * half_h)}" rx="{fmt(half_h)}"/>', dy=3 if state != "down" else 1.5, alpha=0.25)
        svg = doc(box_w, box_h, shadow + ring + f'<g transform="translate(0 {fmt(dy)})">{body}</g>',
                  -box_w / 2, -box_h / 2)
        symbols[f"{name}_{state}"] = {"svgText": svg, "pivot": "center"}
    symbols[name] = {"sequence": [f"{name}_{s}" for s in ("out", "over", "down")], "scripts": {"1": "stop"}}


logo_button("LogoMakerBig", badge(PALETTE["indigo"], r=56), 56, 56)
logo_button("LogoBadgeOrange", badge(PALETTE["orange"]), 34, 34)
logo_button("LogoBadgeBlue", badge(PALETTE["blue"]), 34, 34)
logo_button("LogoWordMark", word_mark("korvalo", PALETTE["purple"], 150), 75, 28)
logo_button("LogoBrand", word_mark("Kidora", PALETTE["green"], 150)
            + f'<g transform="translate(54 -16)"><circle r="9" fill="{PALETTE["sun"]}" stroke="{INK}" stroke-width="2.5"/></g>',
            75, 28)

# The opening animation: the card grows in, the title and Zobo follow, a few sparkles, then the stop.
OPEN = 62
symbols["ZoboHello"] = {"children": Z.pose("happy", "grin", arm_l=30, arm_r=-140)}
CX, CY = 400, 255
symbols["opening"] = {
    "frames": OPEN,
    "children": [
        {"symbol": "aboutCard", "keys": [
            {"frame": 1, "x": CX, "y": CY, "scale": 0.2, "alpha": 0, "tween": True, "ease": "backOut"},
            {"frame": 14, "scale": 1, "alpha": 1}]},
        {"symbol": "gameTitle", "frames": "12-", "keys": [
            {"frame": 12, "x": CX, "y": 150, "alpha": 0, "scale": 0.6, "tween": True, "ease": "backOut"},
            {"frame": 24, "alpha": 1, "scale": 1}]},
        {"symbol": "blurb", "frames": "20-", "keys": [
            {"frame": 20, "x": CX - 300, "y": 180, "alpha": 0, "tween": True, "ease": "quadOut"},
            {"frame": 32, "alpha": 1}]},
        {"symbol": "ZoboHello", "frames": "26-", "keys": [
            {"frame": 26, "x": 596, "y": 420, "scale": 0.1, "alpha": 0, "tween": True, "ease": "backOut"},
            {"frame": 40, "x": 596, "y": 318, "scale": 0.42, "alpha": 1}]},
        {"symbol": "sparkle", "frames": "40-", "keys": [
            {"frame": 40, "x": 140, "y": 150, "scale": 0.2, "alpha": 0, "tween": True, "ease": "backOut"},
            {"frame": 50, "scale": 0.9, "alpha": 1}]},
        {"symbol": "sparkle", "frames": "46-", "keys": [
            {"frame": 46, "x": 668, "y": 150, "scale": 0.2, "alpha": 0, "tween": True, "ease": "backOut"},
            {"frame": 56, "scale": 0.7, "alpha": 1}]},
    ],
    "scripts": {str(OPEN): ["stop", {"dispatch": "gataLink", "bubbles": False}]},
}

ROW_Y = 432
symbols["main"] = {
    "frames": 2,
    "children": [
        {"symbol": "scene"},
        {"symbol": "opening", "name": "mc"},
        {"symbol": "LogoMakerBig", "name": "sigla_mare2", "frames": 1, "x": CX, "y": 318},
        {"symbol": "LogoBadgeOrange", "name": "sigla_korvalo1", "frames": 1, "x": 170, "y": ROW_Y},
        {"symbol": "LogoWordMark", "name": "korvalo4", "frames": 1, "x": 310, "y": ROW_Y},
        {"symbol": "LogoBrand", "name": "kidora4", "frames": 1, "x": 490, "y": ROW_Y},
        {"symbol": "LogoBadgeBlue", "name": "sigla_korvalo2", "frames": 1, "x": 630, "y": ROW_Y},
    ],
    "scripts": {"1": "stop", "2": "stop"},
    "scriptClass": "AboutWindowScript",
}
print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
