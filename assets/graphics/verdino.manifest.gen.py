"""The information pages about caring for nature: five pages (frames 1 to 5) and a closing frame 6 that
is never shown. Each page is a card with a picture and its sentence; Zobo ("zobo", his state frames)
reads them from beside the card."""

import json

from tikolo_cards import card, lines
from tikolo_style import PALETTE, doc, drop_shadow
from tikolo_zobo_states import state_clip

INK = PALETTE["ink"]
P = PALETTE
symbols = state_clip("ZoboInfo")
symbols["scene"] = {"svg": "/common/art/scene/day.svg"}


def leaf_icon(hole):
    return ('<path d="M-16 16 Q-18 -14 18 -18 Q16 14 -16 16 Z" fill="#FFFFFF"/>'
            f'<path d="M-12 12 Q0 0 10 -10" fill="none" stroke="{hole}" stroke-width="3" stroke-linecap="round"/>')


def picture(body):
    """A round cream plate with a soft shadow and the page's drawing, 200 points across."""
    plate = (drop_shadow('<circle r="96"/>', dy=5, alpha=0.25)
             + f'<circle r="96" fill="#FFFFFF" stroke="{INK}" stroke-width="4"/>'
             + f'<circle r="84" fill="{P["mist"]}"/>')
    return {"svgText": doc(230, 230, plate + body, -115, -115), "pivot": "center"}


line = f'stroke="{INK}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'
EARTH = (f'<circle r="58" fill="{P["blue"]}" {line}/>'
         f'<path d="M-40 -30 Q-20 -44 -6 -30 Q4 -18 -10 -8 Q-24 4 -36 -6 Q-48 -16 -40 -30 Z" fill="{P["grass"]}"/>'
         f'<path d="M10 6 Q30 -4 44 12 Q50 30 30 40 Q14 46 8 30 Q2 16 10 6 Z" fill="{P["grass"]}"/>'
         f'<path d="M20 -44 Q34 -40 40 -28 Q28 -26 20 -44 Z" fill="{P["grass"]}"/>'
         f'<circle r="58" fill="none" {line}/>'
         f'<g transform="translate(46 -52) rotate(20)"><path d="M0 26 Q-24 0 0 -26 Q24 0 0 26 Z" fill="{P["green"]}" {line}/>'
         f'<path d="M0 20 V-16" stroke="{INK}" stroke-width="3" stroke-linecap="round"/></g>')
TAP = (f'<path d="M-60 -34 H8 Q28 -34 28 -14 V-2 H6 V-14 H-60 Z" fill="{P["mist"]}" {line}/>'
       f'<rect x="-66" y="-46" width="14" height="40" rx="4" fill="{P["ink_soft"]}" {line}/>'
       f'<rect x="-24" y="-54" width="16" height="20" rx="4" fill="{P["red"]}" {line}/>'
       f'<rect x="-36" y="-62" width="40" height="12" rx="6" fill="{P["red"]}" {line}/>'
       f'<path d="M17 10 Q30 30 17 40 Q4 30 17 10 Z" fill="{P["blue"]}" {line}/>'
       f'<path d="M-30 58 Q0 66 40 58" fill="none" stroke="{P["blue"]}" stroke-width="5" stroke-linecap="round"/>'
       f'<path d="M40 -60 L52 -72 M40 -60 L58 -58" stroke="{P["red"]}" stroke-width="5" stroke-linecap="round"/>')
BULB = (f'<circle cy="-18" r="42" fill="{P["sun"]}" {line}/>'
        f'<path d="M-20 16 Q-20 6 -26 -2 M20 16 Q20 6 26 -2" fill="none" {line}/>'
        f'<rect x="-22" y="16" width="44" height="30" rx="8" fill="{P["ink_soft"]}" {line}/>'
        f'<path d="M-22 26 H22 M-22 36 H22" stroke="{INK}" stroke-width="3"/>'
        f'<path d="M-10 -14 Q0 -30 10 -14" fill="none" stroke="{P["bell_dark"]}" stroke-width="4" stroke-linecap="round"/>'
        f'<circle cx="-16" cy="-34" r="9" fill="#FFFFFF" opacity="0.5"/>'
        f'<g stroke="{P["bell_dark"]}" stroke-width="5" stroke-linecap="round"><path d="M-62 -18 H-74"/><path d="M62 -18 H74"/>'
        f'<path d="M-46 -60 L-54 -68"/><path d="M46 -60 L54 -68"/></g>')
BIN = (f'<path d="M-38 -30 L-30 56 Q-29 62 -22 62 H22 Q29 62 30 56 L38 -30 Z" fill="{P["green"]}" {line}/>'
       f'<rect x="-46" y="-46" width="92" height="16" rx="6" fill="{P["grass_dark"]}" {line}/>'
       f'<rect x="-12" y="-58" width="24" height="12" rx="4" fill="{P["grass_dark"]}" {line}/>'
       f'<g transform="translate(0 16)" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round">'
       f'<path d="M-14 10 L-2 -12"/><path d="M4 -12 L16 10"/><path d="M10 16 H-10"/></g>'
       f'<g transform="translate(58 -52) rotate(-18)"><rect x="-14" y="-18" width="28" height="36" rx="3" fill="#FFFFFF" {line}/>'
       f'<path d="M-7 -6 H7 M-7 3 H7" stroke="{P["ink_soft"]}" stroke-width="3"/></g>')
TREE = (f'<rect x="-10" y="0" width="20" height="62" rx="5" fill="{P["cocoa"]}" {line}/>'
        f'<circle cx="-26" cy="-14" r="30" fill="{P["grass"]}" {line}/>'
        f'<circle cx="26" cy="-14" r="30" fill="{P["grass"]}" {line}/>'
        f'<circle cy="-42" r="36" fill="{P["grass"]}" {line}/>'
        f'<path d="M-50 -14 Q-26 6 0 -6 Q26 6 50 -14" fill="{P["grass"]}" stroke="none"/>'
        f'<circle cx="-18" cy="-48" r="6" fill="{P["red"]}" {line}/><circle cx="20" cy="-24" r="6" fill="{P["red"]}" {line}/>'
        f'<path d="M-60 62 H60" stroke="{P["grass_dark"]}" stroke-width="6" stroke-linecap="round"/>')

# page: (picture, lines); the narration "d_eco_<page>.mp3" says the same.
PAGES = [
    (EARTH, ["Bună! Hai să", "vedem cum avem", "grijă de natură."]),
    (TAP, ["Când te speli", "pe dinți, închide", "robinetul. Apa", "este prețioasă."]),
    (BULB, ["Când ieși din", "cameră, stinge", "lumina."]),
    (BIN, ["Aruncă hârtiile", "și ambalajele", "la coș, nu pe jos."]),
    (TREE, ["Udă florile și", "ai grijă de copaci.", "Ei ne dau", "aer curat."]),
]
CARD_W, CARD_H = 560, 400
symbols["pageCard"] = {"svgText": card(CARD_W, CARD_H, P["green"], "Natura", leaf_icon)}
kids = [{"symbol": "scene"}, {"symbol": "pageCard", "frames": "1-5", "x": 40, "y": 40}]
for n, (body, text_lines) in enumerate(PAGES, 1):
    symbols[f"picture{n}"] = picture(body)
    symbols[f"text{n}"] = lines(text_lines, 30, 380, leading=1.3)
    symbols[f"pageNumber{n}"] = lines([f"{n} / {len(PAGES)}"], 22, 100, colour=P["ink_soft"])
    kids += [{"symbol": f"picture{n}", "frames": n, "x": 170, "y": 270},
             {"symbol": f"text{n}", "frames": n, "x": 300, "y": 140},
             {"symbol": f"pageNumber{n}", "frames": n, "x": 520, "y": 390}]
kids.append({"symbol": "ZoboInfoStates", "name": "zobo", "x": 700, "y": 408, "scale": 0.72})
symbols["main"] = {"frames": len(PAGES) + 1, "children": kids,
                   "scripts": {str(f): "stop" for f in range(1, len(PAGES) + 2)}}
print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
