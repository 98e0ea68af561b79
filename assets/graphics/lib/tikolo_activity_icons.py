"""White pictograms of the main menu's activities, on the 80 × 80 box of tikolo_icons (centre (0, 0)).

Each function takes the disc colour (`hole`, for cut-outs) and returns SVG elements.
    alarm_whole, alarm_half, alarm_quarter   an alarm clock showing a whole hour, a half, a quarter
    broken_dial    a cracked clock with a numeral fallen out
    practice_five, practice_minute   a clock with a hand and the step it moves by (5 or 1)
    test, story, alarm_bell
"""

import math

from tikolo_style import FONT, fmt

W = "#FFFFFF"
_ROUND = 'stroke-linecap="round" stroke-linejoin="round"'


def _clock(hole, r=20, cy=3, hour=90, minute=0, fill_to=None, bells=True):
    """An alarm clock: white rim, the disc's colour inside, white hands; optionally a white slice from 12
    clockwise to `fill_to` degrees."""
    b = ""
    if bells:
        for side in (-1, 1):
            b += (f'<path transform="translate({side * 15} {cy - r - 1}) rotate({side * 35})" '
                  f'd="M-9 2 Q-9 -10 0 -10 Q9 -10 9 2 Z" fill="{W}"/>')
        b += f'<path d="M-11 {cy + r - 1} L-15 {cy + r + 6} M11 {cy + r - 1} L15 {cy + r + 6}" stroke="{W}" stroke-width="4.5" {_ROUND}/>'
    b += f'<circle cy="{cy}" r="{r + 3.5}" fill="{W}"/><circle cy="{cy}" r="{r - 1}" fill="{hole}"/>'
    if fill_to:
        t = math.radians(fill_to)
        x1, y1 = (r - 4) * math.sin(t), cy - (r - 4) * math.cos(t)
        large = 1 if fill_to > 180 else 0
        b += (f'<path d="M0 {cy} L0 {fmt(cy - r + 4)} A{r - 4} {r - 4} 0 {large} 1 {fmt(x1)} {fmt(y1)} Z" '
              f'fill="{W}" opacity="0.55"/>')

    def hand(angle, length, width):
        t = math.radians(angle)
        return (f'<path d="M0 {cy} L{fmt(length * math.sin(t))} {fmt(cy - length * math.cos(t))}" stroke="{W}" '
                f'stroke-width="{width}" stroke-linecap="round"/>')

    b += hand(hour, r * 0.5, 5) + hand(minute, r * 0.78, 3.6)
    b += f'<circle cy="{cy}" r="3" fill="{W}"/>'
    return b


def alarm_whole(hole):
    return _clock(hole, hour=90, minute=0)


def alarm_half(hole):
    return _clock(hole, hour=15, minute=180, fill_to=180)


def alarm_quarter(hole):
    return _clock(hole, hour=7.5, minute=90, fill_to=90)


def broken_dial(hole):
    b = _clock(hole, r=20, cy=-1, hour=300, minute=60, bells=False)
    b += f'<path d="M-4 -21 L2 -11 L-5 -3 L3 6 L-2 19" fill="none" stroke="{W}" stroke-width="3" {_ROUND}/>'
    b += (f'<text x="18" y="27" font-family="{FONT}" font-size="17" font-weight="bold" text-anchor="middle" '
          f'fill="{W}" transform="rotate(20 18 21)">3</text>')
    return b


def _practice(hole, step):
    b = _clock(hole, r=19, cy=-2, hour=60, minute=150, bells=False)
    # the hand that sets it: a mitten's pointing finger at the minute hand's tip
    b += (f'<g transform="translate(15 17) rotate(-30)"><rect x="-6" y="-14" width="8" height="16" rx="4" fill="{W}"/>'
          f'<rect x="-10" y="0" width="20" height="14" rx="6" fill="{W}"/></g>')
    b += (f'<circle cx="-19" cy="19" r="10" fill="{W}"/><text x="-19" y="25" font-family="{FONT}" font-size="15" '
          f'font-weight="bold" text-anchor="middle" fill="{hole}">{step}</text>')
    return b


def practice_five(hole):
    return _practice(hole, 5)


def practice_minute(hole):
    return _practice(hole, 1)


def test(hole):
    """Ten questions: a card with ticked lines."""
    b = f'<rect x="-17" y="-21" width="34" height="42" rx="6" fill="{W}"/>'
    b += f'<rect x="-7" y="-25" width="14" height="8" rx="3" fill="{W}" stroke="{hole}" stroke-width="2.5"/>'
    for i, y in enumerate((-8, 3, 14)):
        b += (f'<path d="M-11 {y} l3 3 l5 -6" fill="none" stroke="{hole}" stroke-width="3" {_ROUND}/>'
              f'<path d="M1 {y} H11" stroke="{hole}" stroke-width="3" stroke-linecap="round"/>')
    return b


def story(hole):
    """The clock's story: an open book."""
    return (f'<path d="M0 -12 Q-12 -20 -24 -16 V16 Q-12 12 0 20 Q12 12 24 16 V-16 Q12 -20 0 -12 Z" fill="{W}"/>'
            f'<path d="M0 -10 V18" stroke="{hole}" stroke-width="2.5" stroke-linecap="round"/>'
            f'<path d="M-18 -8 Q-10 -10 -5 -6 M-18 0 Q-10 -2 -5 2 M18 -8 Q10 -10 5 -6 M18 0 Q10 -2 5 2" fill="none" '
            f'stroke="{hole}" stroke-width="2.2" stroke-linecap="round"/>')


def quiet_bell(hole):
    """The live clock's alarm switched off: a bell at rest."""
    return (f'<path d="M-15 10 Q-15 -16 0 -18 Q15 -16 15 10 L19 14 H-19 Z" fill="{W}" {_ROUND}/>'
            f'<circle cy="-20" r="3.5" fill="{W}"/><circle cy="18" r="5" fill="{W}"/>')


def alarm_bell(hole):
    """The live clock's alarm: a ringing bell."""
    return (quiet_bell(hole) +
            f'<path d="M-23 -12 Q-27 -2 -23 8 M23 -12 Q27 -2 23 8" fill="none" stroke="{W}" stroke-width="3.5" '
            f'stroke-linecap="round"/>')
