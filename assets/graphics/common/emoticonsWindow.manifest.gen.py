"""The emoticon window (the optional how-do-you-feel sequences): a card, Zobo ("zobo": 1 talking, 2
waiting), four emoticon buttons "bt1"-"bt4" (happy, sad, surprised, cross; frames 1 out, 2 over,
3 pressed) and the magic effect "magie" (frame 1 empty; played from frame 2)."""

import json

import tikolo_zobo as Z
from tikolo_style import PALETTE, doc, drop_shadow, fmt

INK = PALETTE["ink"]
R = 44


def features(kind):
    eyes = {
        "happy": f'<path d="M-17 -6 Q-11 -15 -5 -6 M5 -6 Q11 -15 17 -6" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>',
        "surprised": f'<ellipse cx="-11" cy="-8" rx="5" ry="7" fill="{INK}"/><ellipse cx="11" cy="-8" rx="5" ry="7" fill="{INK}"/>',
    }.get(kind, f'<ellipse cx="-11" cy="-7" rx="4.5" ry="6" fill="{INK}"/><ellipse cx="11" cy="-7" rx="4.5" ry="6" fill="{INK}"/>')
    mouth = {
        "happy": f'<path d="M-16 6 Q0 26 16 6 Z" fill="{PALETTE["mouth"]}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>',
        "sad": f'<path d="M-13 18 Q0 6 13 18" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>',
        "surprised": f'<ellipse cy="14" rx="7" ry="9" fill="{PALETTE["mouth"]}" stroke="{INK}" stroke-width="3.5"/>',
        "cross": f'<path d="M-12 15 Q0 9 12 15" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>',
    }[kind]
    extra = {
        "sad": f'<path d="M15 2 Q18 8 15 11 Q12 8 15 2 Z" fill="{PALETTE["blue"]}"/>',
        "cross": f'<path d="M-18 -18 L-5 -13 M18 -18 L5 -13" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>',
    }.get(kind, "")
    cheeks = f'<ellipse cx="-20" cy="5" rx="5" ry="3.5" fill="{PALETTE["cheek"]}" opacity="0.7"/><ellipse cx="20" cy="5" rx="5" ry="3.5" fill="{PALETTE["cheek"]}" opacity="0.7"/>'
    return eyes + mouth + extra + (cheeks if kind in ("happy", "surprised") else "")


COLOURS = {"happy": PALETTE["sun"], "sad": "#8FC9F5", "surprised": "#FFB36B", "cross": "#FF8A8A"}


def emoticon(kind, state):
    box = R * 2 + 16
    cy = {"out": 0, "over": -1, "down": 1.5}[state]
    body = drop_shadow(f'<circle r="{R}"/>', dy={"out": 4, "over": 5, "down": 2}[state], alpha=0.28)
    if state == "over":
        body += f'<circle cy="{cy}" r="{R + 3.5}" fill="none" stroke="{PALETTE["sun"]}" stroke-width="6"/>'
    body += f'<circle cy="{cy}" r="{R}" fill="{PALETTE["paper"]}"/>'
    k = 1.04 if state == "over" else (0.97 if state == "down" else 1)
    body += (
        f'<g transform="translate(0 {cy}) scale({k})"><circle r="{R - 7}" fill="{COLOURS[kind]}" stroke="{INK}" '
        f'stroke-width="3.5"/>{features(kind)}</g>'
    )
    return doc(box, box, body, -box / 2, -box / 2)


symbols, zobo = Z.talking_and_waiting()
symbols["card"] = {"svg": "emoticonsWindow/card.svg"}
symbols["dimmer"] = {"draw": [{"rect": [0, 0, 800, 600], "fill": INK, "alpha": 0.45}]}
KINDS = ["happy", "sad", "surprised", "cross"]
for i, kind in enumerate(KINDS):
    for st in ("out", "over", "down"):
        symbols[f"emo_{kind}_{st}"] = {"svgText": emoticon(kind, st), "pivot": "center"}
    symbols[f"Emoticon_{kind}"] = {"sequence": [f"emo_{kind}_{s}" for s in ("out", "over", "down")], "scripts": {"1": "stop"}}
# The magic's sparkles are bright colours in an ink line: plain yellow ones vanish on the cream card.
SPARKLE_COLOURS = ["pink", "blue", "sun", "green", "purple", "orange", "lagoon", "red"]
for c in SPARKLE_COLOURS:
    symbols[f"sparkle_{c}"] = {"svgText": (
        '<svg xmlns="http://www.w3.org/2000/svg" width="44" height="44" viewBox="-22 -22 44 44">'
        f'<path d="M0 -18 Q3 -3 18 0 Q3 3 0 18 Q-3 3 -18 0 Q-3 -3 0 -18 Z" fill="{PALETTE[c]}" '
        f'stroke="{PALETTE["ink"]}" stroke-width="3" stroke-linejoin="round"/>'
        '<circle cx="-3" cy="-3" r="2.5" fill="#FFFFFF" opacity="0.8"/></svg>'), "pivot": "center"}
magic = []
for n in range(8):
    import math
    a = math.radians(n * 45)
    # Fully seen for most of the flight; it fades only at the end.
    magic.append({"symbol": f"sparkle_{SPARKLE_COLOURS[n]}", "frames": "2-24", "keys": [
        {"frame": 2, "x": 0, "y": 0, "scale": 0.3, "alpha": 1, "rotation": 0, "tween": True, "ease": "cubicOut"},
        {"frame": 16, "x": round(58 * math.sin(a), 1), "y": round(-58 * math.cos(a), 1), "scale": 1.05, "alpha": 1, "rotation": 60, "tween": True},
        {"frame": 24, "x": round(70 * math.sin(a), 1), "y": round(-70 * math.cos(a), 1), "scale": 1.2, "alpha": 0, "rotation": 90}]})
symbols["Magic"] = {"frames": 24, "children": magic, "scripts": {"1": "stop", "24": {"gotoAndStop": 1}}}

XS = [190, 330, 470, 610]
children = [{"symbol": "dimmer"}, {"symbol": "card", "x": 110, "y": 70}]
children += [{"symbol": f"Emoticon_{k}", "name": f"bt{i + 1}", "x": XS[i], "y": 380} for i, k in enumerate(KINDS)]
children += [{"symbol": zobo, "name": "zobo", "x": 400, "y": 200, "scale": 0.7}]
children += [{"symbol": "Magic", "name": "magie", "x": 400, "y": 250}]
symbols["main"] = {"children": children}
print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
