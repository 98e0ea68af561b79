"""Reward cartoon: a rocket on its pad under the night sky rumbles, lifts off in a cloud of smoke and
flies up to the stars; it is seen far off passing the moon while a shooting star crosses the sky, and it comes
gently back down to land. The lift-off and the landing match the times of the cartoon's sounds."""

import math

from tikolo_reward_anim import INK, frame_at, pulse, sampled_keys, shape, write
from tikolo_style import PALETTE, fmt, shade

LENGTH = 250
LIFT_OFF = frame_at(5.6)
GONE = LIFT_OFF + 35
COME_BACK = GONE + 28
LANDED = frame_at(9.6)
PAD_X, PAD_Y = 430, 470  # where the rocket's base stands
SIZE = 1.25

symbols = {"sparkle": {"svg": "/common/art/props/sparkle.svg", "pivot": "center"},
           "star": {"svg": "/common/art/props/star.svg", "pivot": "center"}}

dots = "".join(f'<circle cx="{(i * 137) % 780 + 10}" cy="{(i * 71) % 380 + 10}" r="{1.5 + (i % 3) * 0.7}" fill="#FFFFFF" '
               f'fill-opacity="{0.5 + (i % 4) * 0.12:.2f}"/>' for i in range(46))
symbols["sky"] = shape(
    f'<rect width="800" height="600" fill="url(#g)"/>{dots}'
    f'<circle cx="660" cy="110" r="58" fill="{PALETTE["cream"]}"/>'
    f'<circle cx="640" cy="96" r="10" fill="{PALETTE["cream_dark"]}"/><circle cx="680" cy="130" r="14" fill="{PALETTE["cream_dark"]}"/>'
    f'<circle cx="672" cy="84" r="6" fill="{PALETTE["cream_dark"]}"/>'
    f'<path d="M0 470 Q160 420 330 455 T800 440 V600 H0 Z" fill="#2F5E4A"/>'
    f'<path d="M0 520 Q220 480 420 510 T800 500 V600 H0 Z" fill="#3C7A4E"/>', 800, 600, 0, 0,
    f'<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{PALETTE["night_top"]}"/>'
    f'<stop offset="1" stop-color="{PALETTE["night_bottom"]}"/></linearGradient>')

# The launch pad: a grey-free steel tower in indigo and a platform.
tower = PALETTE["indigo"]
symbols["pad"] = shape(
    f'<rect x="-110" y="0" width="220" height="22" rx="8" fill="{PALETTE["cocoa"]}" stroke="{INK}" stroke-width="4"/>'
    f'<rect x="-150" y="-230" width="22" height="232" fill="{tower}" stroke="{INK}" stroke-width="4"/>'
    + "".join(f'<path d="M-128 {y} H-80" stroke="{tower}" stroke-width="8" stroke-linecap="round"/>'
              f'<path d="M-128 {y} H-80" stroke="{INK}" stroke-width="2" stroke-opacity="0.4"/>' for y in (-200, -140, -80))
    + f'<circle cx="-139" cy="-236" r="8" fill="{PALETTE["red"]}" stroke="{INK}" stroke-width="3"/>',
    320, 280, -160, -250)

red, white = PALETTE["red"], PALETTE["paper"]
symbols["rocket"] = shape(
    f'<path d="M-34 -70 L-66 -6 L-62 10 L-30 -10 Z M34 -70 L66 -6 L62 10 L30 -10 Z" fill="{red}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    f'<path d="M-24 -8 H24 L18 6 H-18 Z" fill="{PALETTE["ink_soft"]}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    f'<path d="M0 -230 Q52 -170 36 -8 H-36 Q-52 -170 0 -230 Z" fill="{white}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    f'<path d="M0 -230 Q24 -205 33 -178 H-33 Q-24 -205 0 -230 Z" fill="{red}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    f'<circle cy="-120" r="22" fill="{PALETTE["blue"]}" stroke="{INK}" stroke-width="4"/>'
    f'<circle cx="-7" cy="-127" r="7" fill="#FFFFFF" fill-opacity="0.6"/>'
    f'<path d="M-12 -40 H12" stroke="{red}" stroke-width="6" stroke-linecap="round"/>'
    f'<path d="M0 -8 V-58" stroke="{white}" stroke-width="0"/>'
    f'<path d="M-22 -200 Q-32 -150 -28 -60" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-opacity="0.0"/>',
    150, 250, -75, -238)

flame = (f'<path d="M-20 0 Q-26 40 0 96 Q26 40 20 0 Z" fill="{PALETTE["orange"]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
         f'<path d="M-10 0 Q-12 30 0 62 Q12 30 10 0 Z" fill="{PALETTE["sun"]}"/>')
symbols["flameShape"] = shape(flame, 60, 104, -30, -2)
symbols["flame"] = {"frames": 6, "children": [{"symbol": "flameShape", "keys": [
    {"frame": 1, "scaleY": 1, "scaleX": 1, "tween": True}, {"frame": 3, "scaleY": 0.75, "scaleX": 1.1, "tween": True},
    {"frame": 6, "scaleY": 1}]}]}
symbols["puff"] = shape(f'<circle r="30" fill="#FFFFFF"/><circle cx="-22" cy="8" r="20" fill="#FFFFFF"/>'
                        f'<circle cx="22" cy="8" r="22" fill="{PALETTE["mist"]}"/>', 96, 72)

# Where the rocket is: on the pad, a little tremble before lift-off, up and away; back down at the end.
def rocket_at(f):
    if f < LIFT_OFF - 20:
        return {"x": PAD_X, "y": PAD_Y, "rotation": 0}
    if f < LIFT_OFF:
        return {"x": PAD_X + (2 if f % 2 else -2), "y": PAD_Y, "rotation": 0}
    if f <= GONE:
        u = (f - LIFT_OFF) / (GONE - LIFT_OFF)
        return {"x": PAD_X + 30 * u * u, "y": round(PAD_Y - 760 * u * u, 1), "rotation": round(6 * u, 1)}
    if f < COME_BACK:
        return {"x": PAD_X, "y": -330, "rotation": 0}
    if f <= LANDED:
        u = (f - COME_BACK) / (LANDED - COME_BACK)
        return {"x": PAD_X, "y": round(-330 + (PAD_Y + 330) * (1 - (1 - u) ** 2), 1), "rotation": 0}
    return {"x": PAD_X, "y": PAD_Y, "rotation": 0}


rocket_keys = sampled_keys(rocket_at, 1, LENGTH, 1)
# Hold still while it waits: keep only the keys where it moves.
rocket_keys = [k for k in rocket_keys if not (LANDED < k["frame"] < LENGTH or 1 < k["frame"] < LIFT_OFF - 20
                                              or GONE < k["frame"] < COME_BACK - 1)]
for a, b in zip(rocket_keys, rocket_keys[1:]):
    a["tween"] = True
rocket_keys[-1].pop("tween", None)

kids = [{"symbol": "sky"}]
for i, (x, y, s) in enumerate([(90, 80, 1), (250, 160, 0.7), (520, 60, 0.9), (760, 240, 0.7), (150, 300, 0.6)]):
    symbols[f"twinkle{i}"] = pulse("sparkle", 50, phase=i / 5)
    kids.append({"symbol": f"twinkle{i}", "x": x, "y": y, "scale": s})
kids.append({"symbol": "star", "frames": f"{GONE}-{COME_BACK}", "keys": [
    {"frame": GONE, "x": 120, "y": 60, "scale": 0.6, "alpha": 0, "rotation": 0, "tween": True},
    {"frame": GONE + 6, "alpha": 1, "tween": True},
    {"frame": COME_BACK, "x": 520, "y": 200, "scale": 0.9, "alpha": 0, "rotation": 240}]})
# While it is away, it is seen far off, flying past the moon.
kids.append({"symbol": "rocket", "frames": f"{GONE}-{COME_BACK - 1}", "keys": [
    {"frame": GONE, "x": 480, "y": 330, "scale": 0.22, "rotation": 30, "tween": True},
    {"frame": COME_BACK - 1, "x": 760, "y": 40, "scale": 0.12, "rotation": 40}]})
kids.append({"symbol": "pad", "x": PAD_X, "y": PAD_Y})
flame_frames = [(LIFT_OFF - 4, GONE), (COME_BACK, LANDED)]
for a, b in flame_frames:
    kids.append({"symbol": "flame", "frames": f"{a}-{b}",
                 "keys": [dict(frame=k["frame"], x=k["x"], y=k["y"] + 6 * SIZE, rotation=k.get("rotation", 0), scale=SIZE,
                               **({"tween": True} if k["frame"] < b else {}))
                          for k in rocket_keys if a <= k["frame"] <= b] or [{"frame": a, "x": PAD_X, "y": PAD_Y + 6}]})
kids.append({"symbol": "rocket", "keys": [dict(k, scale=SIZE) for k in rocket_keys]})
# Smoke puffs billow out both sides of the pad at lift-off and at the landing.
for start in (LIFT_OFF - 6, LANDED - 8):
    for i, (dx, dy, s) in enumerate([(-110, -10, 1.3), (110, -14, 1.4), (-190, 0, 1.0), (190, -4, 1.1), (0, 4, 1.5)]):
        a = start + 3 * i
        b = min(a + 40, LENGTH)
        kids.append({"symbol": "puff", "frames": f"{a}-{b}", "keys": [
            {"frame": a, "x": PAD_X, "y": PAD_Y + 10, "scale": 0.3, "alpha": 0.95, "tween": True, "ease": "quadOut"},
            {"frame": b, "x": PAD_X + dx, "y": PAD_Y + dy - 30, "scale": s, "alpha": 0}]})

write(symbols, kids, LENGTH, "a rocket flies to the stars")
