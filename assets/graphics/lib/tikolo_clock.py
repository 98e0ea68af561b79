"""The clock face and hands of every clock game, in the house style.

Geometry: the dial is centred on (0, 0) with radius R; a hand is drawn pointing at 12 with its pivot on
the hub, so rotation 0 shows 12 and the angle grows clockwise. Each function returns a whole SVG
document; `hand_pivot(kind, R)` gives the pivot to write in the manifest.

    face(R)                 dial with rim, 60 minute ticks, 12 hour ticks and the numerals 1-12
    face(R, numerals=False) the same without numerals; numerals=(3, 6, 9, 12) with those alone
    numeral(n, R)           one numeral as it sits on a dial of radius R (origin: its centre)
    hour_hand(R), minute_hand(R), second_hand(R), hub(R)

The numerals stand on an outer ring and the minute track lies inside them, so no hand ever reaches a
numeral: a child always sees the number a hand points at. Every length and line weight is a fraction of
R, so a small clock looks like a big one seen from further away.
"""

import math

from tikolo_style import FONT, PALETTE, doc, fmt, shade

INK = PALETTE["ink"]
HOUR_COLOUR = PALETTE["red"]
MINUTE_COLOUR = PALETTE["blue"]
SECOND_COLOUR = PALETTE["orange"]

# Radii as fractions of R (the outer edge of the rim).
DIAL = 0.92  # the cream dial inside the rim
NUMERAL_RING = 0.74  # centres of the numerals
NUMERAL_SIZE = 0.18  # font size
TRACK_OUTER = 0.58  # outer end of the minute and hour ticks: where the minute hand ends
HOUR_TICK_INNER = 0.49
MINUTE_TICK_INNER = 0.535
HOUR_HAND = 0.40  # length, hub to tip
MINUTE_HAND = TRACK_OUTER
HUB = 0.078

# Line weights at R = 200 are 5 (rim), 4 (dial), 3.5 (knob) and 5 around a hand; they scale with R.
RIM_LINE = 0.025
DIAL_LINE = 0.02
HAND_LINE = 0.025
KNOB_LINE = 0.0175
SHADOW_BLUR = 0.025
SHADOW_DROP = 0.03


def _face_half_box(R):
    # The blurred shadow below the rim reaches about three blurs past it.
    return R * (1 + SHADOW_DROP + 3.2 * SHADOW_BLUR) + 2


def face(R=200, numerals=True, rim=None, dial=None):
    rim = rim or PALETTE["zobo"]
    dial = dial or PALETTE["cream"]
    half = _face_half_box(R)
    box = half * 2
    # The soft shadow of a disc is a radial gradient fading over about two blurs each side of
    # its edge: the same look as a blur filter, without the layers librsvg draws a filter through.
    blur = R * SHADOW_BLUR
    outer = R + 2 * blur
    defs = (
        f'<radialGradient id="s" gradientUnits="userSpaceOnUse" cx="0" cy="{fmt(R * SHADOW_DROP)}" r="{fmt(outer)}">'
        f'<stop offset="{fmt((R - 2 * blur) / outer)}" stop-color="{INK}" stop-opacity="0.22"/>'
        f'<stop offset="{fmt(R / outer)}" stop-color="{INK}" stop-opacity="0.11"/>'
        f'<stop offset="1" stop-color="{INK}" stop-opacity="0"/></radialGradient>'
    )
    b = f'<circle cy="{fmt(R * SHADOW_DROP)}" r="{fmt(outer)}" fill="url(#s)"/>'
    rim_line = R * RIM_LINE
    # The rim's ink line lies inside its edge, so the clock is exactly R across its outer edge.
    b += f'<circle r="{fmt(R - rim_line / 2)}" fill="{rim}" stroke="{INK}" stroke-width="{fmt(rim_line)}"/>'
    b += f'<circle r="{fmt(R * DIAL)}" fill="{dial}" stroke="{INK}" stroke-width="{fmt(R * DIAL_LINE)}"/>'
    b += (
        f'<circle r="{fmt(R * (DIAL - 0.035))}" fill="none" stroke="{PALETTE["cream_dark"]}" '
        f'stroke-width="{fmt(R * 0.02)}"/>'
    )
    b += (
        f'<path d="M{fmt(-R * 0.6)} {fmt(-R * 0.69)} A{fmt(R * 0.955)} {fmt(R * 0.955)} 0 0 1 {fmt(R * 0.2)} '
        f'{fmt(-R * 0.934)}" fill="none" stroke="#FFFFFF" stroke-width="{fmt(R * 0.03)}" '
        f'stroke-linecap="round" opacity="0.5"/>'
    )
    # The minute track: a soft ring the ticks stand on, so the minutes read as one band.
    b += (
        f'<circle r="{fmt(R * (TRACK_OUTER + MINUTE_TICK_INNER) / 2)}" fill="none" '
        f'stroke="{PALETTE["cream_dark"]}" stroke-width="{fmt(R * (TRACK_OUTER - MINUTE_TICK_INNER))}"/>'
    )
    for m in range(60):
        a = math.radians(m * 6)
        s, c = math.sin(a), -math.cos(a)
        if m % 5 == 0:
            r0, w, col = HOUR_TICK_INNER, 0.03, INK
        else:
            r0, w, col = MINUTE_TICK_INNER, 0.012, PALETTE["ink_soft"]
        # Round caps stick out by half the width: the tick is shortened by that much at both ends.
        r0, r1 = R * r0 + R * w / 2, R * TRACK_OUTER - R * w / 2
        b += (
            f'<path d="M{fmt(r0 * s)} {fmt(r0 * c)} L{fmt(r1 * s)} {fmt(r1 * c)}" stroke="{col}" '
            f'stroke-width="{fmt(R * w)}" stroke-linecap="round"/>'
        )
    shown = range(1, 13) if numerals is True else (numerals or ())
    for n in shown:
        b += _numeral_text(n, R)
    return doc(box, box, b, -half, -half, defs)


def numeral_position(n, R):
    a = math.radians(n * 30)
    return R * NUMERAL_RING * math.sin(a), -R * NUMERAL_RING * math.cos(a)


def _numeral_text(n, R, at=None):
    x, y = numeral_position(n, R) if at is None else at
    size = R * NUMERAL_SIZE
    return (
        f'<text x="{fmt(x)}" y="{fmt(y + size * 0.36)}" font-family="{FONT}" font-size="{fmt(size)}" '
        f'font-weight="bold" text-anchor="middle" fill="{INK}">{n}</text>'
    )


def numeral(n, R=200):
    """One numeral alone (origin: its centre), the size it has on a dial of radius R."""
    size = R * NUMERAL_SIZE
    w, h = size * 1.3, size * 1.1
    return doc(w, h, _numeral_text(n, R, at=(0, 0)), -w / 2, -h / 2)


def _geometry(kind, R):
    """(length, width, tail, knob radius) of a hand; the tail is how far it runs past the hub."""
    return {
        "hour": (R * HOUR_HAND, R * 0.1, R * 0.1, 0),
        "minute": (R * MINUTE_HAND, R * 0.055, R * 0.12, R * 0.068),
        "second": (R * MINUTE_HAND, R * 0.018, R * 0.16, 0),
    }[kind]


def _hand(R, length, width, colour, tail, knob):
    """A hand pointing up from the hub at (0, 0): rounded at both ends, with a darker edge.

    The tip (ink line included) ends exactly `length` above the hub."""
    line = R * HAND_LINE
    outer = width + line
    top = -length + outer / 2
    bottom = tail - outer / 2
    edge = shade(colour, 0.75)
    b = (
        f'<path d="M0 {fmt(bottom)} L0 {fmt(top)}" stroke="{INK}" stroke-width="{fmt(outer)}" '
        f'stroke-linecap="round"/>'
        f'<path d="M0 {fmt(bottom)} L0 {fmt(top)}" stroke="{colour}" stroke-width="{fmt(width)}" '
        f'stroke-linecap="round"/>'
        f'<path d="M{fmt(width * 0.22)} {fmt(bottom - width * 0.1)} L{fmt(width * 0.22)} {fmt(top + width * 0.3)}" '
        f'stroke="{edge}" stroke-width="{fmt(width * 0.25)}" stroke-linecap="round" opacity="0.6"/>'
    )
    if knob:
        k_line = R * KNOB_LINE
        cy = -length + knob + k_line / 2
        b += (
            f'<circle cy="{fmt(cy)}" r="{fmt(knob)}" fill="{colour}" stroke="{INK}" stroke-width="{fmt(k_line)}"/>'
            f'<circle cy="{fmt(cy)}" r="{fmt(knob * 0.42)}" fill="#FFFFFF"/>'
        )
    return b


def _hand_box(kind, R):
    """(half width, top, bottom) of a hand's document around the hub, with a small margin."""
    length, width, tail, knob = _geometry(kind, R)
    margin = max(2, R * 0.01)
    half = max(width + R * HAND_LINE, (knob + R * KNOB_LINE) * 2) / 2 + margin
    return half, length + margin, tail + margin


def _hand_doc(kind, R, colour):
    length, width, tail, knob = _geometry(kind, R)
    half, top, bottom = _hand_box(kind, R)
    return doc(half * 2, top + bottom, _hand(R, length, width, colour, tail, knob), -half, -top)


def hour_hand(R=200, colour=None):
    """Short and wide, red: it ends well inside the numerals."""
    return _hand_doc("hour", R, colour or HOUR_COLOUR)


def minute_hand(R=200, colour=None):
    """Long and slimmer, blue, with a round knob near the tip to grab; it ends on the minute track."""
    return _hand_doc("minute", R, colour or MINUTE_COLOUR)


def second_hand(R=200, colour=None):
    return _hand_doc("second", R, colour or SECOND_COLOUR)


def hand_pivot(kind, R=200):
    """The manifest pivot ([x, y] in the SVG's pixels) of a hand: its hub."""
    half, top, _bottom = _hand_box(kind, R)
    return [round(half, 2), round(top, 2)]


def hub(R=200):
    """Drawn above the hands; wider than the widest hand, so the hands' ends never show at the centre."""
    r = R * HUB
    box = r * 2 + max(4, R * 0.02)
    b = f'<circle r="{fmt(r)}" fill="{INK}"/><circle r="{fmt(r * 0.45)}" fill="{PALETTE["sun"]}"/>'
    return doc(box, box, b, -box / 2, -box / 2)
