"""The windows of the desktop builds' web screens: a calm sky with hills, and a cream frame around the
place where the embedded browser shows its page (given by the screen's margins in percent of the
stage). Also the printable boards' buttons: a small card with a clock and the board's number."""

import tikolo_clock as C
from tikolo_style import PALETTE, doc, fmt, shade, drop_shadow, text


def scenery():
    """An 800 × 600 backdrop: sky, far and near hills."""
    defs = (
        '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{PALETTE["sky_top"]}"/>'
        f'<stop offset="1" stop-color="{PALETTE["sky_bottom"]}"/></linearGradient>'
    )
    body = (
        '<rect width="800" height="600" fill="url(#sky)"/>'
        f'<path d="M0 470 C 160 420 300 450 420 470 C 560 492 680 440 800 455 L800 600 L0 600 Z" '
        f'fill="{PALETTE["hill_far"]}"/>'
        f'<path d="M0 520 C 180 490 360 515 520 528 C 640 538 720 515 800 510 L800 600 L0 600 Z" '
        f'fill="{PALETTE["hill"]}"/>'
    )
    return doc(800, 600, body, defs=defs)


def page_frame(left, top, right, bottom):
    """A cream frame around the page area of the margins (percent); the area itself stays paper-white,
    as a page does while it loads."""
    x, y = left / 100 * 800, top / 100 * 600
    w, h = 800 - right / 100 * 800 - x, 600 - bottom / 100 * 600 - y
    pad = 10
    frame = (f'<rect x="{fmt(x - pad)}" y="{fmt(y - pad)}" width="{fmt(w + 2 * pad)}" '
             f'height="{fmt(h + 2 * pad)}" rx="18"/>')
    body = (
        drop_shadow(frame, dy=5)
        + frame.replace("/>", f' fill="{PALETTE["cream"]}" stroke="{PALETTE["ink"]}" stroke-width="4"/>')
        + f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="6" '
        f'fill="{PALETTE["paper"]}" stroke="{PALETTE["cream_dark"]}" stroke-width="2"/>'
    )
    return doc(800, 600, body)


def board_card(number, state, width=92, height=78):
    """One board's button. state: "out", "over", "chosen" or "down"."""
    fill = {"out": PALETTE["cream"], "over": shade(PALETTE["sun_glow"], 1.2), "chosen": PALETTE["sun_glow"],
            "down": PALETTE["sun"]}[state]
    ring = PALETTE["orange"] if state in ("chosen", "down") else PALETTE["ink"]
    card = f'<rect x="4" y="4" width="{width - 8}" height="{height - 8}" rx="14"/>'
    body = (
        drop_shadow(card, dy=3)
        + card.replace("/>", f' fill="{fill}" stroke="{ring}" stroke-width="{4 if ring != PALETTE["ink"] else 3}"/>')
        + (text(width / 2 + 14, height / 2 + 10, 28, str(number)) if number < 10
           else text(width / 2 + 17, height / 2 + 9, 24, str(number)))
        # a little clock face: what every board is about
        + f'<g transform="translate({fmt(width / 2 - 18)} {fmt(height / 2)})">'
        f'<circle r="16" fill="{PALETTE["paper"]}" stroke="{PALETTE["zobo"]}" stroke-width="3.5"/>'
        f'<line x1="0" y1="0" x2="0" y2="-11" stroke="{C.MINUTE_COLOUR}" stroke-width="3" stroke-linecap="round"/>'
        f'<line x1="0" y1="0" x2="8" y2="0" stroke="{C.HOUR_COLOUR}" '
        f'stroke-width="3.5" stroke-linecap="round"/>'
        f'<circle r="2.5" fill="{PALETTE["ink"]}"/></g>'
    )
    # Room below for the soft shadow.
    return doc(width, height + 8, body)


def title(caption, x, y, size=30):
    """A caption on a white pill, for the top of a window."""
    w = len(caption) * size * 0.52 + 40
    body = (f'<rect x="2" y="2" width="{fmt(w)}" height="{fmt(size * 1.6)}" rx="{fmt(size * 0.8)}" '
            f'fill="{PALETTE["paper"]}" stroke="{PALETTE["ink"]}" stroke-width="3"/>'
            + text(w / 2 + 2, size * 1.15 + 2, size, caption))
    return doc(w + 4, size * 1.6 + 4, body)
