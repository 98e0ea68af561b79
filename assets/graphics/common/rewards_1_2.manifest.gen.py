"""The object or sound reward (the optional end-of-level sequence). Root frame 1 shows object rewards,
frame 2 sound rewards; on each, Zobo ("zobo": 1 talking, 2 waiting) and "recompensa", a clip of ten
stopped frames, one reward each, drawn big on a card whose title band names it. The dimmer covers the
stage so that a tap anywhere lands on the window."""

import json

import tikolo_icons as I
import tikolo_zobo as Z
from tikolo_reward_art import card, rays, symbol
from tikolo_reward_objects import OBJECTS
from tikolo_reward_sound_pictures import SOUNDS
from tikolo_style import PALETTE

CARD_X, CARD_Y = 40, 40
# The picture's centre on the card: the middle of the area under the title band.
PICTURE_X, PICTURE_Y = CARD_X + 280, CARD_Y + 80 + 210

symbols, zobo = Z.talking_and_waiting()
symbols["dimmer"] = {"draw": [{"rect": [0, 0, 800, 600], "fill": PALETTE["ink"], "alpha": 0.45}]}
symbols["burst"] = {"svgText": rays(200), "pivot": "center"}


def rewards(kind, entries, colour, icon):
    children = []
    for n, (title, draw) in enumerate(entries, 1):
        symbols[f"{kind}Card{n}"] = {"svgText": card(title, colour, icon)}
        symbols[f"{kind}Picture{n}"] = symbol(draw())
        children += [{"symbol": f"{kind}Card{n}", "frames": n, "x": CARD_X, "y": CARD_Y},
                     {"symbol": "burst", "frames": n, "x": PICTURE_X, "y": PICTURE_Y},
                     {"symbol": f"{kind}Picture{n}", "frames": n, "x": PICTURE_X, "y": PICTURE_Y}]
    symbols[f"{kind}Rewards"] = {"frames": len(entries), "children": children,
                                 "scripts": {f"1-{len(entries)}": "stop"}}


rewards("Object", OBJECTS, PALETTE["pink"], I.gift)
rewards("Sound", SOUNDS, PALETTE["purple"], I.note)

symbols["main"] = {
    "frames": 2,
    "children": [
        {"symbol": "dimmer"},
        {"symbol": "ObjectRewards", "name": "recompensa", "frames": 1},
        {"symbol": "SoundRewards", "name": "recompensa", "frames": 2},
        {"symbol": zobo, "name": "zobo", "x": 690, "y": 430, "scale": 0.72},
    ],
    "scripts": {"1": "stop", "2": "stop"},
}
print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
