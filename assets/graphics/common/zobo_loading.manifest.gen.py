"""The loading background: the day scene, the name, and a big Zobo whose eyes ("ochi") look around while
the program starts. "ochi" is hidden as soon as the first screen arrives."""

import json

import tikolo_zobo as Z

symbols = Z.part_symbols()
symbols["scene"] = {"svg": "/common/art/scene/day.svg"}
symbols["title"] = {"svg": "/common/art/scene/title.svg", "pivot": [230, 90]}

# Zobo's eyes on their own: open, a look to each side, a blink; 75 frames, looping.
symbols["Ochi"] = {
    "frames": 75,
    "children": [
        {"symbol": "zobo_eyes_open", "frames": "1-20"},
        {"symbol": "zobo_eyes_look_left", "frames": "21-34"},
        {"symbol": "zobo_eyes_open", "frames": "35-40"},
        {"symbol": "zobo_eyes_look_right", "frames": "41-54"},
        {"symbol": "zobo_eyes_open", "frames": "55-66"},
        {"symbol": "zobo_eyes_closed", "frames": "67-70"},
        {"symbol": "zobo_eyes_open", "frames": "71-75"},
    ],
}
ZX, ZY, ZS = 400, 352, 1.15
zobo = [{**p, "x": ZX + p.get("x", 0) * ZS, "y": ZY + p.get("y", 0) * ZS, "scale": ZS}
        for p in Z.body_parts(arm_l=35, arm_r=-35) + [{"symbol": "zobo_mouth_smile"}]]
symbols["main"] = {
    "children": [{"symbol": "scene"}, {"symbol": "title", "x": 400, "y": 150}]
    + zobo
    + [{"symbol": "Ochi", "name": "ochi", "x": ZX, "y": ZY, "scale": ZS}]
}
print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
