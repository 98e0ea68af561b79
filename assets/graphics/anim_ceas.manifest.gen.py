"""The alarm ring, shown above any screen while the alarm sound plays: a red alarm clock at the top of
the stage jumps and shakes, its bells ring and notes fly out. It loops until the code removes it."""

import json

import tikolo_clock as C
from tikolo_style import PALETTE, doc

R = 62
symbols = {
    "dial": {"svgText": C.face(R, rim=PALETTE["red"]), "pivot": "center"},
    "hourHand": {"svgText": C.hour_hand(R), "pivot": C.hand_pivot("hour", R)},
    "minuteHand": {"svgText": C.minute_hand(R), "pivot": C.hand_pivot("minute", R)},
    "hub": {"svgText": C.hub(R), "pivot": "center"},
    "bell": {"svg": "/common/art/zobo/bell.svg", "pivot": [30, 50]},
    "feet": {"svg": "/common/art/zobo/feet.svg", "pivot": [110, 130]},
    "ringLines": {"svg": "/common/art/props/ring_lines.svg", "pivot": "center"},
    "note": {"svg": "anim_ceas/note.svg", "pivot": "center"},
}
# A sunny glow behind the ringing clock lifts it off whatever screen lies below.
HALO = 190
symbols["halo"] = {"svgText": doc(2 * HALO, 2 * HALO, (
    f'<radialGradient id="g"><stop offset="0" stop-color="{PALETTE["sun_glow"]}" stop-opacity="0.95"/>'
    f'<stop offset="0.55" stop-color="{PALETTE["cream"]}" stop-opacity="0.8"/>'
    f'<stop offset="1" stop-color="{PALETTE["cream"]}" stop-opacity="0"/></radialGradient>'
    f'<circle r="{HALO}" fill="url(#g)"/>'), -HALO, -HALO), "pivot": "center"}
SHAKE = 8
symbols["RingingClock"] = {
    "frames": SHAKE,
    "children": [
        {"symbol": "feet", "y": 14, "scale": 0.62},
        {"symbol": "bell", "x": -40, "y": -44, "keys": [{"frame": f, "rotation": -38 + (16 if f % 2 else -6)} for f in range(1, SHAKE + 1)]},
        {"symbol": "bell", "x": 40, "y": -44, "keys": [{"frame": f, "rotation": 38 + (-16 if f % 2 else 6)} for f in range(1, SHAKE + 1)]},
        {"symbol": "dial"},
        {"symbol": "hourHand", "rotation": 210},
        {"symbol": "minuteHand", "rotation": 0},
        {"symbol": "hub"},
        {"symbol": "ringLines", "x": -92, "y": -52, "scaleX": -1.3, "scaleY": 1.3, "frames": "1-4"},
        {"symbol": "ringLines", "x": 92, "y": -52, "scale": 1.3, "frames": "1-4"},
        {"symbol": "ringLines", "x": -100, "y": -44, "scaleX": -1.5, "scaleY": 1.5, "frames": "5-8"},
        {"symbol": "ringLines", "x": 100, "y": -44, "scale": 1.5, "frames": "5-8"},
    ],
}
LOOP = 24
notes = []
for i, (x0, x1, start) in enumerate(((330, 270, 1), (470, 540, 9), (350, 300, 17), (455, 510, 5))):
    end = start + 15
    notes.append({"symbol": "note", "frames": f"{start}-{min(end, LOOP)}", "keys": [
        {"frame": start, "x": x0, "y": 150, "alpha": 1, "scale": 0.6, "rotation": -10 if x1 < x0 else 10, "tween": True},
        {"frame": min(end, LOOP), "x": x1, "y": 50, "alpha": 0, "scale": 1.1}]})
symbols["main"] = {
    "frames": LOOP,
    "children": [{"symbol": "halo", "x": 400, "y": 150, "keys": [
        {"frame": 1, "scale": 1, "tween": True, "ease": "quadInOut"}, {"frame": LOOP // 2, "scale": 1.08, "tween": True,
                                                                       "ease": "quadInOut"}, {"frame": LOOP, "scale": 1}]}]
    + notes + [{"symbol": "RingingClock", "name": "ceas", "keys": [
        {"frame": f, "x": 400 + (3 if f % 2 else -3), "y": 150 - (10 if (f // 3) % 2 else 0), "scale": 1.3} for f in range(1, LOOP + 1)]}],
}
print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
