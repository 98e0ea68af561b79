"""The title: on the day meadow the letters of the name drop in one after the other, Zobo jumps up from
below and waves, a line says what the game is about, and a few sparkles twinkle. The main timeline plays
once (5 s) and stops on its last frame."""

import json

import tikolo_zobo as Z
from tikolo_icons import star
from tikolo_style import FONT, PALETTE, doc

FRAMES = 125
NAME = [("T", "orange"), ("i", "blue"), ("k", "green"), ("o", "pink"), ("l", "purple"), ("o", "red")]

symbols = Z.part_symbols()
symbols["scene"] = {"svg": "/common/art/scene/day.svg"}


def letter(index):
    """The whole name laid out once, with only one letter shown: every letter keeps its place."""
    spans = ""
    for i, (ch, colour) in enumerate(NAME):
        if i == index:
            spans += f'<tspan fill="{PALETTE[colour]}">{ch}</tspan>'
        else:
            spans += f'<tspan fill-opacity="0" stroke-opacity="0">{ch}</tspan>'
    body = (f'<g font-family="{FONT}" font-size="112" font-weight="bold" text-anchor="middle" stroke="#FFFFFF" '
            f'stroke-width="12" stroke-linejoin="round" paint-order="stroke"><text x="0" y="0">{spans}</text></g>')
    return doc(520, 150, body, -260, -110)


for i in range(len(NAME)):
    symbols[f"letter{i}"] = {"svgText": letter(i), "pivot": [260, 110]}

symbols["tagline"] = {"svgText": doc(560, 60, (
    f'<text x="0" y="14" font-family="{FONT}" font-size="34" font-weight="bold" text-anchor="middle" '
    f'fill="{PALETTE["ink"]}" stroke="#FFFFFF" stroke-width="9" stroke-linejoin="round" paint-order="stroke">'
    'Hai să învățăm ceasul!</text>'), -280, -30), "pivot": [280, 30]}
symbols["sparkle"] = {"svg": "/common/art/props/sparkle.svg", "pivot": "center"}
symbols["starBig"] = {"svgText": doc(60, 60, star(24, PALETTE["sun"], PALETTE["bell_dark"], 3), -30, -30),
                      "pivot": "center"}

# Zobo waves with his right arm while the name lands.
wave = [(1, {"rotation": -20, "tween": True, "ease": "quadOut"}), (60, {"rotation": -20, "tween": True, "ease": "quadOut"}),
        (68, {"rotation": -150, "tween": True, "ease": "quadInOut"}), (76, {"rotation": -120, "tween": True, "ease": "quadInOut"}),
        (84, {"rotation": -150, "tween": True, "ease": "quadInOut"}), (92, {"rotation": -120, "tween": True, "ease": "quadInOut"}),
        (100, {"rotation": -150, "tween": True, "ease": "quadInOut"}), (108, {"rotation": -125})]
symbols["ZoboWaving"] = {
    "frames": FRAMES,
    "children": Z.body_parts(shadow=False, arm_keys_r=wave)
    + [{"symbol": "zobo_eyes_open", "frames": "1-44"}, {"symbol": "zobo_eyes_happy", "frames": "45-80"},
       {"symbol": "zobo_eyes_open", "frames": f"81-{FRAMES}"},
       {"symbol": "zobo_mouth_grin", "frames": "1-44"}, {"symbol": "zobo_mouth_open", "frames": "45-80"},
       {"symbol": "zobo_mouth_smile", "frames": f"81-{FRAMES}"}],
}

TITLE_Y = 150
kids = [{"symbol": "scene"}]
for i in range(len(NAME)):
    start = 6 + i * 6
    kids.append({"symbol": f"letter{i}", "frames": f"{start}-", "keys": [
        {"frame": start, "x": 400, "y": TITLE_Y - 160, "alpha": 0, "tween": True, "ease": "bounceOut"},
        {"frame": start + 14, "x": 400, "y": TITLE_Y, "alpha": 1}]})
kids.append({"symbol": "zobo_shadow", "frames": "30-", "x": 400, "y": 380, "keys": [
    {"frame": 30, "scale": 0.3, "alpha": 0, "tween": True, "ease": "quadOut"}, {"frame": 44, "scale": 1.05, "alpha": 1}]})
kids.append({"symbol": "ZoboWaving", "frames": "30-", "keys": [
    {"frame": 30, "x": 400, "y": 720, "scale": 1.05, "tween": True, "ease": "backOut"},
    {"frame": 44, "x": 400, "y": 380, "tween": True, "ease": "quadInOut"},
    {"frame": 90, "y": 372, "tween": True, "ease": "quadInOut"}, {"frame": FRAMES, "y": 380}]})
kids.append({"symbol": "tagline", "frames": "56-", "keys": [
    {"frame": 56, "x": 400, "y": 246, "scale": 0.4, "alpha": 0, "tween": True, "ease": "backOut"},
    {"frame": 68, "scale": 1, "alpha": 1}]})
for x, y, start, s in ((150, 110, 44, 0.9), (652, 96, 52, 1.1), (608, 214, 60, 0.7), (196, 222, 70, 0.8)):
    kids.append({"symbol": "sparkle", "frames": f"{start}-", "x": x, "y": y, "keys": [
        {"frame": start, "scale": 0.2, "alpha": 0, "tween": True, "ease": "backOut"},
        {"frame": start + 8, "scale": s, "alpha": 1, "tween": True, "ease": "quadInOut"},
        {"frame": start + 24, "scale": s * 0.7, "alpha": 0.8, "tween": True, "ease": "quadInOut"},
        {"frame": min(start + 40, FRAMES), "scale": s, "alpha": 1}]})
kids.append({"symbol": "starBig", "frames": "40-", "x": 634, "y": 118, "keys": [
    {"frame": 40, "scale": 0.2, "rotation": -40, "alpha": 0, "tween": True, "ease": "backOut"},
    {"frame": 52, "scale": 1, "rotation": 0, "alpha": 1}]})

symbols["main"] = {"frames": FRAMES, "children": kids, "scripts": {str(FRAMES): "stop"}}
print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
