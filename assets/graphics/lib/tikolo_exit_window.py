"""The exit screens' window: frame 1 asks whether to leave ("cancelButton" stays, "confirmButton" leaves),
frame 2 says goodbye with Zobo waving and the button that closes the game ("exitButton")."""

import tikolo_icons as I
import tikolo_zobo as Z
from tikolo_buttons import button_symbols
from tikolo_cards import caption, card, veiled_day_scene
from tikolo_style import PALETTE


def exit_window():
    symbols = Z.part_symbols()
    symbols["scene"] = {"svgText": veiled_day_scene(0.35)}
    symbols["questionCard"] = {"svgText": card(600, 400, PALETTE["red"], "Ieșire", I.exit_)}
    symbols["farewellCard"] = {"svgText": card(600, 400, PALETTE["orange"], "La revedere!", I.home)}
    symbols["question"] = caption("Chiar vrei să ieși din joc?", 34, 600, stroke=False)
    symbols["waitText"] = caption("Te aștept să ne jucăm din nou!", 28, 600, stroke=False)
    for name, content in (("captionYes", "Da"), ("captionNo", "Nu"), ("captionExit", "Ieșire")):
        symbols[name] = caption(content, 28, 200, stroke=False)
    symbols.update(button_symbols("ButtonConfirm", I.exit_, PALETTE["red"], radius=46))
    symbols.update(button_symbols("ButtonCancel", I.play, PALETTE["green"], radius=46))
    symbols.update(button_symbols("ButtonExit", I.exit_, PALETTE["red"], radius=50))

    # Zobo wonders on the question page and waves on the farewell page.
    symbols["ZoboAsking"] = {"frames": 60, "children": Z.body_parts(shadow=True, arm_l=15, arm_keys_r=[
        (1, {"rotation": -150, "tween": True, "ease": "quadInOut"}), (30, {"rotation": -140, "tween": True, "ease": "quadInOut"}),
        (60, {"rotation": -150})]) + Z.face("open", "o", "raised")}
    wave = [(1, {"rotation": -150, "tween": True, "ease": "quadInOut"}), (8, {"rotation": -115, "tween": True, "ease": "quadInOut"}),
            (16, {"rotation": -150, "tween": True, "ease": "quadInOut"}), (24, {"rotation": -115, "tween": True, "ease": "quadInOut"}),
            (32, {"rotation": -150})]
    symbols["ZoboWaving"] = {"frames": 32, "children": Z.body_parts(shadow=True, arm_keys_r=wave) + Z.face("happy", "grin")}

    left, top = 100, 40
    symbols["main"] = {
        "frames": 2,
        "children": [
            {"symbol": "scene"},
            {"symbol": "questionCard", "frames": 1, "x": left, "y": top},
            {"symbol": "farewellCard", "frames": 2, "x": left, "y": top},
            {"symbol": "ZoboAsking", "frames": 1, "x": 230, "y": 290, "scale": 0.62},
            {"symbol": "ZoboWaving", "frames": 2, "x": 230, "y": 290, "scale": 0.62},
            {"symbol": "question", "frames": 1, "x": 400, "y": 150},
            {"symbol": "ButtonConfirm", "name": "confirmButton", "frames": 1, "x": 400, "y": 300},
            {"symbol": "ButtonCancel", "name": "cancelButton", "frames": 1, "x": 560, "y": 300},
            {"symbol": "captionYes", "frames": 1, "x": 400, "y": 378},
            {"symbol": "captionNo", "frames": 1, "x": 560, "y": 378},
            {"symbol": "waitText", "frames": 2, "x": 400, "y": 150},
            {"symbol": "ButtonExit", "name": "exitButton", "frames": 2, "x": 480, "y": 300},
            {"symbol": "captionExit", "frames": 2, "x": 480, "y": 384},
        ],
        "scripts": {"1": "stop", "2": "stop"},
    }
    return {"width": 800, "height": 600, "root": "main", "symbols": symbols}
