"""Reward cartoon: an aquarium. A big orange fish swims from side to side, turning round at each
wall, a little blue fish follows, seaweed sways and bubbles rise to the top."""

import math

from tikolo_reward_anim import INK, frame_at, sampled_keys, shape, write
from tikolo_style import PALETTE, fmt, shade

LENGTH = 250
symbols = {}

sand = PALETTE["bell"]
symbols["tank"] = shape(
    '<rect width="800" height="600" fill="url(#w)"/>'
    '<path d="M0 60 Q100 50 200 60 T400 60 T600 60 T800 60 V0 H0 Z" fill="#CDEFFF"/>'
    '<path d="M120 60 L60 600 H200 L240 60 Z M470 60 L420 600 H520 L540 60 Z" fill="#FFFFFF" fill-opacity="0.07"/>'
    f'<path d="M0 520 Q150 490 320 515 T640 505 T800 510 V600 H0 Z" fill="{sand}"/>'
    f'<path d="M0 560 Q200 540 420 556 T800 550 V600 H0 Z" fill="{shade(sand, 0.88)}"/>'
    + "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r * 1.4:.1f}" ry="{r}" fill="{c}" stroke="{INK}" stroke-width="3"/>'
              for x, y, r, c in ((90, 540, 14, PALETTE["pink"]), (130, 548, 10, PALETTE["blue"]), (560, 545, 16, PALETTE["purple"]),
                                 (600, 552, 10, PALETTE["paper"]), (700, 536, 13, PALETTE["green"]), (330, 555, 11, PALETTE["orange"])))
    + f'<path d="M430 530 Q440 470 470 468 Q500 470 508 530 Z" fill="{PALETTE["cocoa"]}" stroke="{INK}" stroke-width="4"/>'
    f'<ellipse cx="469" cy="500" rx="12" ry="16" fill="{INK}" fill-opacity="0.6"/>',
    800, 600, 0, 0,
    '<linearGradient id="w" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6EC6F5"/>'
    '<stop offset="1" stop-color="#1FA5B8"/></linearGradient>')


def weed(name, height, colour):
    symbols[name + "Shape"] = shape(
        f'<path d="M-10 0 Q-26 {-height * 0.3:.0f} -6 {-height * 0.55:.0f} Q12 {-height * 0.8:.0f} -2 {-height:.0f} '
        f'Q22 {-height * 0.78:.0f} 8 {-height * 0.52:.0f} Q-6 {-height * 0.3:.0f} 10 0 Z" fill="{colour}" '
        f'stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>', 60, height + 10, -30, -height - 6)
    symbols[name] = {"frames": 50, "children": [{"symbol": name + "Shape", "keys": [
        {"frame": 1, "rotation": -7, "tween": True, "ease": "quadInOut"}, {"frame": 25, "rotation": 7, "tween": True, "ease": "quadInOut"},
        {"frame": 50, "rotation": -7}]}]}


weed("weedTall", 190, PALETTE["green"])
weed("weedShort", 120, PALETTE["grass"])


def fish(name, body, fin, size):
    s = size / 100
    symbols[name + "Tail"] = shape(
        f'<path d="M0 0 L-44 -34 Q-36 0 -44 34 Z" fill="{fin}" stroke="{INK}" stroke-width="4" stroke-linejoin="round" '
        f'transform="scale({fmt(s)})"/>', 104 * s, 80 * s, -96 * s, -40 * s)
    symbols[name + "Body"] = shape(
        f'<g transform="scale({fmt(s)})">'
        f'<path d="M-10 -44 Q10 -72 34 -42 Z" fill="{fin}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        f'<ellipse rx="62" ry="44" fill="{body}" stroke="{INK}" stroke-width="4"/>'
        f'<path d="M-14 -40 Q-26 0 -14 40" fill="none" stroke="{shade(body, 0.85)}" stroke-width="5" stroke-linecap="round"/>'
        f'<circle cx="30" cy="-10" r="13" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/><circle cx="33" cy="-9" r="6.5" fill="{INK}"/>'
        f'<circle cx="35" cy="-12" r="2" fill="#FFFFFF"/>'
        f'<path d="M44 16 Q52 22 58 14" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
        f'<ellipse cx="-6" cy="14" rx="14" ry="8" fill="{fin}" stroke="{INK}" stroke-width="3"/>'
        f'<ellipse cx="6" cy="-24" rx="18" ry="7" fill="#FFFFFF" fill-opacity="0.3"/></g>',
        140 * s, 130 * s, -70 * s, -78 * s)
    symbols[name] = {"frames": 10, "children": [
        {"symbol": name + "Tail", "x": round(-56 * s, 1), "keys": [
            {"frame": 1, "rotation": -14, "tween": True, "ease": "quadInOut"}, {"frame": 5, "rotation": 14, "tween": True, "ease": "quadInOut"},
            {"frame": 10, "rotation": -14}]},
        {"symbol": name + "Body"}]}


fish("bigFish", PALETTE["orange"], PALETTE["red"], 120)
fish("smallFish", PALETTE["blue"], PALETTE["sun"], 70)
symbols["bubble"] = shape(f'<circle r="9" fill="#FFFFFF" fill-opacity="0.3" stroke="#FFFFFF" stroke-width="3"/>'
                          f'<circle cx="-3" cy="-3" r="2.5" fill="#FFFFFF"/>', 26, 26)


def swim(f, left, right, y, phase, wobble):
    """Across and back once a loop: x eases between the walls, facing the way it goes."""
    t = ((f - 1) / (LENGTH - 1) + phase) % 1
    x = left + (right - left) * (0.5 - 0.5 * math.cos(2 * math.pi * t))
    heading = math.sin(2 * math.pi * t)  # > 0: going right
    face = max(-1, min(1, heading * 4))
    if abs(face) < 0.1:
        face = 0.1 if face >= 0 else -0.1
    return {"x": round(x, 1), "y": round(y + wobble * math.sin(6 * math.pi * t), 1), "scaleX": round(face, 3)}


kids = [{"symbol": "tank"}]
for x, name, s in ((80, "weedTall", 1), (160, "weedShort", 1), (640, "weedTall", 0.85), (720, "weedShort", 1.1), (380, "weedShort", 0.8)):
    kids.append({"symbol": name, "x": x, "y": 530, "scale": s})
kids.append({"symbol": "smallFish", "keys": sampled_keys(lambda f: swim(f, 150, 620, 390, 0.08, 30), 1, LENGTH, 3)})
kids.append({"symbol": "bigFish", "keys": sampled_keys(lambda f: swim(f, 150, 650, 270, 0.0, 24), 1, LENGTH, 3)})
# Bubbles rise from the shell and from the pebbles; each lane sends one up, over and over.
for i, (x, every, start) in enumerate(((469, 50, 1), (480, 50, 18), (460, 50, 34), (120, 125, 10), (700, 125, 70))):
    for n in range(LENGTH // every):
        a = start + n * every
        b = a + 70
        if b > LENGTH:
            continue
        kids.append({"symbol": "bubble", "frames": f"{a}-{b}", "keys": [
            {"frame": a, "x": x, "y": 500, "scale": 0.5, "tween": True},
            {"frame": a + 35, "x": x + 14 * (-1) ** i, "y": 300, "scale": 0.9, "tween": True},
            {"frame": b, "x": x, "y": 70, "scale": 1.2, "alpha": 0.6}]})

write(symbols, kids, LENGTH, "fish in an aquarium")
