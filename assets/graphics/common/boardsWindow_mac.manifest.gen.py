"""The printable boards as ten big buttons; each opens its board in the system's browser. The buttons
keep the ordinary button frames (1 out, 2 over and chosen, 3 pressed)."""

import json

import tikolo_web as W

symbols = {"scenery": {"svgText": W.scenery()},
           "caption": {"svgText": W.title("Planșe de tipărit", 0, 0)}}
children = [{"symbol": "scenery"}, {"symbol": "caption", "x": 268, "y": 26}]
for n in range(1, 11):
    for state in ("out", "over", "down"):
        symbols[f"card{n}_{state}"] = {"svgText": W.board_card(n, state, 128, 108)}
    symbols[f"BoardButton{n}"] = {"frames": 3, "sequence": [f"card{n}_out", f"card{n}_over", f"card{n}_down"],
                                  "labels": {"out": 1, "over": 2, "down": 3}, "scripts": {"1": "stop"}}
    col, row = (n - 1) % 5, (n - 1) // 5
    children.append({"symbol": f"BoardButton{n}", "name": f"boardButton_{n}", "x": 62 + col * 138,
                     "y": 120 + row * 140})
symbols["main"] = {"children": children}
print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
