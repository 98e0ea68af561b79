"""The game-complete celebration. The child "animation" of the main timeline has one frame per
reward picture (the code picks the domain's number); on each frame a child also named "animation"
plays once: sun rays open, the prize pops up, the "Bravo!" ribbon drops in, confetti falls. It stops
on its last frame, and the code waits for that."""

import json
import math

from tikolo_style import PALETTE, doc, fmt

LEN = 60
PRIZES = ["1_star", "2_medal", "3_trophy", "4_balloon", "5_crown", "6_rainbow", "7_cake", "8_flower", "9_rocket"]
CX, CY = 400, 250


def rays():
    body = ""
    for k in range(16):
        a0 = math.radians(k * 22.5 - 5)
        a1 = math.radians(k * 22.5 + 5)
        r = 330
        body += (
            f'<path d="M0 0 L{fmt(r * math.sin(a0))} {fmt(-r * math.cos(a0))} '
            f'L{fmt(r * math.sin(a1))} {fmt(-r * math.cos(a1))} Z"/>'
        )
    defs = (
        '<radialGradient id="f" r="0.5"><stop offset="0" stop-color="#FFE98F" stop-opacity="0.95"/>'
        '<stop offset="1" stop-color="#FFE98F" stop-opacity="0"/></radialGradient>'
    )
    return doc(660, 660, f'<g fill="url(#f)">{body}</g><circle r="120" fill="url(#f)"/>', -330, -330, defs)


def confetto(colour, kind):
    if kind == 0:
        return doc(16, 10, f'<rect x="-8" y="-5" width="16" height="10" rx="2" fill="{colour}"/>', -8, -5)
    if kind == 1:
        return doc(12, 12, f'<circle r="6" fill="{colour}"/>', -6, -6)
    return doc(18, 8, f'<path d="M-8 0 Q-4 -4 0 0 Q4 4 8 0" fill="none" stroke="{colour}" stroke-width="3.5" stroke-linecap="round"/>', -9, -4)


COLOURS = ["red", "orange", "sun", "green", "blue", "purple", "pink", "lagoon"]
symbols = {"rays": {"svgText": rays(), "pivot": "center"},
           "banner": {"svg": "gameCompleteAnimation/banner.svg", "pivot": "center"},
           "sparkle": {"svg": "/common/art/props/sparkle.svg", "pivot": "center"}}
for i, c in enumerate(COLOURS):
    for kind in range(3):
        symbols[f"confetto_{c}_{kind}"] = {"svgText": confetto(PALETTE[c], kind), "pivot": "center"}
for p in PRIZES:
    symbols[f"prize_{p}"] = {"svg": f"/common/art/props/reward_{p}.svg", "pivot": "center"}

base = [
    {"symbol": "rays", "x": CX, "y": CY, "keys": [
        {"frame": 1, "scale": 0.1, "alpha": 0, "rotation": 0, "tween": True, "ease": "backOut"},
        {"frame": 14, "scale": 1, "alpha": 1, "rotation": 12, "tween": True},
        {"frame": LEN, "scale": 1, "alpha": 1, "rotation": 60}]},
]
# Confetti: a fixed, even-looking spread (a simple integer hash; no randomness at build time).
for n in range(30):
    h = (n * 7919 + 104729) % 1000
    x0 = 20 + (n * 263) % 760
    start = 1 + (h % 20)
    drift = ((h // 10) % 60) - 30
    spin = 180 + (h % 300)
    kind = n % 3
    colour = COLOURS[n % len(COLOURS)]
    base.append({"symbol": f"confetto_{colour}_{kind}", "frames": f"{start}-{LEN}", "keys": [
        {"frame": start, "x": x0, "y": -20, "rotation": 0, "tween": True},
        {"frame": LEN, "x": x0 + drift, "y": 560 + (h % 40), "rotation": spin}]})
banner = {"symbol": "banner", "frames": f"10-{LEN}", "x": CX, "keys": [
    {"frame": 10, "y": -80, "tween": True, "ease": "bounceOut"}, {"frame": 30, "y": 440}]}
sparkles = [
    {"symbol": "sparkle", "frames": f"{a}-{LEN}", "x": x, "y": y, "keys": [
        {"frame": a, "scale": 0.2, "tween": True, "ease": "backOut"}, {"frame": a + 8, "scale": s}]}
    for a, x, y, s in ((16, 270, 170, 1.3), (22, 540, 150, 1.6), (28, 560, 330, 1), (34, 250, 330, 1.2))
]

outer = []
for i, p in enumerate(PRIZES):
    name = f"Celebration_{i + 1}"
    prize = {"symbol": f"prize_{p}", "frames": f"6-{LEN}", "x": CX, "y": CY, "keys": [
        {"frame": 6, "scale": 0.1, "rotation": -20, "tween": True, "ease": "backOut"},
        {"frame": 22, "scale": 2.2, "rotation": 0, "tween": True, "ease": "quadInOut"},
        {"frame": 40, "scale": 2.35, "tween": True, "ease": "quadInOut"},
        {"frame": LEN, "scale": 2.2}]}
    symbols[name] = {"frames": LEN, "children": base + [prize] + sparkles + [banner], "scripts": {str(LEN): "stop"}}
    outer.append({"symbol": name, "name": "animation", "frames": i + 1})
symbols["GameCompleteFrames"] = {"frames": len(PRIZES), "children": outer,
                                 "scripts": {str(f): "stop" for f in range(1, len(PRIZES) + 1)}}
symbols["main"] = {"children": [{"symbol": "GameCompleteFrames", "name": "animation"}]}
print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
