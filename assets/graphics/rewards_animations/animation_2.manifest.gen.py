"""Reward cartoon: Zobo the clown juggles three coloured balls in the circus ring, under the striped
tent, while little stars twinkle over the ring."""

import math

import tikolo_zobo as Z
from tikolo_reward_anim import INK, pulse, sampled_keys, shape, write
from tikolo_style import PALETTE, fmt, shade

THROW = 12  # frames between two throws
CYCLE = 3 * THROW  # a ball's round: up over his head, then back low from hand to hand
LENGTH = 6 * CYCLE
ZX, ZY, ZS = 400, 392, 1.3

symbols = Z.part_symbols()
symbols["sparkle"] = {"svg": "/common/art/props/sparkle.svg", "pivot": "center"}

# The tent: red and cream stripes fanning out from the top, a scalloped valance, the ring below.
stripes = ""
N = 12
for i in range(N):
    colour = PALETTE["red"] if i % 2 else PALETTE["cream"]
    t0, t1 = 340 + 120 * i / N, 340 + 120 * (i + 1) / N
    b0, b1 = 800 * i / N, 800 * (i + 1) / N
    stripes += f'<path d="M{fmt(t0)} 0 L{fmt(t1)} 0 L{fmt(b1)} 600 L{fmt(b0)} 600 Z" fill="{colour}"/>'
valance = "".join(f'<path d="M{x} 0 H{x + 80} V34 Q{x + 40} 70 {x} 34 Z" fill="{PALETTE["bell"] if (x // 80) % 2 else PALETTE["indigo"]}"/>'
                  for x in range(0, 800, 80))
ring = (f'<ellipse cx="400" cy="510" rx="390" ry="88" fill="{shade(PALETTE["red"], 0.78)}"/>'
        f'<ellipse cx="400" cy="504" rx="372" ry="76" fill="{PALETTE["cocoa"]}"/>'
        f'<ellipse cx="400" cy="502" rx="330" ry="60" fill="{shade(PALETTE["cocoa"], 1.25)}"/>'
        f'<ellipse cx="400" cy="498" rx="190" ry="28" fill="{PALETTE["sun_glow"]}" fill-opacity="0.45"/>')
symbols["tent"] = shape(f'<rect width="800" height="600" fill="{PALETTE["cream"]}"/>{stripes}{valance}{ring}', 800, 600, 0, 0)

# The clown's things, in Zobo's own box: a red nose, a pointed hat with a pompom, a ruff.
symbols["nose"] = shape(f'<circle r="10" fill="{PALETTE["red"]}" stroke="{INK}" stroke-width="3"/>'
                        '<circle cx="-3" cy="-3" r="3" fill="#FFFFFF" fill-opacity="0.6"/>', 28, 28)
symbols["hat"] = shape(
    f'<path d="M-30 0 L0 -78 L30 0 Z" fill="{PALETTE["purple"]}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    f'<path d="M-19 -28 L-8 -22 M5 -50 L-4 -58 M10 -18 L20 -26" stroke="{PALETTE["sun"]}" stroke-width="6" stroke-linecap="round"/>'
    f'<circle cy="-80" r="11" fill="{PALETTE["sun"]}" stroke="{INK}" stroke-width="3.5"/>', 76, 106, -38, -96)
symbols["ruff"] = shape("".join(
    f'<circle cx="{fmt(-60 + 20 * i)}" cy="{fmt(4 * (i % 2))}" r="13" fill="{PALETTE["paper"] if i % 2 else PALETTE["pink"]}" '
    f'stroke="{INK}" stroke-width="3"/>' for i in range(7)), 160, 44)

BALLS = ["blue", "green", "orange"]
for c in BALLS:
    symbols[f"ball_{c}"] = shape(f'<circle r="17" fill="{PALETTE[c]}" stroke="{INK}" stroke-width="3.5"/>'
                                 f'<path d="M-9 -8 Q-4 -13 3 -12" fill="none" stroke="#FFFFFF" stroke-width="3.5" '
                                 f'stroke-linecap="round" stroke-opacity="0.7"/>', 44, 44)

# His arms go up as a hand throws and down as it catches; the hands take turns.
def arm(side, f):
    t = ((f - 1) % (2 * THROW)) / (2 * THROW)
    lift = 0.5 - 0.5 * math.cos(2 * math.pi * (t + (0.5 if side < 0 else 0)))
    return {"rotation": round(side * (55 + 45 * lift), 2)}


symbols["clownBody"] = {
    "frames": 2 * THROW,
    "children": Z.body_parts(shadow=False, bell_l=-28, bell_r=28)
    + Z.face("happy", "grin")
    + [{"symbol": "nose", "y": 4}, {"symbol": "ruff", "y": 66}, {"symbol": "hat", "x": 0, "y": -88, "rotation": 8}],
}
# The arms are drawn apart from the body so that they move with their own keys.
symbols["clownBody"]["children"][2]["keys"] = sampled_keys(lambda f: arm(1, f), 1, 2 * THROW, 3)
symbols["clownBody"]["children"][3]["keys"] = sampled_keys(lambda f: arm(-1, f), 1, 2 * THROW, 3)
for i in (2, 3):
    symbols["clownBody"]["children"][i].pop("rotation", None)

HAND = 92  # the hands' distance from his middle, in his own box
LOW = 30


def ball_at(f, phase):
    """Up from his left hand over his hat to his right hand in two throws' time, then back low."""
    t = ((f - 1) / CYCLE + phase) % 1
    if t < 2 / 3:
        u = t * 1.5
        x = -HAND + 2 * HAND * u
        y = LOW - 4 * 250 * u * (1 - u)
    else:
        u = (t - 2 / 3) * 3
        x = HAND - 2 * HAND * u
        y = LOW + 26 * math.sin(math.pi * u)
    return {"x": round(ZX + ZS * x, 1), "y": round(ZY + ZS * y, 1), "rotation": round(360 * t, 1)}


kids = [{"symbol": "tent"}]
for i, (x, y) in enumerate([(120, 150), (690, 130), (90, 330), (710, 320)]):
    symbols[f"twinkle{i}"] = pulse("sparkle", 2 * CYCLE, phase=i / 4)
    kids.append({"symbol": f"twinkle{i}", "x": x, "y": y, "scale": 1.3})
kids.append({"symbol": "zobo_shadow", "x": ZX, "y": ZY, "scale": ZS})
kids.append({"symbol": "clownBody", "x": ZX, "y": ZY, "scale": ZS, "keys": [
    {"frame": 1, "rotation": -3, "tween": True, "ease": "quadInOut"},
    {"frame": 1 + LENGTH // 2, "rotation": 3, "tween": True, "ease": "quadInOut"},
    {"frame": LENGTH, "rotation": -3}]})
for i, c in enumerate(BALLS):
    kids.append({"symbol": f"ball_{c}", "keys": sampled_keys(lambda f, i=i: ball_at(f, i / 3), 1, LENGTH, 2)})

write(symbols, kids, LENGTH, "Zobo the clown juggles")
