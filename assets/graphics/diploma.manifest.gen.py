"""The diploma: a framed certificate ("printContainer") with the child's name on its line ("nume") and one
golden coin per domain ("banutzi_<d>", each showing the pictogram of the domain's activity) with its count
under it ("contor_banutzi_<d>"). Zobo, the module's mascot, stands at its lower left."""

import json

import tikolo_activity_icons as A
from tikolo_style import FONT, PALETTE, doc, fmt, shade

INK, GOLD, GOLD_DARK = PALETTE["ink"], PALETTE["bell"], PALETTE["bell_dark"]
# Domains 1 to 5, in the order of the level table: practice, alarm clocks, test, story, live clock.
DOMAIN_ICONS = [A.practice_five, A.alarm_whole, A.test, A.story, A.alarm_bell]
W, H = 700, 500


def certificate():
    border = (f'<rect x="4" y="4" width="{W - 8}" height="{H - 8}" rx="26" fill="{PALETTE["cream"]}" '
              f'stroke="{INK}" stroke-width="4"/>'
              f'<rect x="20" y="20" width="{W - 40}" height="{H - 40}" rx="16" fill="none" '
              f'stroke="{GOLD_DARK}" stroke-width="3" stroke-dasharray="2 8" stroke-linecap="round"/>')
    ribbon = (f'<path d="M150 40 H550 L530 70 L550 100 H150 L170 70 Z" fill="{PALETTE["pink"]}" '
              f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
              f'<text x="350" y="84" font-family="{FONT}" font-size="40" font-weight="bold" '
              f'text-anchor="middle" fill="#FFFFFF">Diplomă</text>')
    words = (f'<text x="350" y="140" font-family="{FONT}" font-size="24" text-anchor="middle" '
             f'fill="{INK}">Această diplomă este pentru</text>'
             f'<path d="M150 205 H550" stroke="{PALETTE["ink_soft"]}" stroke-width="2.5" stroke-linecap="round"/>'
             f'<text x="350" y="250" font-family="{FONT}" font-size="24" text-anchor="middle" '
             f'fill="{INK}">care a învățat ceasul cu Zobo!</text>')
    stars = "".join(
        f'<path transform="translate({x} {y})" d="M0 -12 L3.5 -4 L12 -3.5 L5.5 2.5 L7.5 11 L0 6.5 L-7.5 11 '
        f'L-5.5 2.5 L-12 -3.5 L-3.5 -4 Z" fill="{GOLD}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
        for x, y in ((95, 70), (605, 70)))
    return doc(W, H, border + ribbon + words + stars)


def coin(icon):
    r = 34
    body = (f'<circle r="{r}" fill="{GOLD_DARK}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cy="-2" r="{r - 5}" fill="{GOLD}"/>'
            f'<circle cy="-2" r="{r - 10}" fill="none" stroke="{shade(GOLD, 0.85)}" stroke-width="2"/>'
            f'<g transform="translate(0 -2) scale(0.62)">{icon(GOLD)}</g>'
            f'<ellipse cx="-10" cy="-20" rx="10" ry="5" fill="#FFFFFF" opacity="0.35"/>')
    return {"svgText": doc(2 * r + 4, 2 * r + 4, body, -r - 2, -r - 2), "pivot": "center"}


pill = (f'<rect x="-28" y="-17" width="56" height="34" rx="17" fill="#FFFFFF" stroke="{INK}" stroke-width="2.5"/>')
symbols = {
    "scene": {"svg": "/common/art/scene/day.svg"},
    "certificate": {"svgText": certificate()},
    "counterPill": {"svgText": doc(60, 38, pill, -30, -19), "pivot": "center"},
    "nameField": {"text": {"width": 480, "height": 46, "fontSize": 30, "color": INK, "align": "center",
                           "bold": True, "text": ""}},
    "counterField": {"text": {"width": 56, "height": 34, "fontSize": 22, "color": INK, "align": "center",
                              "bold": True, "text": "0"}},
}
children = [{"symbol": "certificate"},
            {"symbol": "nameField", "name": "nume", "x": 110, "y": 160}]
for d, icon in enumerate(DOMAIN_ICONS, start=1):
    symbols[f"coin{d}"] = coin(icon)
    x = 285 + (d - 1) * 84
    children += [{"symbol": f"coin{d}", "name": f"banutzi_{d}", "x": x, "y": 330},
                 {"symbol": "counterPill", "x": x, "y": 398},
                 {"symbol": "counterField", "name": f"contor_banutzi_{d}", "x": x - 28, "y": 384}]
symbols["Diploma"] = {"children": children}
symbols["main"] = {
    "frames": 1,
    "children": [{"symbol": "scene"}, {"symbol": "Diploma", "name": "printContainer", "x": 50, "y": 20}],
    "scripts": {"1": "stop"},
}
print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
