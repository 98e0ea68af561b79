"""Reward cartoon: a magic hat on a little table on the stage. A wand taps it and sparkles fly;
with a pop a white rabbit jumps out, waves its ears, and dives back in; then it starts again."""

import math

from tikolo_reward_anim import INK, frame_at, pulse, shape, write
from tikolo_style import PALETTE, fmt, shade

LENGTH = 250
TAP1, TAP2 = frame_at(5.2), frame_at(6.0)
POP = frame_at(7.0)  # the rabbit's pop, with its sound
BACK = frame_at(9.4)
HX, HY = 400, 400  # the hat's brim

symbols = {"sparkle": {"svg": "/common/art/props/sparkle.svg", "pivot": "center"},
           "star": {"svg": "/common/art/props/star.svg", "pivot": "center"}}
curtain = PALETTE["purple"]
folds = "".join(f'<path d="M{x} 0 V600" stroke="{shade(curtain, 0.8)}" stroke-width="14" stroke-opacity="0.6"/>' for x in range(30, 800, 70))
symbols["stage"] = shape(
    f'<rect width="800" height="600" fill="{curtain}"/>{folds}'
    f'<ellipse cx="400" cy="300" rx="300" ry="260" fill="{PALETTE["sun_glow"]}" fill-opacity="0.18"/>'
    + "".join(f'<path d="M{x} 0 H{x + 100} V40 Q{x + 50} 80 {x} 40 Z" fill="{PALETTE["red"]}"/>' for x in range(0, 800, 100))
    + f'<rect y="470" width="800" height="130" fill="{PALETTE["cocoa"]}"/>'
    f'<rect y="470" width="800" height="12" fill="{shade(PALETTE["cocoa"], 0.78)}"/>'
    + "".join(f'<path d="M{x} 482 V600" stroke="{shade(PALETTE["cocoa"], 0.85)}" stroke-width="4"/>' for x in range(60, 800, 120)),
    800, 600, 0, 0)
symbols["table"] = shape(
    f'<rect x="-16" y="0" width="32" height="90" fill="{PALETTE["indigo"]}" stroke="{INK}" stroke-width="4"/>'
    f'<ellipse cy="92" rx="70" ry="14" fill="{PALETTE["indigo"]}" stroke="{INK}" stroke-width="4"/>'
    f'<ellipse cy="0" rx="130" ry="22" fill="{PALETTE["red"]}" stroke="{INK}" stroke-width="4"/>'
    f'<path d="M-128 4 Q-120 40 -90 30 Q-60 50 -30 32 Q0 52 30 32 Q60 50 90 30 Q120 40 128 4" fill="{PALETTE["sun"]}" stroke="{INK}" stroke-width="3"/>',
    272, 138, -136, -26)
symbols["hatBack"] = shape(f'<ellipse cy="-130" rx="66" ry="16" fill="{INK}"/>', 140, 40, -70, -150)
symbols["hatFront"] = shape(
    f'<path d="M-66 -130 L-60 0 H60 L66 -130 A66 16 0 0 1 -66 -130 Z" fill="{INK}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    f'<path d="M-63 -56 L-61 -26 H61 L63 -56 Z" fill="{PALETTE["red"]}"/>'
    f'<ellipse cy="0" rx="110" ry="20" fill="{INK}"/>'
    f'<ellipse cx="-30" cy="-96" rx="10" ry="24" fill="#FFFFFF" fill-opacity="0.15"/>', 228, 180, -114, -154)
star = " ".join(f"{fmt(150 + (22 if k % 2 == 0 else 9) * math.sin(k * math.pi / 5))} {fmt(-(22 if k % 2 == 0 else 9) * math.cos(k * math.pi / 5))}"
                for k in range(10))
symbols["wand"] = shape(
    f'<path d="M0 0 L130 0" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
    f'<path d="M2 0 L24 0" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round"/>'
    f'<path d="M{star} Z" fill="{PALETTE["sun"]}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>',
    200, 56, -12, -28)
white = PALETTE["paper"]
symbols["ear"] = shape(f'<path d="M0 0 Q-20 -50 0 -96 Q20 -50 0 0 Z" fill="{white}" stroke="{INK}" stroke-width="4"/>'
                       f'<path d="M0 -12 Q-9 -50 0 -80 Q9 -50 0 -12 Z" fill="{PALETTE["cheek"]}"/>', 40, 106, -20, -100)
symbols["rabbitHead"] = shape(
    f'<ellipse rx="56" ry="48" fill="{white}" stroke="{INK}" stroke-width="4"/>'
    f'<circle cx="-20" cy="-8" r="7" fill="{INK}"/><circle cx="20" cy="-8" r="7" fill="{INK}"/>'
    f'<circle cx="-18" cy="-11" r="2.5" fill="#FFFFFF"/><circle cx="22" cy="-11" r="2.5" fill="#FFFFFF"/>'
    f'<ellipse cy="8" rx="8" ry="6" fill="{PALETTE["pink"]}" stroke="{INK}" stroke-width="2.5"/>'
    f'<path d="M-12 18 Q0 30 0 16 Q0 30 12 18" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
    f'<ellipse cx="-36" cy="12" rx="9" ry="6" fill="{PALETTE["cheek"]}" fill-opacity="0.75"/>'
    f'<ellipse cx="36" cy="12" rx="9" ry="6" fill="{PALETTE["cheek"]}" fill-opacity="0.75"/>', 124, 108)
symbols["paw"] = shape(f'<ellipse rx="16" ry="12" fill="{white}" stroke="{INK}" stroke-width="3.5"/>', 40, 32)
symbols["rabbit"] = {"frames": 30, "children": [
    {"symbol": "ear", "x": -24, "y": -36, "keys": [{"frame": 1, "rotation": -18, "tween": True, "ease": "quadInOut"},
                                                  {"frame": 15, "rotation": -34, "tween": True, "ease": "quadInOut"}, {"frame": 30, "rotation": -18}]},
    {"symbol": "ear", "x": 24, "y": -36, "keys": [{"frame": 1, "rotation": 18, "tween": True, "ease": "quadInOut"},
                                                 {"frame": 15, "rotation": 8, "tween": True, "ease": "quadInOut"}, {"frame": 30, "rotation": 18}]},
    {"symbol": "rabbitHead"},
    {"symbol": "paw", "x": -40, "y": 52}, {"symbol": "paw", "x": 40, "y": 52}]}

kids = [{"symbol": "stage"}]
for i, (x, y, s) in enumerate(((110, 160, 1.2), (690, 150, 1.1), (160, 360, 0.8), (650, 380, 0.9))):
    symbols[f"twinkle{i}"] = pulse("sparkle", 50, phase=i / 4)
    kids.append({"symbol": f"twinkle{i}", "x": x, "y": y, "scale": s})
kids += [{"symbol": "table", "x": HX, "y": HY + 4}, {"symbol": "hatBack", "x": HX, "y": HY}]
up = POP + 8
kids.append({"symbol": "rabbit", "frames": f"{POP}-{BACK + 10}", "x": HX, "keys": [
    {"frame": POP, "y": HY - 60, "scaleY": 0.7, "tween": True, "ease": "backOut"},
    {"frame": up, "y": HY - 210, "scaleY": 1.05, "tween": True, "ease": "quadInOut"},
    {"frame": up + 12, "y": HY - 190, "scaleY": 1, "tween": True, "ease": "quadInOut"},
    {"frame": BACK, "y": HY - 200, "tween": True, "ease": "quadIn"},
    {"frame": BACK + 10, "y": HY - 40}]})
kids.append({"symbol": "hatFront", "x": HX, "y": HY, "keys": [
    {"frame": 1, "scaleY": 1},
    {"frame": TAP1, "scaleY": 0.94, "tween": True, "ease": "backOut"}, {"frame": TAP1 + 6, "scaleY": 1},
    {"frame": TAP2, "scaleY": 0.94, "tween": True, "ease": "backOut"}, {"frame": TAP2 + 6, "scaleY": 1},
    {"frame": POP - 2, "scaleY": 0.9, "scaleX": 1.06, "tween": True, "ease": "backOut"}, {"frame": POP + 6, "scaleY": 1, "scaleX": 1}]})
# The wand waves in from the right and taps the hat twice.
kids.append({"symbol": "wand", "scale": 1.3, "keys": [
    {"frame": 1, "x": 640, "y": 200, "rotation": 200, "tween": True, "ease": "quadInOut"},
    {"frame": TAP1 - 8, "x": 560, "y": 190, "rotation": 170, "tween": True, "ease": "quadIn"},
    {"frame": TAP1, "x": 530, "y": 230, "rotation": 155, "tween": True, "ease": "quadOut"},
    {"frame": TAP2 - 8, "x": 560, "y": 190, "rotation": 170, "tween": True, "ease": "quadIn"},
    {"frame": TAP2, "x": 530, "y": 230, "rotation": 155, "tween": True, "ease": "quadOut"},
    {"frame": POP, "x": 690, "y": 180, "rotation": 212, "tween": True, "ease": "quadInOut"},
    {"frame": BACK, "x": 690, "y": 180, "rotation": 212, "tween": True, "ease": "quadInOut"},
    {"frame": LENGTH, "x": 640, "y": 200, "rotation": 200}]})
for tap in (TAP1, TAP2, POP):
    for i in range(5):
        a = math.pi * (0.15 + 0.7 * i / 4)
        kids.append({"symbol": "star" if i % 2 else "sparkle", "frames": f"{tap}-{tap + 18}", "keys": [
            {"frame": tap, "x": HX + (0 if tap == POP else 60), "y": HY - 130, "scale": 0.3, "alpha": 1, "rotation": 0,
             "tween": True, "ease": "cubicOut"},
            {"frame": tap + 18, "x": round(HX + (0 if tap == POP else 60) - 150 * math.cos(a), 1),
             "y": round(HY - 130 - 140 * math.sin(a), 1), "scale": 1 if tap == POP else 0.7, "alpha": 0, "rotation": 180}]})

write(symbols, kids, LENGTH, "a magic hat")
