"""The house palette and the few SVG building blocks every generator shares.

docs/style-guide.md explains the choices; the values here are the single source for generated art.
Hand-drawn SVGs use the same hex values.
"""

import hashlib
import math
import re
from statistics import NormalDist

FONT = "Andika, DejaVu Sans, sans-serif"

PALETTE = {
    # neutrals
    "ink": "#2B3A55",  # outlines, text on light ground, pictogram shadows
    "ink_soft": "#5A6A85",  # secondary lines, minute ticks
    "paper": "#FFFFFF",
    "cream": "#FFF8E7",  # clock faces, panels, Zobo's face
    "cream_dark": "#F3E6C4",  # panel rims, face rims
    "mist": "#E9F1FA",  # empty sockets, unlit dots
    # scenery
    "sky_top": "#6EC6F5",
    "sky_bottom": "#CDEFFF",
    "cloud": "#FFFFFF",
    "hill_far": "#BFE59A",
    "hill": "#95D36A",
    "grass": "#74C54B",
    "grass_dark": "#56A93A",
    "sun": "#FFD23F",
    "sun_glow": "#FFE98F",
    "night_top": "#1D2B5C",
    "night_bottom": "#3C4F8F",
    # button colours (one per menu action)
    "orange": "#FF9F1C",  # home
    "indigo": "#5B6CF0",  # back
    "blue": "#2FA4F0",  # help
    "purple": "#9B5DE5",  # about
    "green": "#43B95A",  # verify, right answers
    "pink": "#F15BB5",  # replay the task
    "cocoa": "#B5835A",  # print
    "red": "#EF5058",  # exit, wrong answers
    "lagoon": "#1FA5B8",  # volume
    # Zobo
    "zobo": "#2EC4B6",
    "zobo_dark": "#1E9C90",
    "zobo_light": "#7FE0D6",
    "bell": "#FFC93C",
    "bell_dark": "#E0A21B",
    "cheek": "#FF8FAB",
    "mouth": "#8C2F39",
    "tongue": "#FF7A8A",
    "shoe": "#FF9F1C",
    # the framework's contrast backdrop behind the end options
    "backdrop": "#3366CC",
}

# Line weights at authored size (stage points).
LINE_CHARACTER = 4  # outlines of Zobo and props
LINE_DETAIL = 2.5  # inner details: brows, mouth lines
LINE_CLOCK_RIM = 6  # the rim of a clock face


def shade(hex_colour, factor):
    """The colour mixed towards black (factor < 1) or towards white (factor > 1)."""
    h = hex_colour.lstrip("#")
    rgb = [int(h[i : i + 2], 16) for i in (0, 2, 4)]
    if factor <= 1:
        out = [round(c * factor) for c in rgb]
    else:
        t = min(factor - 1, 1)
        out = [round(c + (255 - c) * t) for c in rgb]
    return "#%02X%02X%02X" % tuple(out)


def doc(width, height, body, min_x=0, min_y=0, defs=""):
    """A complete SVG document of width × height px whose user space starts at (min_x, min_y)."""
    d = f"<defs>{defs}</defs>" if defs else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(width)}" height="{fmt(height)}" '
        f'viewBox="{fmt(min_x)} {fmt(min_y)} {fmt(width)} {fmt(height)}">{d}{body}</svg>'
    )


def fmt(v):
    """Numbers written short and stable (no 1.0000000002)."""
    r = round(float(v), 2)
    return str(int(r)) if r == int(r) else str(r)


# A soft shadow is drawn without a blur filter or group opacity: librsvg renders both through layers
# and a pool of threads, 8-23 ms for one small button against well under 1 ms for plain shapes.
SHADOW_COPIES = 8  # nested copies of a rect, an ellipse or a line: steps under 4 % ink, too fine to see
SHADOW_SPREAD = 12  # shifted copies of any other shape
_GAUSS = NormalDist()
_ELEMENT = re.compile(r'<(\w+)((?:\s+[\w:-]+="[^"]*")*)\s*/>')
_ATTR = re.compile(r'([\w:-]+)="([^"]*)"')
_PAINT = ("fill", "stroke", "opacity", "fill-opacity", "stroke-opacity", "filter")


def drop_shadow(shape_svg, dy=4, alpha=0.22, fid="soft", blur=2.5):
    """An ink shadow of a shape, moved down and softened as a Gaussian blur of `blur` would.

    A circle becomes a radial gradient; a rect, an ellipse or a stroke-only shape nested faint copies
    growing from one and a half blurs inside its edge to as far outside; anything else faint copies
    shifted around it.
    """
    elements = _elements(shape_svg)
    if elements and len(elements) == 1 and "transform" not in elements[0][1]:
        tag, attrs = elements[0]
        try:
            if attrs.get("fill") == "none":
                return _grown_strokes(tag, attrs, dy, alpha, blur)
            if tag == "circle":
                return _disc_shadow(attrs, dy, alpha, blur, fid)
            if tag in ("rect", "ellipse"):
                return _grown_copies(tag, attrs, dy, alpha, blur)
        except ValueError:
            pass  # a length with units: the shifted copies need no numbers
    return _shifted_copies(shape_svg, elements, dy, alpha, blur)


def _elements(shape_svg):
    """[(tag, attributes)] of a run of empty elements, or None when the markup is anything else."""
    found = list(_ELEMENT.finditer(shape_svg))
    if "".join(m.group(0) for m in found) != re.sub(r">\s+<", "><", shape_svg.strip()):
        return None
    return [(m.group(1), dict(_ATTR.findall(m.group(2)))) for m in found]


def _num(attrs, name, default=0.0):
    return float(attrs.get(name, default))


def _levels(alpha, blur):
    """(offset from the edge, opacity) of the nested copies, outermost first: each adds an equal share
    of the shadow's darkness where a blurred edge reaches that share."""
    levels, covered = [], 0.0
    for k in range(1, SHADOW_COPIES + 1):
        target = alpha * k / SHADOW_COPIES
        levels.append((-blur * _GAUSS.inv_cdf((k - 0.5) / SHADOW_COPIES), 1 - (1 - target) / (1 - covered)))
        covered = target
    return levels


def _disc_shadow(attrs, dy, alpha, blur, fid):
    cx, cy, r = _num(attrs, "cx"), _num(attrs, "cy") + dy, _num(attrs, "r")
    outer = r + 2.5 * blur
    stops = ""
    for i in range(11):
        offset = (i / 2 - 2.5) * blur
        if r + offset >= 0:
            opacity = alpha * (1 - _GAUSS.cdf(offset / blur)) if i < 10 else 0
            stops += (f'<stop offset="{fmt((r + offset) / outer)}" stop-color="{PALETTE["ink"]}" '
                      f'stop-opacity="{round(opacity, 4)}"/>')
    gradient = (f'gradientUnits="userSpaceOnUse" cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(outer)}">{stops}')
    # Named by its content: two equal shadows in one document share a name and a look.
    gid = f"{fid}-{hashlib.sha1(gradient.encode()).hexdigest()[:8]}"
    return (f'<radialGradient id="{gid}" {gradient}</radialGradient>'
            f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(outer)}" fill="url(#{gid})"/>')


def _grown_copies(tag, attrs, dy, alpha, blur):
    copies = ""
    for grow, opacity in _levels(alpha, blur):
        if tag == "ellipse":
            rx, ry = _num(attrs, "rx") + grow, _num(attrs, "ry") + grow
            if rx <= 0 or ry <= 0:
                continue
            shape = (f'<ellipse cx="{fmt(_num(attrs, "cx"))}" cy="{fmt(_num(attrs, "cy") + dy)}" '
                     f'rx="{fmt(rx)}" ry="{fmt(ry)}"')
        else:
            w, h = _num(attrs, "width") + 2 * grow, _num(attrs, "height") + 2 * grow
            if w <= 0 or h <= 0:
                continue
            rx = _num(attrs, "rx", attrs.get("ry", 0))
            ry = _num(attrs, "ry", attrs.get("rx", 0))
            shape = (f'<rect x="{fmt(_num(attrs, "x") - grow)}" y="{fmt(_num(attrs, "y") - grow + dy)}" '
                     f'width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(max(rx + grow, 0))}" ry="{fmt(max(ry + grow, 0))}"')
        copies += f'{shape} fill="{PALETTE["ink"]}" fill-opacity="{round(opacity, 4)}"/>'
    return copies


def _grown_strokes(tag, attrs, dy, alpha, blur):
    """A line's shadow: the line again in ink, ever wider and fainter."""
    kept = " ".join(f'{k}="{v}"' for k, v in attrs.items() if k not in _PAINT and k != "stroke-width")
    width = _num(attrs, "stroke-width", 1)
    copies = ""
    for grow, opacity in _levels(alpha, blur):
        if width + 2 * grow > 0:
            copies += (f'<{tag} {kept} fill="none" stroke="{PALETTE["ink"]}" stroke-width="{fmt(width + 2 * grow)}" '
                       f'stroke-opacity="{round(opacity, 4)}" stroke-linejoin="round"/>')
    return f'<g transform="translate(0 {fmt(dy)})">{copies}</g>'


def _shifted_copies(shape_svg, elements, dy, alpha, blur):
    """Copies of the shape shifted to points spread as a Gaussian blur spreads one point: any outline
    keeps a soft, even edge. Strokes grown around a filled shape would double where they overlap its
    fill and leave a hard ring."""
    if elements is not None:
        shape_svg = ""
        for tag, attrs in elements:
            kept = " ".join(f'{k}="{v}"' for k, v in attrs.items() if k not in _PAINT)
            line = attrs.get("fill") == "none"
            shape_svg += f'<{tag} {kept}' + (' fill="none"/>' if line else ' stroke="none"/>')
    opacity = round(1 - (1 - alpha) ** (1 / SHADOW_SPREAD), 4)
    copies = ""
    for i in range(SHADOW_SPREAD):
        radius = blur * math.sqrt(-2 * math.log(1 - (i + 0.5) / SHADOW_SPREAD))
        angle = i * math.radians(137.5)
        copies += (f'<g transform="translate({fmt(radius * math.cos(angle))} {fmt(radius * math.sin(angle) + dy)})">'
                   f'{shape_svg}</g>')
    ink = PALETTE["ink"]
    return (f'<g fill="{ink}" stroke="{ink}" fill-opacity="{opacity}" stroke-opacity="{opacity}">'
            f'{copies}</g>')


def disc(colour, r, state="out"):
    """A bright button disc centred on (0, 0): a darker lip below, a soft highlight above.

    state: "out" (normal), "over" (lighter), "down" (darker, pressed in).
    """
    base = {"out": colour, "over": shade(colour, 1.15), "down": shade(colour, 0.85)}[state]
    lip = shade(base, 0.78)
    top_dy = -2 if state != "down" else -0.5
    return (
        f'<circle r="{fmt(r)}" fill="{lip}"/>'
        f'<circle cy="{fmt(top_dy)}" r="{fmt(r - 1.5)}" fill="{base}"/>'
        f'<ellipse cy="{fmt(-r * 0.45)}" rx="{fmt(r * 0.62)}" ry="{fmt(r * 0.32)}" '
        f'fill="#FFFFFF" opacity="0.18"/>'
    )


def text(x, y, size, content, fill=None, anchor="middle", weight="bold", extra=""):
    fill = fill or PALETTE["ink"]
    return (
        f'<text x="{fmt(x)}" y="{fmt(y)}" font-family="{FONT}" font-size="{fmt(size)}" '
        f'font-weight="{weight}" text-anchor="{anchor}" fill="{fill}" {extra}>{content}</text>'
    )
