"""Reward cartoon: a sun shower. A smiling cloud rains over the meadow, the sun peeks out, and a
rainbow grows across the sky while flowers open under the drops; then it fades and comes again."""

import math

from tikolo_reward_anim import INK, frame_at, pulse, shape, sky, write
from tikolo_style import PALETTE, fmt

LENGTH = 250
RAINBOW = frame_at(5.6)  # the rainbow appears with its chime
FADE = LENGTH - 30

symbols = {"sparkle": {"svg": "/common/art/props/sparkle.svg", "pivot": "center"}}
symbols["sky"] = sky("#8FD0F5", PALETTE["sky_bottom"])
symbols["meadow"] = shape(
    f'<path d="M0 430 Q200 390 420 420 T800 410 V600 H0 Z" fill="{PALETTE["hill"]}"/>'
    f'<path d="M0 490 Q240 460 460 485 T800 480 V600 H0 Z" fill="{PALETTE["grass"]}"/>', 800, 600, 0, 0)
bands = [PALETTE["red"], PALETTE["orange"], PALETTE["sun"], PALETTE["green"], PALETTE["blue"], PALETTE["purple"]]
symbols["rainbow"] = shape("".join(
    f'<path d="M{-300 + 22 * i} 0 A{300 - 22 * i} {300 - 22 * i} 0 0 1 {300 - 22 * i} 0" fill="none" stroke="{c}" stroke-width="23"/>'
    for i, c in enumerate(bands)), 640, 330, -320, -316)
symbols["rays"] = shape(
    "".join(f'<path d="M{fmt(52 * math.sin(a * math.pi / 6))} {fmt(-52 * math.cos(a * math.pi / 6))} L{fmt(72 * math.sin(a * math.pi / 6))} '
            f'{fmt(-72 * math.cos(a * math.pi / 6))}" stroke="{PALETTE["sun"]}" stroke-width="8" stroke-linecap="round"/>' for a in range(12)), 160, 160)
symbols["sunFace"] = shape(
    f'<circle r="42" fill="{PALETTE["sun"]}" stroke="{INK}" stroke-width="4"/>'
    f'<path d="M-16 -6 Q-11 -13 -6 -6 M6 -6 Q11 -13 16 -6" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
    f'<path d="M-14 10 Q0 24 14 10" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>', 96, 96)
symbols["sun"] = {"frames": LENGTH, "children": [
    {"symbol": "rays", "keys": [{"frame": 1, "rotation": 0, "tween": True}, {"frame": LENGTH, "rotation": round(360 * (LENGTH - 1) / LENGTH, 2)}]}, {"symbol": "sunFace"}]}
symbols["cloud"] = shape(
    f'<path d="M-110 40 Q-130 0 -90 -10 Q-90 -60 -30 -56 Q0 -96 50 -66 Q100 -70 100 -20 Q140 0 110 40 Z" fill="#FFFFFF" '
    f'stroke="{PALETTE["ink_soft"]}" stroke-width="4" stroke-linejoin="round"/>'
    f'<circle cx="-30" cy="-6" r="6" fill="{INK}"/><circle cx="30" cy="-6" r="6" fill="{INK}"/>'
    f'<path d="M-14 12 Q0 22 14 12" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
    f'<ellipse cx="-48" cy="10" rx="9" ry="5" fill="{PALETTE["cheek"]}" fill-opacity="0.7"/>'
    f'<ellipse cx="48" cy="10" rx="9" ry="5" fill="{PALETTE["cheek"]}" fill-opacity="0.7"/>', 270, 160, -135, -104)
symbols["drop"] = shape(f'<path d="M0 -14 Q9 0 6 6 Q0 12 -6 6 Q-9 0 0 -14 Z" fill="{PALETTE["blue"]}" stroke="{INK}" stroke-width="2.5"/>', 24, 32, -12, -17)
symbols["splash"] = shape(f'<path d="M-14 0 Q-10 -10 -6 -2 M14 0 Q10 -10 6 -2" fill="none" stroke="{PALETTE["blue"]}" stroke-width="3" stroke-linecap="round"/>', 36, 16, -18, -12)


def flower(name, colour):
    petals = "".join(f'<ellipse cx="{fmt(13 * math.sin(a * math.pi / 3))}" cy="{fmt(-13 * math.cos(a * math.pi / 3))}" rx="9" ry="9" '
                     f'fill="{colour}" stroke="{INK}" stroke-width="2.5"/>' for a in range(6))
    symbols[name + "Head"] = shape(petals + f'<circle r="8" fill="{PALETTE["sun"]}" stroke="{INK}" stroke-width="2.5"/>', 56, 56)
    symbols[name + "Stem"] = shape(f'<path d="M0 0 V-50" stroke="{PALETTE["grass_dark"]}" stroke-width="5" stroke-linecap="round"/>'
                                   f'<path d="M0 -20 Q14 -30 18 -18 Q8 -12 0 -20 Z" fill="{PALETTE["grass_dark"]}"/>', 30, 60, -8, -56)


for n, c in (("pinkFlower", PALETTE["pink"]), ("whiteFlower", PALETTE["paper"]), ("purpleFlower", PALETTE["purple"])):
    flower(n, c)

kids = [{"symbol": "sky"},
        {"symbol": "sun", "x": 640, "keys": [
            {"frame": 1, "y": 230, "tween": True, "ease": "quadOut"},
            {"frame": RAINBOW - 10, "y": 120},
            {"frame": FADE, "y": 120, "tween": True, "ease": "quadIn"},
            {"frame": LENGTH, "y": 230}]},
        {"symbol": "rainbow", "x": 420, "y": 470, "frames": f"{RAINBOW}-{LENGTH}", "keys": [
            {"frame": RAINBOW, "scale": 0.2, "alpha": 0, "tween": True, "ease": "backOut"},
            {"frame": RAINBOW + 20, "scale": 1, "alpha": 1},
            {"frame": FADE, "alpha": 1, "tween": True},
            {"frame": LENGTH, "alpha": 0}]},
        {"symbol": "meadow"}]
for i, (x, y, s) in enumerate(((230, 190, 1), (620, 210, 0.8), (420, 160, 1.2), (700, 330, 0.7))):
    symbols[f"twinkle{i}"] = pulse("sparkle", 50, phase=i / 4)
    kids.append({"symbol": f"twinkle{i}", "frames": f"{RAINBOW + 10}-{FADE}", "x": x, "y": y, "scale": s})
# Drops fall from the cloud in lanes, each lane starting at its own moment; a splash where each lands.
FALL = 22
for lane in range(9):
    x = 120 + lane * 36
    for n in range(LENGTH // 25):
        a = 1 + (lane * 7) % 25 + n * 25
        b = a + FALL
        if b + 6 > LENGTH:
            continue
        kids.append({"symbol": "drop", "frames": f"{a}-{b}", "keys": [
            {"frame": a, "x": x, "y": 170, "tween": True, "ease": "quadIn"}, {"frame": b, "x": x - 8, "y": 470 + (lane % 3) * 12}]})
        kids.append({"symbol": "splash", "frames": f"{b + 1}-{b + 6}", "x": x - 8, "y": 474 + (lane % 3) * 12, "keys": [
            {"frame": b + 1, "scale": 0.5, "alpha": 1, "tween": True}, {"frame": b + 6, "scale": 1.4, "alpha": 0}]})
kids.append({"symbol": "cloud", "y": 140, "keys": [
    {"frame": 1, "x": 260, "tween": True, "ease": "quadInOut"}, {"frame": LENGTH // 2, "x": 290, "tween": True, "ease": "quadInOut"},
    {"frame": LENGTH, "x": 260}]})
for i, (x, name) in enumerate(((160, "pinkFlower"), (250, "whiteFlower"), (340, "purpleFlower"), (560, "pinkFlower"), (690, "purpleFlower"))):
    y = 540 + (i % 2) * 14
    kids.append({"symbol": name + "Stem", "x": x, "y": y})
    kids.append({"symbol": name + "Head", "x": x, "y": y - 50, "keys": [
        {"frame": 1, "scale": 0.35, "rotation": 0, "tween": True, "ease": "quadInOut"},
        {"frame": RAINBOW + 10 + 6 * i, "scale": 0.35, "tween": True, "ease": "backOut"},
        {"frame": RAINBOW + 30 + 6 * i, "scale": 1.05, "rotation": 30, "tween": True},
        {"frame": FADE, "scale": 1, "rotation": 60, "tween": True, "ease": "quadInOut"},
        {"frame": LENGTH, "scale": 0.35, "rotation": 0}]})

write(symbols, kids, LENGTH, "rain and a rainbow")
