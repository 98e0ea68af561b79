"""The window of a web page screen: the page lies over the white area (margins 5 / 5 / 5 / 12 per cent),
the menu bar's back button below it."""

import json

import tikolo_web as W

symbols = {
    "scenery": {"svgText": W.scenery()},
    "frame": {"svgText": W.page_frame(5, 5, 5, 12)},
    "main": {"children": [{"symbol": "scenery"}, {"symbol": "frame"}]},
}
print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
