"""The house palette and the few SVG building blocks every generator shares.

docs/style-guide.md explains the choices; the values here are the single source for generated art.
Hand-drawn SVGs use the same hex values.
"""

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


def soft_shadow_filter(fid="soft", blur=2.5):
    return (
        f'<filter id="{fid}" x="-30%" y="-30%" width="160%" height="160%">'
        f'<feGaussianBlur stdDeviation="{fmt(blur)}"/></filter>'
    )


def drop_shadow(shape_svg, dy=4, alpha=0.22, fid="soft"):
    """A blurred ink copy of a shape, moved down: the house's soft shadow."""
    return (
        f'<g filter="url(#{fid})" opacity="{fmt(alpha)}" transform="translate(0 {fmt(dy)})" '
        f'fill="{PALETTE["ink"]}" stroke="none">{shape_svg}</g>'
    )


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
