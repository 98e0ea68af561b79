"""The clock face and hands of every clock game, in the house style.

Geometry: the dial is centred on (0, 0) with radius R; a hand is drawn pointing at 12 with its pivot on
the hub, so rotation 0 shows 12 and the angle grows clockwise. Each function returns a whole SVG
document; `*_pivot(R)` gives the pivot to write in the manifest.

    face(R)                 dial with rim, 60 minute ticks, 12 hour ticks and the numerals 1-12
    face(R, numerals=False) the same without numerals (the broken dial puts them back one by one)
    numeral(n, R)           one numeral as it sits on a dial of radius R (origin: its centre)
    hour_hand(R), minute_hand(R), second_hand(R), hub(R)
"""

import math

from tikolo_style import FONT, PALETTE, doc, fmt, shade

INK = PALETTE["ink"]
HOUR_COLOUR = PALETTE["red"]
MINUTE_COLOUR = PALETTE["blue"]
SECOND_COLOUR = PALETTE["orange"]


def _box(R):
    return R * 2 + 24


def face(R=200, numerals=True, rim=None, dial=None):
    rim = rim or PALETTE["zobo"]
    dial = dial or PALETTE["cream"]
    box = _box(R)
    half = box / 2
    defs = '<filter id="s" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="5"/></filter>'
    b = f'<circle cy="6" r="{fmt(R)}" fill="{INK}" opacity="0.22" filter="url(#s)"/>'
    b += f'<circle r="{fmt(R)}" fill="{rim}" stroke="{INK}" stroke-width="5"/>'
    b += f'<circle r="{fmt(R * 0.9)}" fill="{dial}" stroke="{INK}" stroke-width="4"/>'
    b += f'<circle r="{fmt(R * 0.855)}" fill="none" stroke="{PALETTE["cream_dark"]}" stroke-width="{fmt(R * 0.03)}"/>'
    b += f'<path d="M{fmt(-R * 0.62)} {fmt(-R * 0.7)} A{fmt(R * 0.95)} {fmt(R * 0.95)} 0 0 1 {fmt(R * 0.2)} {fmt(-R * 0.93)}" fill="none" stroke="#FFFFFF" stroke-width="{fmt(R * 0.035)}" stroke-linecap="round" opacity="0.5"/>'
    for m in range(60):
        a = math.radians(m * 6)
        s, c = math.sin(a), -math.cos(a)
        if m % 5 == 0:
            r0, r1, w, col = R * 0.72, R * 0.84, max(3, R * 0.03), INK
        else:
            r0, r1, w, col = R * 0.79, R * 0.84, max(1.5, R * 0.012), PALETTE["ink_soft"]
        b += (
            f'<path d="M{fmt(r0 * s)} {fmt(r0 * c)} L{fmt(r1 * s)} {fmt(r1 * c)}" stroke="{col}" '
            f'stroke-width="{fmt(w)}" stroke-linecap="round"/>'
        )
    if numerals:
        for n in range(1, 13):
            b += _numeral_text(n, R)
    return doc(box, box, b, -half, -half, defs)


def numeral_position(n, R):
    a = math.radians(n * 30)
    return R * 0.56 * math.sin(a), -R * 0.56 * math.cos(a)


def _numeral_text(n, R, at=None):
    x, y = numeral_position(n, R) if at is None else at
    size = R * 0.19
    return (
        f'<text x="{fmt(x)}" y="{fmt(y + size * 0.36)}" font-family="{FONT}" font-size="{fmt(size)}" '
        f'font-weight="bold" text-anchor="middle" fill="{INK}">{n}</text>'
    )


def numeral(n, R=200):
    """One numeral alone (origin: its centre), the size it has on a dial of radius R."""
    size = R * 0.19
    w, h = size * 1.3, size * 1.1
    return doc(w, h, _numeral_text(n, R, at=(0, 0)), -w / 2, -h / 2)


def _hand(length, width, colour, tail, knob):
    """A hand pointing up from the hub at (0, 0): rounded, with a darker edge."""
    edge = shade(colour, 0.75)
    b = (
        f'<path d="M0 {fmt(tail)} L0 {fmt(-length + width / 2)}" stroke="{INK}" stroke-width="{fmt(width + 5)}" '
        f'stroke-linecap="round"/>'
        f'<path d="M0 {fmt(tail)} L0 {fmt(-length + width / 2)}" stroke="{colour}" stroke-width="{fmt(width)}" '
        f'stroke-linecap="round"/>'
        f'<path d="M{fmt(width * 0.22)} {fmt(tail - width * 0.2)} L{fmt(width * 0.22)} {fmt(-length + width)}" '
        f'stroke="{edge}" stroke-width="{fmt(width * 0.25)}" stroke-linecap="round" opacity="0.6"/>'
    )
    if knob:
        k = knob
        b += (
            f'<circle cy="{fmt(-length + k)}" r="{fmt(k)}" fill="{colour}" stroke="{INK}" stroke-width="3.5"/>'
            f'<circle cy="{fmt(-length + k)}" r="{fmt(k * 0.42)}" fill="#FFFFFF"/>'
        )
    return b


def _hand_doc(length, width, colour, tail, knob):
    extent = max(width, (knob or 0) * 2) / 2 + 6
    top = length + 4
    bottom = -tail + width / 2 + 6
    return doc(extent * 2, top + bottom, _hand(length, width, colour, tail, knob), -extent, -top)


def hour_hand(R=200):
    """Short and wide, red."""
    return _hand_doc(R * 0.5, R * 0.1, HOUR_COLOUR, R * 0.1, 0)


def minute_hand(R=200):
    """Long and slimmer, blue, with a round knob near the tip to grab."""
    return _hand_doc(R * 0.84, R * 0.06, MINUTE_COLOUR, R * 0.12, R * 0.075)


def second_hand(R=200):
    return _hand_doc(R * 0.84, max(3, R * 0.018), SECOND_COLOUR, R * 0.2, 0)


def hand_pivot(kind, R=200):
    """The manifest pivot ([x, y] in the SVG's pixels) of a hand: its hub."""
    length, width, tail, knob = {
        "hour": (R * 0.5, R * 0.1, R * 0.1, 0),
        "minute": (R * 0.84, R * 0.06, R * 0.12, R * 0.075),
        "second": (R * 0.84, max(3, R * 0.018), R * 0.2, 0),
    }[kind]
    extent = max(width, knob * 2) / 2 + 6
    return [round(extent, 2), round(length + 4, 2)]


def hub(R=200):
    r = R * 0.065
    box = r * 2 + 8
    b = f'<circle r="{fmt(r)}" fill="{INK}"/><circle r="{fmt(r * 0.45)}" fill="{PALETTE["sun"]}"/>'
    return doc(box, box, b, -box / 2, -box / 2)
