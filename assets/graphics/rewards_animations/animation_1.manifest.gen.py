"""Reward cartoon: Zobo dances on a starry night, in a spotlight, while big stars circle round him
and little ones twinkle in the sky. Sixteen beats at 125 a minute, looping."""

import math

import tikolo_zobo as Z
from tikolo_reward_anim import INK, cycle_keys, pulse, sampled_keys, shape, write
from tikolo_style import PALETTE, fmt

BEAT = 12
LENGTH = 16 * BEAT
CX, CY = 400, 330

symbols = Z.part_symbols()
symbols["scene"] = {"svg": "/common/art/scene/night.svg"}
symbols["star"] = {"svg": "/common/art/props/star.svg", "pivot": "center"}
symbols["sparkle"] = {"svg": "/common/art/props/sparkle.svg", "pivot": "center"}
symbols["spotlight"] = shape(
    f'<path d="M-70 -330 L70 -330 L230 0 L-230 0 Z" fill="{PALETTE["sun_glow"]}" fill-opacity="0.16"/>'
    f'<ellipse rx="230" ry="46" fill="{PALETTE["sun_glow"]}" fill-opacity="0.35"/>'
    f'<ellipse rx="150" ry="28" fill="{PALETTE["sun_glow"]}" fill-opacity="0.3"/>', 464, 380, -232, -332)

# Two beats of dance: arms up and down in turn, a hop on every beat, the eyes happy on the first.
arm_l = [(1, {"rotation": 40, "tween": True, "ease": "quadInOut"}), (BEAT, {"rotation": 150, "tween": True, "ease": "quadInOut"}),
         (2 * BEAT, {"rotation": 40})]
arm_r = [(1, {"rotation": -150, "tween": True, "ease": "quadInOut"}), (BEAT, {"rotation": -40, "tween": True, "ease": "quadInOut"}),
         (2 * BEAT, {"rotation": -150})]
bell_l = [(1, {"rotation": -36, "tween": True}), (BEAT, {"rotation": -20, "tween": True}), (2 * BEAT, {"rotation": -36})]
bell_r = [(1, {"rotation": 20, "tween": True}), (BEAT, {"rotation": 36, "tween": True}), (2 * BEAT, {"rotation": 20})]
symbols["dancerBody"] = {
    "frames": 2 * BEAT,
    "children": Z.body_parts(shadow=False, arm_keys_l=arm_l, arm_keys_r=arm_r, bell_keys_l=bell_l, bell_keys_r=bell_r)
    + [{"symbol": "zobo_eyes_happy", "frames": f"1-{BEAT}"}, {"symbol": "zobo_eyes_open", "frames": f"{BEAT + 1}-"},
       {"symbol": "zobo_mouth_open", "frames": f"1-{BEAT}"}, {"symbol": "zobo_mouth_grin", "frames": f"{BEAT + 1}-"}],
}


def dance(f):
    """Sways on the bar, hops on each beat, and once in the loop turns round on the spot."""
    beat = (f - 1) / BEAT
    hop = abs(math.sin(math.pi * beat))
    sway = math.sin(math.pi * beat / 2)
    turn = 1.0
    if 8 * BEAT < f <= 10 * BEAT:
        turn = math.cos(math.pi * (f - 8 * BEAT - 1) / BEAT)
    return {"y": round(-22 * hop, 2), "rotation": round(7 * sway, 2), "scaleX": round(turn if abs(turn) > 0.08 else 0.08 * (1 if turn >= 0 else -1), 3)}


symbols["dancer"] = {"frames": LENGTH, "children": [
    {"symbol": "zobo_shadow", "keys": sampled_keys(lambda f: {"scaleX": round(1 - 0.2 * abs(math.sin(math.pi * (f - 1) / BEAT)), 3)}, 1, LENGTH, 3)},
    {"symbol": "dancerBody", "keys": sampled_keys(dance, 1, LENGTH, 2)}]}

# Six stars circle round him on a flat ring, each pulsing on its own beat.
RING_X, RING_Y = 290, 190
ring = []
for i in range(6):
    symbols[f"ringStar{i}"] = pulse("star", 2 * BEAT, phase=i / 6 % 1, low=1.1, high=1.6, fade=False)

    def orbit(f, i=i):
        a = 2 * math.pi * ((f - 1) / (LENGTH - 1) + i / 6)
        return {"x": round(CX + RING_X * math.sin(a), 1), "y": round(CY - 10 - RING_Y * math.cos(a), 1)}

    ring.append({"symbol": f"ringStar{i}", "keys": sampled_keys(orbit, 1, LENGTH, 4)})

SKY = [(70, 60, 0.9), (170, 150, 0.6), (300, 40, 0.7), (520, 70, 0.8), (650, 160, 0.6), (740, 60, 1.0),
       (60, 260, 0.6), (740, 280, 0.7)]
for i in range(len(SKY)):
    symbols[f"twinkle{i}"] = pulse("sparkle", LENGTH // 4, phase=(i * 0.37) % 1, low=0.3, high=1)

kids = [{"symbol": "scene"}, {"symbol": "spotlight", "x": CX, "y": CY + 150}]
kids += [{"symbol": f"twinkle{i}", "x": x, "y": y, "scale": s} for i, (x, y, s) in enumerate(SKY)]
kids += ring
kids.append({"symbol": "dancer", "x": CX, "y": CY + 60, "scale": 1.45})

write(symbols, kids, LENGTH, "Zobo dances with the stars")
