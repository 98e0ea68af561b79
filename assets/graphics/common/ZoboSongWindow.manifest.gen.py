"""The song screen: on the day meadow Zobo sings and dances, notes float up around him and the title
swings gently above. The main timeline stays on frame 1; every clip on it loops on its own."""

import json

import tikolo_zobo as Z
from tikolo_cards import caption
from tikolo_icons import note
from tikolo_style import PALETTE, doc

symbols = Z.part_symbols()
symbols["scene"] = {"svg": "/common/art/scene/day.svg"}
symbols["sparkle"] = {"svg": "/common/art/props/sparkle.svg", "pivot": "center"}
symbols["title"] = caption("Cântecelul lui Zobo", 52, 720)

NOTE_COLOURS = ["indigo", "pink", "orange", "green", "purple", "blue"]
for i, colour in enumerate(NOTE_COLOURS):
    # A white note on a coloured drop, as the song button shows it.
    symbols[f"note{i}"] = {"svgText": doc(64, 64, (
        f'<circle r="26" fill="{PALETTE[colour]}" stroke="{PALETTE["ink"]}" stroke-width="3"/>'
        f'<g transform="scale(0.8)">{note(PALETTE[colour])}</g>'), -32, -32), "pivot": "center"}

# Zobo sways from side to side on the beat, arms up and down, mouth singing.
BEAT = 12
SING = ["open", "open", "open", "talk", "talk", "open", "open", "o", "o", "open", "talk", "talk"]
arm_l = [(1, {"rotation": 40, "tween": True, "ease": "quadInOut"}), (BEAT, {"rotation": 130, "tween": True, "ease": "quadInOut"}),
         (2 * BEAT, {"rotation": 40})]
arm_r = [(1, {"rotation": -130, "tween": True, "ease": "quadInOut"}), (BEAT, {"rotation": -40, "tween": True, "ease": "quadInOut"}),
         (2 * BEAT, {"rotation": -130})]
symbols["ZoboSingingBody"] = {
    "frames": 2 * BEAT,
    "children": Z.body_parts(shadow=False, arm_keys_l=arm_l, arm_keys_r=arm_r)
    + [{"symbol": "zobo_eyes_happy", "frames": f"1-{BEAT}"}, {"symbol": "zobo_eyes_open", "frames": f"{BEAT + 1}-{2 * BEAT}"}]
    + [{"symbol": f"zobo_mouth_{m}", "frames": [i + 1, i + 1 + BEAT]} for i, m in enumerate(SING)],
}
symbols["ZoboSinging"] = {"frames": 2 * BEAT, "children": [
    {"symbol": "zobo_shadow"},
    {"symbol": "ZoboSingingBody", "keys": [
        {"frame": 1, "rotation": -6, "y": 0, "tween": True, "ease": "quadInOut"},
        {"frame": BEAT // 2, "y": -10, "tween": True, "ease": "quadInOut"},
        {"frame": BEAT, "rotation": 6, "y": 0, "tween": True, "ease": "quadInOut"},
        {"frame": BEAT + BEAT // 2, "y": -10, "tween": True, "ease": "quadInOut"},
        {"frame": 2 * BEAT, "rotation": -6, "y": 0}]}]}

# Each lane lets one note rise from near Zobo and fade; the lanes wait different times before their note,
# so the six loops never line up and the notes make a steady stream.
RISE = 72
for i in range(len(NOTE_COLOURS)):
    wait = i * 9
    side = (-1) ** i
    keys = [(1, 0, 0, 0.4, 0, -10, "quadOut"), (12, side * 12, -60, 1, 1, 8, "quadInOut"),
            (48, side * 40, -200, 1, 1, -8, "quadIn"), (RISE, side * 32, -280, 0.8, 0, 0, None)]
    symbols[f"noteLane{i}"] = {"frames": RISE + wait, "children": [{"symbol": f"note{i}", "frames": f"{1 + wait}-", "keys": [
        {"frame": f + wait, "x": x, "y": y, "scale": sc, "alpha": al, "rotation": r, **({"tween": True, "ease": e} if e else {})}
        for f, x, y, sc, al, r, e in keys]}]}

SPARKLES = [(150, 250, 0.8), (660, 230, 1.0), (120, 400, 0.6), (690, 390, 0.7)]
symbols["twinkle"] = {"frames": 50, "children": [{"symbol": "sparkle", "keys": [
    {"frame": 1, "scale": 0.3, "alpha": 0.2, "tween": True, "ease": "quadInOut"},
    {"frame": 25, "scale": 1, "alpha": 1, "tween": True, "ease": "quadInOut"},
    {"frame": 50, "scale": 0.3, "alpha": 0.2}]}]}

kids = [{"symbol": "scene"}]
for x, y, s in SPARKLES:
    kids.append({"symbol": "twinkle", "x": x, "y": y, "scale": s})
for i in range(len(NOTE_COLOURS)):
    kids.append({"symbol": f"noteLane{i}", "x": 400 + (-1) ** i * (115 + 45 * (i % 3)), "y": 400 - (i % 3) * 25})
kids.append({"symbol": "ZoboSinging", "x": 400, "y": 330, "scale": 1.15})
kids.append({"symbol": "title", "x": 400, "y": 70})
symbols["main"] = {"children": kids, "scripts": {"1": "stop"}}
print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
