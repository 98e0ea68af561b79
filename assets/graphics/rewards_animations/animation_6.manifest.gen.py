"""Reward cartoon: Zobo rides a striped hot-air balloon over the meadow. The balloon bobs gently,
clouds drift past and two birds fly by."""

import math

import tikolo_zobo as Z
from tikolo_reward_anim import INK, sampled_keys, shape, wrap_drift, write
from tikolo_style import PALETTE, fmt, shade

LENGTH = 200
BX, BY = 400, 468
SIZE = 1.2  # the basket's middle, before bobbing

symbols = Z.part_symbols()
symbols["scene"] = {"svg": "/common/art/scene/day.svg"}

stripes = [PALETTE["red"], PALETTE["sun"], PALETTE["blue"], PALETTE["sun"], PALETTE["red"]]
envelope = ""
for i, c in enumerate(stripes):
    x0, x1 = -150 + 60 * i, -90 + 60 * i
    envelope += f'<path d="M0 -360 C{x0 * 1.35:.0f} -360 {x0 * 1.3:.0f} -200 {x0 * 0.4:.0f} -120 L{x1 * 0.4:.0f} -120 C{x1 * 1.3:.0f} -200 {x1 * 1.35:.0f} -360 0 -360 Z" fill="{c}"/>'
symbols["balloon"] = shape(
    f'<path d="M-58 -122 L-40 -40 M58 -122 L40 -40 M-20 -120 L-16 -40 M20 -120 L16 -40" stroke="{INK}" stroke-width="3"/>'
    f'{envelope}'
    f'<path d="M0 -360 C-202 -360 -195 -200 -60 -120 H60 C195 -200 202 -360 0 -360 Z" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    f'<rect x="-64" y="-128" width="128" height="14" rx="6" fill="{PALETTE["cocoa"]}" stroke="{INK}" stroke-width="3.5"/>'
    f'<ellipse cx="-70" cy="-290" rx="22" ry="36" fill="#FFFFFF" fill-opacity="0.25" transform="rotate(25 -70 -290)"/>',
    420, 334, -210, -368)
symbols["basketFront"] = shape(
    f'<path d="M-56 -40 H56 L48 30 Q0 40 -48 30 Z" fill="{PALETTE["cocoa"]}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    f'<path d="M-52 -12 H52 M-50 12 H50" stroke="{shade(PALETTE["cocoa"], 0.8)}" stroke-width="4"/>'
    f'<rect x="-62" y="-48" width="124" height="14" rx="7" fill="{shade(PALETTE["cocoa"], 1.2)}" stroke="{INK}" stroke-width="4"/>',
    132, 96, -66, -54)
symbols["cloud"] = shape('<g fill="#FFFFFF"><circle cx="-34" cy="0" r="22"/><circle cx="0" cy="-14" r="30"/>'
                         '<circle cx="34" cy="-2" r="24"/><rect x="-56" y="0" width="112" height="22" rx="11"/></g>', 124, 80, -62, -46)
symbols["wingUp"] = shape(f'<path d="M-18 0 Q-9 -12 0 0 Q9 -12 18 0" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>', 42, 20, -21, -14)
symbols["wingDown"] = shape(f'<path d="M-18 -4 Q-9 6 0 0 Q9 6 18 -4" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>', 42, 16, -21, -8)
symbols["bird"] = {"frames": 10, "children": [{"symbol": "wingUp", "frames": "1-5"}, {"symbol": "wingDown", "frames": "6-10"}]}

# Zobo looks out of the basket and waves with one arm.
symbols["rider"] = {"frames": 50, "children": Z.body_parts(
    shadow=False, arm_keys_r=[(1, {"rotation": -140, "tween": True, "ease": "quadInOut"}), (12, {"rotation": -170, "tween": True, "ease": "quadInOut"}),
                              (25, {"rotation": -140, "tween": True, "ease": "quadInOut"}), (37, {"rotation": -170, "tween": True, "ease": "quadInOut"}),
                              (50, {"rotation": -140})])
    + [{"symbol": "zobo_eyes_happy", "frames": "1-25"}, {"symbol": "zobo_eyes_open", "frames": "26-50"}, {"symbol": "zobo_mouth_grin"}]}

kids = [{"symbol": "scene"}]
# The clouds blow past once a loop, the nearer ones bigger; the birds cross the other way.
for x0, y, s in ((700, 180, 0.9), (420, 300, 0.7), (140, 120, 0.6), (980 - 160, 360, 1.0)):
    kids.append({"symbol": "cloud", "y": y, "scale": s, "keys": wrap_drift(x0, -1, LENGTH)})

# The balloon and everything in it bob together: one clip.
ride = [{"symbol": "balloon"}, {"symbol": "rider", "y": -70, "scale": 0.55}, {"symbol": "basketFront"}]
symbols["ride"] = {"frames": LENGTH, "children": ride}
kids.append({"symbol": "ride", "x": BX, "scale": SIZE, "keys": sampled_keys(
    lambda f: {"y": round(BY + 10 * math.sin(2 * math.pi * 2 * (f - 1) / (LENGTH - 1)), 1),
               "rotation": round(2.5 * math.sin(2 * math.pi * (f - 1) / (LENGTH - 1)), 2)}, 1, LENGTH, 5)})
for i, (y, x0) in enumerate(((110, -60), (150, -120))):
    kids.append({"symbol": "bird", "y": y, "keys": wrap_drift(x0, 1, LENGTH, -200, 1000)})

write(symbols, kids, LENGTH, "a hot-air balloon ride")
