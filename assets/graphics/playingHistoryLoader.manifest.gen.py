"""The keep-or-reset question: "bt_da" keeps what was played so far, "bt_nu" starts everything afresh."""

import json

import tikolo_icons as I
import tikolo_zobo as Z
from tikolo_buttons import button_symbols
from tikolo_cards import caption, card, lines, veiled_day_scene
from tikolo_style import PALETTE

symbols = Z.part_symbols()
symbols["scene"] = {"svgText": veiled_day_scene(0.35)}
symbols["questionCard"] = {"svgText": card(600, 400, PALETTE["blue"], "Jocurile tale", I.games)}
symbols["question"] = lines(["Vrei să continui", "de unde ai rămas?"], 32, 330, 1.3, anchor="middle")
symbols["captionYes"] = caption("Da", 28, 200, stroke=False)
symbols["captionNo"] = caption("Nu, de la capăt", 22, 200, stroke=False)
symbols.update(button_symbols("ButtonKeep", I.verify, PALETTE["green"], radius=46))
symbols.update(button_symbols("ButtonReset", I.again, PALETTE["orange"], radius=46))
symbols["ZoboAsking"] = {"frames": 60, "children": Z.body_parts(shadow=True, arm_l=15, arm_keys_r=[
    (1, {"rotation": -150, "tween": True, "ease": "quadInOut"}), (30, {"rotation": -140, "tween": True, "ease": "quadInOut"}),
    (60, {"rotation": -150})]) + Z.face("open", "o", "raised")}

symbols["main"] = {
    "frames": 1,
    "children": [
        {"symbol": "scene"},
        {"symbol": "questionCard", "x": 100, "y": 40},
        {"symbol": "ZoboAsking", "x": 230, "y": 290, "scale": 0.62},
        {"symbol": "question", "x": 320, "y": 125},
        {"symbol": "ButtonKeep", "name": "bt_da", "x": 400, "y": 300},
        {"symbol": "ButtonReset", "name": "bt_nu", "x": 570, "y": 300},
        {"symbol": "captionYes", "x": 400, "y": 378},
        {"symbol": "captionNo", "x": 570, "y": 378},
    ],
    "scripts": {"1": "stop"},
}
print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
