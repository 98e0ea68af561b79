"""Whole pictures (the wallpapers) composed from the house's art: SVG documents nested into one.

    nest(doc, transform)      an SVG document placed inside another, its own origin at the transform
    zobo(x, y, scale, ...)    Zobo standing with his body's centre at (x, y)
    clock(x, y, R, h, m)      a clock face of radius R showing h:m
"""

import math
import re
from pathlib import Path

import tikolo_clock as C

ART = Path(__file__).resolve().parent.parent / "common" / "art" / "zobo"
_ROOT = re.compile(r"<svg\b([^>]*)>(.*)</svg>\s*$", re.S)


def _attr(attrs, name):
    m = re.search(rf'\b{name}="([^"]*)"', attrs)
    return m.group(1) if m else None


def nest(document, transform=""):
    """The document as a nested <svg> whose viewBox origin lies at the transform's origin."""
    m = _ROOT.search(document.strip())
    attrs, body = m.group(1), m.group(2)
    box = _attr(attrs, "viewBox") or f"0 0 {_attr(attrs, 'width')} {_attr(attrs, 'height')}"
    x, y, w, h = (float(v) for v in box.split())
    return (f'<g transform="{transform}"><svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{box}" '
            f'overflow="visible">{body}</svg></g>')


def _part(name):
    return (ART / f"{name}.svg").read_text(encoding="utf-8")


def zobo(x, y, scale=1.0, eyes="happy", mouth="grin", arm_l=30, arm_r=-150):
    """Zobo, bottom part first, as the mascot's poses stack him."""
    parts = [nest(_part("shadow"))]
    for (bx, by), a in (((-42, -55), -36), ((42, -55), 36)):
        parts.append(nest(_part("bell"), f"translate({bx} {by}) rotate({a})"))
    for (sx, sy), a in (((-60, 8), arm_l), ((60, 8), arm_r)):
        parts.append(nest(_part("arm"), f"translate({sx} {sy}) rotate({a})"))
    parts += [nest(_part("feet")), nest(_part("body")), nest(_part(f"eyes_{eyes}")), nest(_part(f"mouth_{mouth}"))]
    return f'<g transform="translate({x} {y}) scale({scale})">{"".join(parts)}</g>'


def clock(x, y, R, hours, minutes):
    hour_angle = (hours % 12) * 30 + minutes / 2
    minute_angle = minutes * 6
    return (f'<g transform="translate({x} {y})">' + nest(C.face(R))
            + nest(C.hour_hand(R), f"rotate({hour_angle})") + nest(C.minute_hand(R), f"rotate({minute_angle})")
            + nest(C.hub(R)) + "</g>")


def sky(w, h, top, bottom):
    return (f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect width="{w}" height="{h}" fill="url(#sky)"/>')


def cloud(x, y, s=1.0, colour="#FFFFFF", alpha=0.95):
    return (f'<g transform="translate({x} {y}) scale({s})" fill="{colour}" opacity="{alpha}">'
            '<circle cx="0" cy="0" r="40"/><circle cx="45" cy="-18" r="50"/><circle cx="95" cy="0" r="38"/>'
            '<rect x="0" y="0" width="95" height="38"/></g>')


def hills(w, h, far, near, base):
    return (f'<path d="M0 {base} C {w * 0.2} {base - 90} {w * 0.4} {base - 40} {w * 0.55} {base - 10} '
            f'C {w * 0.7} {base + 20} {w * 0.85} {base - 70} {w} {base - 40} L{w} {h} L0 {h} Z" fill="{far}"/>'
            f'<path d="M0 {base + 90} C {w * 0.25} {base + 40} {w * 0.5} {base + 80} {w * 0.7} {base + 95} '
            f'C {w * 0.85} {base + 105} {w * 0.95} {base + 80} {w} {base + 75} L{w} {h} L0 {h} Z" fill="{near}"/>')


def star(x, y, r, colour="#FFE98F"):
    pts = []
    for i in range(10):
        a = math.pi / 5 * i - math.pi / 2
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{x + rr * math.cos(a):.1f},{y + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{colour}"/>'


def document(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"{body}</svg>")
