"""Reward cartoon: a little train goes round and round an oval track on the meadow, puffing smoke;
Zobo waves from the engine. It passes behind the station's tree and in front of the flowers."""

import math

import tikolo_zobo as Z
from tikolo_reward_anim import INK, sampled_keys, shape, write
from tikolo_style import PALETTE, fmt, shade

LENGTH = 200  # one round
CX, CY, RX, RY = 400, 380, 290, 120
GAP = 0.1  # the cars' distance along the track, in turns
SIZE = 1.3

symbols = Z.part_symbols()
symbols["scene"] = {"svg": "/common/art/scene/day.svg"}
symbols["track"] = shape(
    f'<ellipse cx="0" cy="0" rx="{RX + 18}" ry="{RY + 14}" fill="none" stroke="{PALETTE["cocoa"]}" stroke-width="14" stroke-dasharray="6 14"/>'
    f'<ellipse cx="0" cy="0" rx="{RX + 10}" ry="{RY + 8}" fill="none" stroke="{PALETTE["ink_soft"]}" stroke-width="4"/>'
    f'<ellipse cx="0" cy="0" rx="{RX - 10}" ry="{RY - 8}" fill="none" stroke="{PALETTE["ink_soft"]}" stroke-width="4"/>',
    2 * RX + 60, 2 * RY + 60)
symbols["tree"] = shape(
    f'<rect x="-10" y="-40" width="20" height="60" rx="6" fill="{PALETTE["cocoa"]}" stroke="{INK}" stroke-width="4"/>'
    f'<circle cy="-80" r="50" fill="{PALETTE["grass_dark"]}" stroke="{INK}" stroke-width="4"/>'
    f'<circle cx="-16" cy="-96" r="14" fill="#FFFFFF" fill-opacity="0.2"/>'
    f'<circle cx="18" cy="-70" r="7" fill="{PALETTE["red"]}" stroke="{INK}" stroke-width="2.5"/>'
    f'<circle cx="-20" cy="-58" r="7" fill="{PALETTE["red"]}" stroke="{INK}" stroke-width="2.5"/>', 116, 164, -58, -136)


def wheels(xs):
    return "".join(f'<circle cx="{x}" cy="0" r="13" fill="{INK}"/><circle cx="{x}" cy="0" r="5" fill="{PALETTE["sun"]}"/>' for x in xs)


symbols["engine"] = shape(
    f'<rect x="-20" y="-86" width="56" height="56" rx="8" fill="{PALETTE["red"]}" stroke="{INK}" stroke-width="4"/>'
    f'<rect x="-10" y="-78" width="36" height="30" rx="5" fill="{PALETTE["sky_bottom"]}" stroke="{INK}" stroke-width="3"/>'
    f'<rect x="-30" y="-94" width="76" height="12" rx="5" fill="{shade(PALETTE["red"], 0.78)}" stroke="{INK}" stroke-width="3.5"/>'
    f'<rect x="-62" y="-52" width="98" height="40" rx="10" fill="{PALETTE["blue"]}" stroke="{INK}" stroke-width="4"/>'
    f'<rect x="-54" y="-76" width="18" height="26" rx="4" fill="{INK}"/>'
    f'<circle cx="-62" cy="-32" r="7" fill="{PALETTE["sun"]}" stroke="{INK}" stroke-width="3"/>'
    + wheels((-40, 16)), 132, 120, -70, -100)
CARS = ["green", "orange", "purple"]
for c in CARS:
    symbols[f"car_{c}"] = shape(
        f'<rect x="-42" y="-52" width="84" height="40" rx="10" fill="{PALETTE[c]}" stroke="{INK}" stroke-width="4"/>'
        f'<rect x="-28" y="-44" width="56" height="16" rx="6" fill="#FFFFFF" fill-opacity="0.35"/>'
        + wheels((-22, 22)), 96, 76, -48, -58)
symbols["puff"] = shape('<circle r="16" fill="#FFFFFF"/><circle cx="12" cy="4" r="11" fill="#FFFFFF"/>', 56, 40, -20, -20)
symbols["flower"] = shape(
    "".join(f'<circle cx="{fmt(10 * math.sin(a * math.pi / 3))}" cy="{fmt(-10 * math.cos(a * math.pi / 3))}" r="7" fill="{PALETTE["pink"]}"/>' for a in range(6))
    + f'<circle r="6" fill="{PALETTE["sun"]}" stroke="{INK}" stroke-width="2"/>', 40, 40)

# The engine puffs smoke from its chimney and Zobo rides in the cab.
symbols["engineClip"] = {"frames": 25, "children": [
    {"symbol": "engine"},
    {"symbol": "zobo_body", "x": 8, "y": -60, "scale": 0.2},
    {"symbol": "zobo_eyes_happy", "x": 8, "y": -60, "scale": 0.2},
    {"symbol": "zobo_mouth_grin", "x": 8, "y": -60, "scale": 0.2},
    {"symbol": "puff", "keys": [{"frame": 1, "x": -45, "y": -84, "scale": 0.4, "alpha": 1, "tween": True, "ease": "quadOut"},
                                {"frame": 25, "x": -15, "y": -150, "scale": 1.3, "alpha": 0}]},
    {"symbol": "puff", "keys": [{"frame": 1, "x": -30, "y": -117, "scale": 0.85, "alpha": 0.5, "tween": True, "ease": "quadOut"},
                                {"frame": 25, "x": 0, "y": -180, "scale": 1.6, "alpha": 0}]}]}
for c in CARS:
    symbols[f"car_{c}Clip"] = {"frames": 10, "children": [{"symbol": f"car_{c}", "keys": [
        {"frame": 1, "y": 0, "tween": True}, {"frame": 5, "y": -2, "tween": True}, {"frame": 10, "y": 0}]}]}


def car_at(f, back):
    """On the oval, clockwise seen from above: along the front from left to right, round the back the
    other way; a little smaller at the back, facing the way it goes (the engine is drawn facing left)."""
    t = ((f - 1) / (LENGTH - 1) - back * GAP) % 1
    a = 2 * math.pi * t
    x = CX - RX * math.cos(a)
    y = CY + RY * math.sin(a)
    going_right = math.sin(a) > 0
    depth = SIZE * (0.78 + 0.22 * (y - (CY - RY)) / (2 * RY))
    return {"x": round(x, 1), "y": round(y + 10, 1), "scaleX": round(-depth if going_right else depth, 3),
            "scaleY": round(depth, 3)}


def on_track(name, back):
    """The car's placements on its half of the track: the back half is drawn behind the tree."""
    out = []
    keys = sampled_keys(lambda f: car_at(f, back), 1, LENGTH, 2)
    # A car is behind when it is on the far half of the oval; split its keys there.
    def far(k):
        return k["y"] - 10 < CY

    runs, cur = [], []
    for k in keys:
        if cur and far(cur[-1]) != far(k):
            runs.append(cur)
            cur = [dict(cur[-1])]
            cur[0]["frame"] += 1
            if cur[0]["frame"] >= k["frame"]:
                cur = []
        cur.append(k)
    runs.append(cur)
    for run in runs:
        run = [dict(k) for k in run]
        for k in run[:-1]:
            k["tween"] = True
        run[-1].pop("tween", None)
        out.append((far(run[-1]) if len(run) > 1 else far(run[0]),
                    {"symbol": name, "frames": f"{run[0]['frame']}-{run[-1]['frame']}", "keys": run}))
    return out


placed = [p for i, n in enumerate(["engineClip"] + [f"car_{c}Clip" for c in CARS]) for p in on_track(n, i)]
behind = [p for far, p in placed if far]
front = [p for far, p in placed if not far]
kids = [{"symbol": "scene"}, {"symbol": "track", "x": CX, "y": CY + 10}]
# The far half: the car nearest the back of the oval drawn first.
kids += behind[::-1]
kids.append({"symbol": "tree", "x": CX, "y": CY + 20})
kids += [{"symbol": "flower", "x": x, "y": y, "scale": s} for x, y, s in ((150, 560, 1.2), (300, 570, 1), (520, 565, 1.1), (660, 555, 1.3))]
kids += front[::-1]

write(symbols, kids, LENGTH, "a little train goes round")
