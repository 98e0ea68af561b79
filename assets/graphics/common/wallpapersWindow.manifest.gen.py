"""The wallpapers screen: the four pictures as big thumbnails (frame 1 not chosen, 2 chosen with a
sunny frame), the green button that puts the chosen one on the desktop and the red one that leaves."""

import json

import tikolo_icons as I
import tikolo_picture as P
import tikolo_wallpapers as WP
import tikolo_web as W
from tikolo_buttons import button_symbols
from tikolo_style import PALETTE, doc, drop_shadow

TW, TH = 240, 180


def thumbnail(n, chosen):
    ring = PALETTE["sun"] if chosen else PALETTE["ink"]
    frame = f'<rect x="6" y="6" width="{TW}" height="{TH}" rx="16"/>'
    body = (drop_shadow(frame, dy=4)
            + f'<clipPath id="c{n}"><rect x="6" y="6" width="{TW}" height="{TH}" rx="16"/></clipPath>'
            + f'<g clip-path="url(#c{n})">' + P.nest(WP.WALLPAPERS[n - 1](), f"translate(6 6) scale({TW / 1600})")
            + "</g>"
            + frame.replace("/>", f' fill="none" stroke="{ring}" stroke-width="{9 if chosen else 3}"/>'))
    return doc(TW + 12, TH + 12, body)


symbols = {"scenery": {"svgText": W.scenery()},
           "caption": {"svgText": W.title("Alege o poză pentru calculator", 0, 0, 26)}}
symbols.update(button_symbols("OkButton", I.verify, PALETTE["green"], 46))
symbols.update(button_symbols("CancelButton", I.exit_, PALETTE["red"], 40))
children = [{"symbol": "scenery"}, {"symbol": "caption", "x": 190, "y": 22}]
for n in range(1, 5):
    symbols[f"thumb{n}_out"] = {"svgText": thumbnail(n, False)}
    symbols[f"thumb{n}_chosen"] = {"svgText": thumbnail(n, True)}
    symbols[f"Wallpaper{n}"] = {"frames": 2, "sequence": [f"thumb{n}_out", f"thumb{n}_chosen"], "scripts": {"1": "stop"}}
    col, row = (n - 1) % 2, (n - 1) // 2
    children.append({"symbol": f"Wallpaper{n}", "name": f"wallpaper_{n}", "x": 90 + col * 270, "y": 90 + row * 205})
children += [{"symbol": "OkButton", "name": "bt_ok", "x": 700, "y": 210},
             {"symbol": "CancelButton", "name": "bt_cancel", "x": 700, "y": 330}]
symbols["main"] = {"children": children}
print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
