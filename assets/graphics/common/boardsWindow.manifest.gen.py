"""The printable boards, shown in the page: the ten board buttons in two columns on the left, the board
itself at the right (margins 30 / 5 / 5 / 12 per cent). A button's frame 1 is not chosen, 2 chosen; the
screen drives them."""

import json

import tikolo_web as W

symbols = {
    "scenery": {"svgText": W.scenery()},
    "frame": {"svgText": W.page_frame(30, 5, 5, 12)},
}
children = [{"symbol": "scenery"}, {"symbol": "frame"}]
for n in range(1, 11):
    symbols[f"card{n}_out"] = {"svgText": W.board_card(n, "out")}
    symbols[f"card{n}_chosen"] = {"svgText": W.board_card(n, "chosen")}
    symbols[f"BoardButton{n}"] = {"frames": 2, "sequence": [f"card{n}_out", f"card{n}_chosen"],
                                  "scripts": {"1": "stop"}}
    col, row = (n - 1) % 2, (n - 1) // 2
    children.append({"symbol": f"BoardButton{n}", "name": f"boardButton_{n}", "x": 14 + col * 104,
                     "y": 24 + row * 92})
symbols["main"] = {"children": children}
print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
