"""Reward cartoon: fireworks over the hills at night. Rockets of light rise and burst into rings of
coloured stars; the biggest bursts in the middle with its bang. Zobo watches from the hill and cheers."""

import math

import tikolo_zobo as Z
from tikolo_reward_anim import INK, frame_at, pulse, shape, sky, write
from tikolo_style import PALETTE, fmt

LENGTH = 250
RISE = 14  # frames from the ground to the burst
SPREAD = 32  # frames of the burst
COLOURS = ["red", "sun", "pink", "green", "blue", "orange", "purple", "zobo_light"]

symbols = Z.part_symbols()
symbols["sparkle"] = {"svg": "/common/art/props/sparkle.svg", "pivot": "center"}
symbols["night"] = sky(PALETTE["night_top"], PALETTE["night_bottom"])
symbols["hills"] = shape(
    '<path d="M0 500 Q120 440 260 480 T520 470 T800 460 V600 H0 Z" fill="#2F5E4A"/>'
    '<path d="M0 545 Q200 500 400 535 T800 525 V600 H0 Z" fill="#3C7A4E"/>'
    + "".join(f'<rect x="{x}" y="{y}" width="34" height="{600 - y}" rx="4" fill="#24485A"/>'
              f'<rect x="{x + 10}" y="{y + 14}" width="12" height="12" rx="2" fill="{PALETTE["sun_glow"]}" fill-opacity="0.8"/>'
              for x, y in ((70, 500), (120, 480), (610, 490), (660, 470), (705, 505))), 800, 600, 0, 0)
symbols["spark"] = shape(f'<circle r="6" fill="{PALETTE["sun_glow"]}"/><circle r="3" fill="#FFFFFF"/>', 16, 16)
symbols["trail"] = shape(f'<path d="M0 0 V40" stroke="{PALETTE["sun_glow"]}" stroke-width="4" stroke-linecap="round" stroke-opacity="0.6"/>', 8, 48, -4, -4)
for c in COLOURS:
    symbols[f"dot_{c}"] = shape(f'<circle r="11" fill="{PALETTE[c]}"/><circle r="4.5" fill="#FFFFFF" fill-opacity="0.8"/>', 28, 28)


def burst(name, colours, rays, radius):
    """A light rises 300 points from its place (0, 0), then opens into two rings of `rays` stars."""
    kids = [
        {"symbol": "trail", "frames": f"1-{RISE}", "keys": [{"frame": 1, "y": 0, "alpha": 1, "tween": True, "ease": "quadOut"},
                                                           {"frame": RISE, "y": -300, "alpha": 0.3}]},
        {"symbol": "spark", "frames": f"1-{RISE}", "keys": [{"frame": 1, "y": 0, "tween": True, "ease": "quadOut"},
                                                           {"frame": RISE, "y": -300}]},
    ]
    for i in range(rays):
        a = 2 * math.pi * i / rays
        c = colours[i % len(colours)]
        for ring, r in ((0, radius), (1, radius * 0.55)):
            kids.append({"symbol": f"dot_{c}", "frames": f"{RISE}-{RISE + SPREAD}", "keys": [
                {"frame": RISE, "x": 0, "y": -300, "scale": 0.4, "alpha": 1, "tween": True, "ease": "cubicOut"},
                {"frame": RISE + SPREAD - 8, "x": round(r * math.sin(a + ring * 0.3), 1),
                 "y": round(-300 - r * math.cos(a + ring * 0.3) + 10, 1), "scale": 1.2 - 0.4 * ring, "alpha": 1, "tween": True},
                {"frame": RISE + SPREAD, "y": round(-300 - r * math.cos(a + ring * 0.3) + 30, 1), "alpha": 0, "scale": 0.6}]})
    kids.append({"symbol": "sparkle", "frames": f"{RISE}-{RISE + 10}", "y": -300, "keys": [
        {"frame": RISE, "scale": 0.5, "alpha": 1, "tween": True, "ease": "backOut"}, {"frame": RISE + 10, "scale": 3, "alpha": 0}]})
    symbols[name] = {"frames": RISE + SPREAD, "children": kids}


burst("small", ["red", "sun", "pink"], 10, 110)
burst("middle", ["green", "blue", "zobo_light"], 12, 130)
burst("warm", ["orange", "sun", "red"], 12, 120)
burst("big", ["purple", "pink", "sun", "blue"], 16, 200)

# (first frame, burst, x, ground y): the big one bursts at 4.7 s, with its bang.
BIG = frame_at(5.7) - RISE
SHOTS = [(2, "small", 220, 560), (22, "middle", 580, 540), (44, "warm", 360, 520), (66, "small", 650, 560),
         (88, "middle", 180, 540), (108, "warm", 620, 530), (BIG, "big", 400, 560), (BIG + 24, "middle", 200, 520),
         (BIG + 36, "warm", 610, 530), (BIG + 52, "small", 470, 500), (BIG + 66, "middle", 300, 540), (204, "small", 640, 550)]
kids = [{"symbol": "night"}]
for i, (x, y, s) in enumerate([(80, 70, 0.8), (300, 40, 0.6), (560, 90, 0.7), (740, 50, 0.9), (700, 250, 0.5)]):
    symbols[f"twinkle{i}"] = pulse("sparkle", 50, phase=i / 5)
    kids.append({"symbol": f"twinkle{i}", "x": x, "y": y, "scale": s})
for first, name, x, y in SHOTS:
    last = first + RISE + SPREAD - 1
    assert last <= LENGTH
    kids.append({"symbol": name, "frames": f"{first}-{last}", "x": x, "y": y})
kids.append({"symbol": "hills"})
# Zobo watches from the hill, looking up and cheering with both arms.
cheer = [(1, {"rotation": 120, "tween": True, "ease": "quadInOut"}), (25, {"rotation": 160, "tween": True, "ease": "quadInOut"}),
         (50, {"rotation": 120})]
symbols["watcher"] = {"frames": 50, "children": Z.body_parts(
    arm_keys_l=cheer, arm_keys_r=[(f, {**v, "rotation": -v["rotation"]}) for f, v in cheer]) + Z.face("up", "open")}
kids.append({"symbol": "watcher", "x": 400, "y": 505, "scale": 0.62})

write(symbols, kids, LENGTH, "fireworks at night")
