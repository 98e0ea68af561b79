"""The help window: the screen dims, a cream card shows the help text ("help_text"), Zobo stands beside
it. A press anywhere on the window closes it, so the dimmer covers the whole stage."""

import json

import tikolo_zobo as Z
from tikolo_style import PALETTE

symbols = Z.part_symbols()
symbols["dimmer"] = {"draw": [{"rect": [0, 0, 800, 600], "fill": PALETTE["ink"], "alpha": 0.45}]}
symbols["card"] = {"svg": "helpWindow/card.svg"}
symbols["helpText"] = {"text": {"width": 456, "height": 290, "fontSize": 22, "color": PALETTE["ink"],
                                "align": "left", "multiline": True, "text": ""}}
ZX, ZY, ZS = 118, 452, 0.62
zobo = [{**p, "x": ZX + p.get("x", 0) * ZS, "y": ZY + p.get("y", 0) * ZS, "scale": ZS}
        for p in Z.pose("open", "smile", arm_l=30, arm_r=-120)]
symbols["main"] = {"children": [
    {"symbol": "dimmer"},
    {"symbol": "card", "x": 190, "y": 70},
    {"symbol": "helpText", "name": "help_text", "x": 242, "y": 176},
] + zobo}
print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
