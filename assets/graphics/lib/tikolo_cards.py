"""Cards and captions of the side screens: a cream card with a 4 pt ink outline, 28 pt corners and a
coloured header carrying a title and a white pictogram, as the help window draws it."""

from pathlib import Path

from tikolo_style import FONT, PALETTE, doc, fmt, shade

DAY_SCENE = Path(__file__).resolve().parent.parent / "common" / "art" / "scene" / "day.svg"


def veiled_day_scene(alpha):
    """The day scene under a faint ink veil, as one document for an "svgText" symbol.

    The veil drawn as a symbol of its own was a second raster as large as the window (8 MB at
    1920 x 1080) under the card; in the scene's document it costs nothing.
    """
    scene = DAY_SCENE.read_text(encoding="utf-8")
    veil = f'<rect width="800" height="600" fill="{PALETTE["ink"]}" fill-opacity="{fmt(alpha)}"/>'
    head, tail = scene.rsplit("</svg>", 1)
    return head + veil + "</svg>" + tail


def card_shadow(x, y, width, height, rx):
    """A card's soft shadow as rounded rectangles of faint ink, each a little smaller than the last.

    A blurred or group-faded shadow is drawn by librsvg through layers as large as the whole card at
    the window's size, five to seven at once (about 34 MB at 1920 x 1080); these are single shapes.
    """
    ink = PALETTE["ink"]
    return "".join(
        f'<rect x="{fmt(x - g)}" y="{fmt(y - g)}" width="{fmt(width + 2 * g)}" height="{fmt(height + 2 * g)}" '
        f'rx="{fmt(rx + g)}" fill="{ink}" fill-opacity="0.07"/>'
        for g in (6, 4, 2, 0))


def card(width, height, colour, title, icon=None, header=72):
    """A whole SVG document of the card; its origin is the card's top-left corner."""
    ink = PALETTE["ink"]
    pad = 20
    defs = f'<clipPath id="cc"><rect width="{fmt(width)}" height="{fmt(height)}" rx="28"/></clipPath>'
    body = (card_shadow(0, 10, width, height, 28) +
            f'<rect width="{fmt(width)}" height="{fmt(height)}" rx="28" fill="{PALETTE["cream"]}"/>'
            f'<g clip-path="url(#cc)"><rect width="{fmt(width)}" height="{fmt(header)}" fill="{colour}"/>'
            f'<rect y="{fmt(header - 6)}" width="{fmt(width)}" height="6" fill="{shade(colour, 0.8)}"/>'
            f'<circle cx="{fmt(width - 60)}" cy="26" r="60" fill="#FFFFFF" fill-opacity="0.08"/></g>'
            f'<rect width="{fmt(width)}" height="{fmt(height)}" rx="28" fill="none" stroke="{ink}" stroke-width="4"/>')
    x = 36
    if icon:
        body += f'<g transform="translate(46 {fmt(header / 2)}) scale(0.62)"><circle r="38" fill="#FFFFFF" fill-opacity="0.25"/>{icon(colour)}</g>'
        x = 86
    body += (f'<text x="{x}" y="{fmt(header / 2 + 11)}" font-family="{FONT}" font-size="32" font-weight="bold" '
             f'fill="#FFFFFF">{title}</text>')
    return doc(width + 2 * pad, height + 2 * pad, body, -pad, -pad, defs)


def caption(content, size=26, width=200, colour=None, stroke=True):
    """A centred caption as a shape symbol entry (origin at its centre)."""
    fill = colour or PALETTE["ink"]
    extra = 'stroke="#FFFFFF" stroke-width="8" stroke-linejoin="round" paint-order="stroke"' if stroke else ""
    h = size * 1.6
    text = (f'<text x="0" y="{fmt(size * 0.35)}" font-family="{FONT}" font-size="{fmt(size)}" font-weight="bold" '
            f'text-anchor="middle" fill="{fill}" {extra}>{content}</text>')
    return {"svgText": doc(width, h, text, -width / 2, -h / 2), "pivot": "center"}


def lines(content_lines, size=24, width=460, leading=1.4, colour=None, anchor="start"):
    """Several lines of reading text as a shape symbol entry; origin at the first line's top-left."""
    fill = colour or PALETTE["ink"]
    x = 0 if anchor == "start" else width / 2
    spans = "".join(f'<tspan x="{fmt(x)}" dy="{fmt(size * (1 if i == 0 else leading))}">{t}</tspan>'
                    for i, t in enumerate(content_lines))
    h = size * (1 + leading * len(content_lines))
    text = (f'<text font-family="{FONT}" font-size="{fmt(size)}" fill="{fill}" text-anchor="{anchor}">{spans}</text>')
    return {"svgText": doc(width, h, text)}
