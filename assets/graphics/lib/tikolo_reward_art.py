"""The pieces the reward pictures share: a picture document centred on (0, 0), ink outlines, highlights,
ground shadows, sound marks, and the card a reward is shown on.

A picture is drawn on a 360 × 360 box centred on (0, 0); its symbol's origin is that centre.
"""

import math

import tikolo_cards
from tikolo_style import PALETTE, doc, drop_shadow, fmt, shade

INK = PALETTE["ink"]
HALF = 180
LINE = 5  # outlines of a picture at this size
DETAIL = 3.5


def line(width=LINE):
    return f'stroke="{INK}" stroke-width="{fmt(width)}" stroke-linejoin="round" stroke-linecap="round"'


def picture(body):
    """The picture as a whole SVG document."""
    return doc(2 * HALF, 2 * HALF, body, -HALF, -HALF)


def symbol(body):
    return {"svgText": picture(body), "pivot": "center"}


def ground(cx, cy, rx, ry=14, alpha=0.22):
    """The soft ink ellipse a thing stands on."""
    return drop_shadow(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}"/>', dy=0, alpha=alpha,
                       blur=4)


def shine(cx, cy, rx, ry, rotate=0, alpha=0.35):
    """The small white highlight on the upper left of a round thing."""
    rot = f' transform="rotate({fmt(rotate)} {fmt(cx)} {fmt(cy)})"' if rotate else ""
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="#FFFFFF" '
            f'opacity="{fmt(alpha)}"{rot}/>')


def star_path(cx, cy, r, inner=0.45, points=5, rotate=0):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.pi * i / points + math.radians(rotate)
        pts.append(f"{fmt(cx + rr * math.sin(a))} {fmt(cy - rr * math.cos(a))}")
    return "M" + " L".join(pts) + " Z"


def star(cx, cy, r, fill=None, width=DETAIL, rotate=0):
    fill = fill or PALETTE["sun"]
    return f'<path d="{star_path(cx, cy, r, rotate=rotate)}" fill="{fill}" {line(width)}/>'


def sparkle(cx, cy, r, fill=None):
    """A four-pointed twinkle, as the magic's sparkles."""
    fill = fill or PALETTE["sun"]
    k = r * 0.18
    return (f'<path d="M{fmt(cx)} {fmt(cy - r)} Q{fmt(cx + k)} {fmt(cy - k)} {fmt(cx + r)} {fmt(cy)} '
            f'Q{fmt(cx + k)} {fmt(cy + k)} {fmt(cx)} {fmt(cy + r)} Q{fmt(cx - k)} {fmt(cy + k)} {fmt(cx - r)} {fmt(cy)} '
            f'Q{fmt(cx - k)} {fmt(cy - k)} {fmt(cx)} {fmt(cy - r)} Z" fill="{fill}" {line(3)}/>')


def note(cx, cy, size=1.0, fill=None, rotate=-10):
    """A bright eighth note with an ink line: the mark of a sound."""
    fill = fill or PALETTE["purple"]
    return (f'<g transform="translate({fmt(cx)} {fmt(cy)}) rotate({fmt(rotate)}) scale({fmt(size)})">'
            f'<path d="M6 12 V-26 Q10 -16 22 -12" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round" '
            f'stroke-linejoin="round"/>'
            f'<path d="M6 12 V-26 Q10 -16 22 -12" fill="none" stroke="{fill}" stroke-width="4" stroke-linecap="round" '
            f'stroke-linejoin="round"/>'
            f'<ellipse cx="-3" cy="13" rx="11" ry="8.5" transform="rotate(-20 -3 13)" fill="{fill}" {line(3)}/></g>')


def waves(cx, cy, angle=0, count=3, gap=14, r0=16, colour=None, width=5):
    """Arcs spreading from a point towards `angle` (degrees, 0 = right): a sound going out."""
    colour = colour or PALETTE["purple"]
    out = []
    for i in range(count):
        r = r0 + i * gap
        a0, a1 = math.radians(angle - 38), math.radians(angle + 38)
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        out.append(f'<path d="M{fmt(x0)} {fmt(y0)} A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x1)} {fmt(y1)}" fill="none" '
                   f'stroke="{colour}" stroke-width="{fmt(width)}" stroke-linecap="round"/>')
    return "".join(out)


def rays(r=200, count=16, colour=None, alpha=0.55):
    """A soft sunburst behind the reward: wedges that fade towards their ends."""
    colour = colour or PALETTE["sun_glow"]
    defs = (f'<radialGradient id="burst" cx="0" cy="0" r="{r}" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="{colour}" stop-opacity="{fmt(alpha)}"/>'
            f'<stop offset="0.7" stop-color="{colour}" stop-opacity="{fmt(alpha * 0.6)}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')
    wedges = []
    half = math.pi / count / 2
    for i in range(count):
        a = 2 * math.pi * i / count
        x0, y0 = r * math.cos(a - half), r * math.sin(a - half)
        x1, y1 = r * math.cos(a + half), r * math.sin(a + half)
        wedges.append(f"M0 0 L{fmt(x0)} {fmt(y0)} L{fmt(x1)} {fmt(y1)} Z")
    body = f'<path d="{" ".join(wedges)}" fill="url(#burst)"/>'
    return doc(2 * r, 2 * r, body, -r, -r, defs)


def card(title, colour, icon, width=560, height=500):
    """The card a reward lies on: cream, a coloured title band with the reward's name."""
    return tikolo_cards.card(width, height, colour, title, icon, header=80)


__all__ = ["INK", "LINE", "DETAIL", "PALETTE", "shade", "fmt", "line", "picture", "symbol", "ground", "shine",
           "star", "star_path", "sparkle", "note", "waves", "rays", "card"]
