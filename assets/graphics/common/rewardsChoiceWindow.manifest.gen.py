"""The reward-type choice (the optional end-of-level sequence): a card, Zobo ("zobo": 1 talking,
2 waiting) and three big buttons: "bt_reward_1" a thing (gift), "bt_reward_2" a sound (note),
"bt_reward_3" an animation (play)."""

import json

import tikolo_icons as I
import tikolo_zobo as Z
from tikolo_buttons import button_symbols
from tikolo_style import PALETTE

symbols, zobo = Z.talking_and_waiting()
symbols["card"] = {"svg": "emoticonsWindow/card.svg"}
symbols["dimmer"] = {"draw": [{"rect": [0, 0, 800, 600], "fill": PALETTE["ink"], "alpha": 0.45}]}
choices = [(I.gift, "pink"), (I.note, "purple"), (I.play, "green")]
children = [{"symbol": "dimmer"}, {"symbol": "card", "x": 110, "y": 70},
            {"symbol": zobo, "name": "zobo", "x": 400, "y": 200, "scale": 0.7}]
for i, (icon, colour) in enumerate(choices):
    name = f"RewardType{i + 1}"
    symbols.update(button_symbols(name, icon, PALETTE[colour], radius=50))
    children.append({"symbol": name, "name": f"bt_reward_{i + 1}", "x": 230 + 170 * i, "y": 380})
symbols["main"] = {"children": children}
print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
