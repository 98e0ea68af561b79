"""Reward cartoon: a jolly snowman on a snowy hill. Snowflakes fall, he waves a twig arm, and his hat
hops up and lands back on his head; a snowball rolls down the hill past him."""

import math

from tikolo_reward_anim import INK, frame_at, shape, sky, write
from tikolo_style import PALETTE, fmt, shade

LENGTH = 250
HOP = frame_at(8.6)  # the hat hops with its boing
SX, SY = 400, 470  # the snowman's base

symbols = {}
snow = "#FFFFFF"
symbols["sky"] = sky("#9FC8EE", "#E4F2FC")
symbols["hills"] = shape(
    f'<path d="M0 400 Q180 340 380 390 T800 370 V600 H0 Z" fill="{PALETTE["mist"]}"/>'
    f'<path d="M0 470 Q240 430 460 462 T800 450 V600 H0 Z" fill="{snow}"/>'
    + "".join(f'<g transform="translate({x} {y}) scale({s})"><rect x="-8" y="0" width="16" height="26" fill="{PALETTE["cocoa"]}"/>'
              f'<path d="M0 -80 L40 0 H-40 Z" fill="{PALETTE["grass_dark"]}"/><path d="M0 -80 L20 -40 Q0 -34 -20 -40 Z" fill="{snow}"/></g>'
              for x, y, s in ((90, 390, 1), (150, 400, 0.8), (690, 380, 1.1), (750, 392, 0.8))), 800, 600, 0, 0)
ink = INK
symbols["snowman"] = shape(
    f'<ellipse cy="0" rx="100" ry="14" fill="{PALETTE["mist"]}"/>'
    f'<circle cy="-70" r="80" fill="{snow}" stroke="{ink}" stroke-width="4"/>'
    f'<circle cy="-190" r="58" fill="{snow}" stroke="{ink}" stroke-width="4"/>'
    f'<circle cy="-286" r="46" fill="{snow}" stroke="{ink}" stroke-width="4"/>'
    + "".join(f'<circle cy="{y}" r="7" fill="{ink}"/>' for y in (-210, -185, -160))
    + f'<circle cx="-16" cy="-296" r="6" fill="{ink}"/><circle cx="16" cy="-296" r="6" fill="{ink}"/>'
    f'<circle cx="-14" cy="-298" r="2" fill="#FFFFFF"/><circle cx="18" cy="-298" r="2" fill="#FFFFFF"/>'
    f'<path d="M0 -284 L46 -276 L0 -272 Z" fill="{PALETTE["orange"]}" stroke="{ink}" stroke-width="3" stroke-linejoin="round"/>'
    f'<path d="M-20 -262 Q0 -248 20 -262" fill="none" stroke="{ink}" stroke-width="3.5" stroke-linecap="round"/>'
    f'<ellipse cx="-30" cy="-270" rx="8" ry="5" fill="{PALETTE["cheek"]}" fill-opacity="0.75"/>'
    f'<ellipse cx="30" cy="-270" rx="8" ry="5" fill="{PALETTE["cheek"]}" fill-opacity="0.75"/>'
    f'<path d="M-46 -248 Q0 -226 46 -248 L44 -232 Q0 -212 -44 -232 Z" fill="{PALETTE["red"]}" stroke="{ink}" stroke-width="3.5" stroke-linejoin="round"/>'
    f'<path d="M24 -234 L36 -178 L54 -184 L40 -236 Z" fill="{PALETTE["red"]}" stroke="{ink}" stroke-width="3.5" stroke-linejoin="round"/>'
    f'<path d="M-36 -104 Q-20 -120 -8 -112" fill="none" stroke="{PALETTE["mist"]}" stroke-width="6" stroke-linecap="round"/>',
    220, 390, -110, -350)
symbols["arm"] = shape(f'<path d="M0 0 L70 -40 M48 -28 L60 -56 M48 -28 L78 -22" fill="none" stroke="{PALETTE["cocoa"]}" stroke-width="7" '
                       f'stroke-linecap="round" stroke-linejoin="round"/>', 96, 76, -8, -68)
symbols["hat"] = shape(
    f'<rect x="-34" y="-64" width="68" height="60" rx="6" fill="{INK}" stroke="{INK}" stroke-width="4"/>'
    f'<rect x="-34" y="-24" width="68" height="12" fill="{PALETTE["green"]}"/>'
    f'<rect x="-52" y="-8" width="104" height="14" rx="7" fill="{INK}"/>', 112, 80, -56, -70)
symbols["flake"] = shape("".join(
    f'<path d="M0 0 L{fmt(11 * math.sin(a * math.pi / 3))} {fmt(-11 * math.cos(a * math.pi / 3))}" stroke="#FFFFFF" stroke-width="3.5" stroke-linecap="round"/>'
    for a in range(6)) + '<circle r="3" fill="#FFFFFF"/>', 30, 30)
symbols["snowball"] = shape(f'<circle r="22" fill="{snow}" stroke="{INK}" stroke-width="3.5"/>'
                            f'<path d="M-10 -8 Q-4 -14 4 -13" fill="none" stroke="{PALETTE["mist"]}" stroke-width="4" stroke-linecap="round"/>', 52, 52)

kids = [{"symbol": "sky"}]
FALL = 125
for i in range(16):
    x = 30 + (i * 211) % 760
    start = 1 + (i * 37) % FALL
    drift = 30 if i % 2 else -30
    # Each flake falls twice a loop; it enters at the top again just as it leaves the bottom.
    for n in range(2):
        a = start + n * FALL
        b = a + FALL - 1
        if b > LENGTH:
            kids.append({"symbol": "flake", "frames": f"{a}-{LENGTH}", "keys": [
                {"frame": a, "x": x, "y": -20, "rotation": 0, "scale": 0.6 + (i % 3) * 0.25, "tween": True},
                {"frame": LENGTH, "x": round(x + drift * (LENGTH - a) / FALL, 1), "y": round(-20 + 640 * (LENGTH - a) / FALL, 1),
                 "rotation": round(180 * (LENGTH - a) / FALL, 1)}]})
            rest = b - LENGTH
            kids.append({"symbol": "flake", "frames": f"1-{rest}", "keys": [
                {"frame": 1, "x": round(x + drift * (LENGTH - a + 1) / FALL, 1), "y": round(-20 + 640 * (LENGTH - a + 1) / FALL, 1),
                 "rotation": round(180 * (LENGTH - a + 1) / FALL, 1), "scale": 0.6 + (i % 3) * 0.25, "tween": True},
                {"frame": rest, "x": x + drift, "y": 620, "rotation": 180}]} if rest > 1 else None)
        else:
            kids.append({"symbol": "flake", "frames": f"{a}-{b}", "keys": [
                {"frame": a, "x": x, "y": -20, "rotation": 0, "scale": 0.6 + (i % 3) * 0.25, "tween": True},
                {"frame": b, "x": x + drift, "y": 620, "rotation": 180}]})
kids = [k for k in kids if k]
kids.insert(1, {"symbol": "hills"})
kids.append({"symbol": "arm", "x": SX - 50, "y": SY - 200, "scaleX": -1, "rotation": 10})
symbols["wavingArm"] = {"frames": 50, "children": [{"symbol": "arm", "keys": [
    {"frame": 1, "rotation": 0, "tween": True, "ease": "quadInOut"}, {"frame": 13, "rotation": -35, "tween": True, "ease": "quadInOut"},
    {"frame": 25, "rotation": 0, "tween": True, "ease": "quadInOut"}, {"frame": 37, "rotation": -35, "tween": True, "ease": "quadInOut"},
    {"frame": 50, "rotation": 0}]}]}
kids.append({"symbol": "wavingArm", "x": SX + 50, "y": SY - 200})
kids.append({"symbol": "snowman", "x": SX, "y": SY, "keys": [
    {"frame": 1, "rotation": 0, "tween": True, "ease": "quadInOut"}, {"frame": 63, "rotation": 2, "tween": True, "ease": "quadInOut"},
    {"frame": 188, "rotation": -2, "tween": True, "ease": "quadInOut"}, {"frame": LENGTH, "rotation": 0}]})
kids.append({"symbol": "hat", "x": SX, "keys": [
    {"frame": 1, "y": SY - 326, "rotation": -8},
    {"frame": HOP, "y": SY - 326, "rotation": -8, "tween": True, "ease": "quadOut"},
    {"frame": HOP + 10, "y": SY - 420, "rotation": 20, "tween": True, "ease": "bounceOut"},
    {"frame": HOP + 28, "y": SY - 326, "rotation": -8}]})
# A snowball rolls down the far hill, past the snowman and away.
ROLL = frame_at(5.4)
kids.insert(2, {"symbol": "snowball", "frames": f"{ROLL}-{ROLL + 70}", "keys": [
    {"frame": ROLL, "x": 860, "y": 420, "rotation": 0, "scale": 0.7, "tween": True, "ease": "quadIn"},
    {"frame": ROLL + 70, "x": -60, "y": 470, "rotation": -720, "scale": 1.2}]})

write(symbols, kids, LENGTH, "a snowman")
