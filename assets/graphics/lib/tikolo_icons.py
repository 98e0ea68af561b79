"""White pictograms for round buttons, drawn on a 80 × 80 box centred on (0, 0).

Each function returns SVG elements (no document). `hole` is the colour of the disc under the
pictogram, used where a pictogram needs a cut-out (a door, a sheet's lines).
"""

import math

from tikolo_style import FONT, PALETTE, fmt

W = "#FFFFFF"
_ROUND = 'stroke-linecap="round" stroke-linejoin="round"'


def home(hole):
    return (
        f'<rect x="9" y="-19" width="7" height="12" rx="1.5" fill="{W}"/>'
        # The walls reach up under the roof's stroke, so no seam shows between them.
        f'<path d="M-15 -3 V17 Q-15 20 -12 20 H12 Q15 20 15 17 V-3 L0 -16 Z" fill="{W}"/>'
        f'<path d="M-23 1 L0 -19 L23 1" fill="none" stroke="{W}" stroke-width="7" {_ROUND}/>'
        f'<rect x="-5" y="6" width="10" height="14" rx="3" fill="{hole}"/>'
    )


def back(hole):
    return f'<path d="M17 0 H-13 M-3 -13 L-16 0 L-3 13" fill="none" stroke="{W}" stroke-width="8" {_ROUND}/>'


def forward(hole):
    return f'<path d="M-17 0 H13 M3 -13 L16 0 L3 13" fill="none" stroke="{W}" stroke-width="8" {_ROUND}/>'


def help_(hole):
    return (
        f'<path d="M-10 -9 Q-10 -21 0 -21 Q11 -21 11 -11 Q11 -4 4 -1 Q0 1 0 6" fill="none" '
        f'stroke="{W}" stroke-width="7.5" {_ROUND}/>'
        f'<circle cx="0" cy="17" r="4.8" fill="{W}"/>'
    )


def about(hole):
    return f'<circle cx="0" cy="-15" r="5.5" fill="{W}"/><rect x="-5" y="-5" width="10" height="26" rx="5" fill="{W}"/>'


def verify(hole):
    return f'<path d="M-18 1 L-6 13 L18 -13" fill="none" stroke="{W}" stroke-width="9" {_ROUND}/>'


def _arc_arrow(r, start_deg, sweep_deg, width, head):
    """A round arrow along a circle of radius r, clockwise from start_deg (0 = up)."""

    def pt(a):
        t = math.radians(a)
        return r * math.sin(t), -r * math.cos(t)

    x0, y0 = pt(start_deg)
    x1, y1 = pt(start_deg + sweep_deg)
    large = 1 if sweep_deg > 180 else 0
    arc = (
        f'<path d="M{fmt(x0)} {fmt(y0)} A{fmt(r)} {fmt(r)} 0 {large} 1 {fmt(x1)} {fmt(y1)}" fill="none" '
        f'stroke="{W}" stroke-width="{fmt(width)}" stroke-linecap="round"/>'
    )
    # Arrowhead: a triangle at the end, pointing along the direction of travel.
    t = math.radians(start_deg + sweep_deg)
    tx, ty = math.cos(t), math.sin(t)  # tangent (clockwise)
    nx, ny = math.sin(t), -math.cos(t)  # outward normal
    tip = (x1 + tx * head * 0.9, y1 + ty * head * 0.9)
    a = (x1 + nx * head * 0.75 - tx * head * 0.2, y1 + ny * head * 0.75 - ty * head * 0.2)
    b = (x1 - nx * head * 0.75 - tx * head * 0.2, y1 - ny * head * 0.75 - ty * head * 0.2)
    tri = (
        f'<path d="M{fmt(tip[0])} {fmt(tip[1])} L{fmt(a[0])} {fmt(a[1])} L{fmt(b[0])} {fmt(b[1])} Z" '
        f'fill="{W}" stroke="{W}" stroke-width="2" stroke-linejoin="round"/>'
    )
    return arc + tri


def replay(hole):
    """Hear the task again: a speaker inside a round-trip arrow."""
    speaker = (
        f'<path d="M-8 -4 H-4 L3 -10 V10 L-4 4 H-8 Q-10 4 -10 2 V-2 Q-10 -4 -8 -4 Z" fill="{W}" '
        f'stroke="{W}" stroke-width="1.5" stroke-linejoin="round"/>'
        f'<path d="M7 -5 Q10 0 7 5" fill="none" stroke="{W}" stroke-width="2.8" stroke-linecap="round"/>'
    )
    return _arc_arrow(21, 40, 290, 5.5, 11) + speaker


def again(hole):
    """Play again: a bold round-trip arrow."""
    return _arc_arrow(16, 30, 290, 7.5, 14)


def games(hole):
    """Choose another game: four tiles."""
    t = ""
    for x, y in ((-17, -17), (2, -17), (-17, 2), (2, 2)):
        t += f'<rect x="{x}" y="{y}" width="15" height="15" rx="4" fill="{W}"/>'
    return t


def print_(hole):
    return (
        f'<rect x="-10" y="-20" width="20" height="13" rx="2" fill="{W}"/>'
        f'<rect x="-20" y="-9" width="40" height="20" rx="5" fill="{W}"/>'
        f'<circle cx="13" cy="-2" r="2.3" fill="{hole}"/>'
        f'<rect x="-11" y="4" width="22" height="17" rx="2" fill="{W}" stroke="{hole}" stroke-width="2.5"/>'
        f'<path d="M-6 10 H6 M-6 15 H3" stroke="{hole}" stroke-width="2.2" stroke-linecap="round"/>'
    )


def exit_(hole):
    """Leave: an open door with an arrow going out."""
    return (
        f'<path d="M-6 -20 H-18 Q-20 -20 -20 -18 V18 Q-20 20 -18 20 H-6" fill="none" stroke="{W}" '
        f'stroke-width="5.5" {_ROUND}/>'
        f'<path d="M-12 0 H16 M7 -9 L17 0 L7 9" fill="none" stroke="{W}" stroke-width="7" {_ROUND}/>'
    )


def speaker(level_waves, muted=False):
    """The volume pictogram: a speaker with 0..3 sound waves, or crossed out."""
    s = (
        f'<path d="M-17 -6 H-10 L0 -15 V15 L-10 6 H-17 Q-19 6 -19 4 V-4 Q-19 -6 -17 -6 Z" fill="{W}" '
        f'stroke="{W}" stroke-width="2" stroke-linejoin="round"/>'
    )
    if muted:
        s += f'<path d="M6 -7 L18 7 M18 -7 L6 7" stroke="{W}" stroke-width="5" stroke-linecap="round"/>'
        return s
    for i in range(level_waves):
        r = 8 + i * 7
        s += (
            f'<path d="M{fmt(2 + r * 0.55)} {fmt(-r * 0.85)} A{r} {r} 0 0 1 {fmt(2 + r * 0.55)} {fmt(r * 0.85)}" '
            f'fill="none" stroke="{W}" stroke-width="4.2" stroke-linecap="round"/>'
        )
    return s


def star(r=18, fill=None, stroke=None, sw=0, points=5, inner=0.48):
    fill = fill or PALETTE["sun"]
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.pi * i / points
        pts.append(f"{fmt(rr * math.sin(a))} {fmt(-rr * math.cos(a))}")
    st = f' stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linejoin="round"' if stroke else ""
    return f'<path d="M{" L".join(pts)} Z" fill="{fill}"{st}/>'


ICONS = {
    "HomeSymbol": (home, "orange"),
    "BackSymbol": (back, "indigo"),
    "HelpSymbol": (help_, "blue"),
    "AboutSymbol": (about, "purple"),
    "VerifySymbol": (verify, "green"),
    "ReplaySymbol": (replay, "pink"),
    "PrintSymbol": (print_, "cocoa"),
    "ExitSymbol": (exit_, "red"),
}


def pictogram_shadow(elements, dy=1.6, alpha=0.22):
    """A faint ink copy under a white pictogram, so it reads on light discs too."""
    ink = PALETTE["ink"]
    darkened = elements.replace(f'"{W}"', f'"{ink}"')
    return f'<g opacity="{fmt(alpha)}" transform="translate(0 {fmt(dy)})">{darkened}</g>{elements}'


__all__ = ["ICONS", "FONT", "speaker", "star", "pictogram_shadow", "again", "games", "forward"]


def gift(hole):
    return (
        f'<rect x="-18" y="-6" width="36" height="24" rx="4" fill="{W}"/>'
        f'<rect x="-21" y="-14" width="42" height="10" rx="3" fill="{W}"/>'
        f'<rect x="-3" y="-14" width="6" height="32" fill="{hole}"/>'
        f'<path d="M0 -14 Q-14 -28 -16 -18 Q-16 -12 0 -14 Q14 -28 16 -18 Q16 -12 0 -14 Z" fill="none" '
        f'stroke="{W}" stroke-width="4" stroke-linejoin="round"/>'
    )


def note(hole):
    return (
        f'<path d="M-6 14 V-16 L16 -21 V9" fill="none" stroke="{W}" stroke-width="5" {_ROUND}/>'
        f'<ellipse cx="-12" cy="15" rx="8.5" ry="6.5" fill="{W}" transform="rotate(-20 -12 15)"/>'
        f'<ellipse cx="10" cy="10" rx="8.5" ry="6.5" fill="{W}" transform="rotate(-20 10 10)"/>'
    )


def play(hole):
    return f'<path d="M-10 -17 L18 0 L-10 17 Z" fill="{W}" stroke="{W}" stroke-width="6" stroke-linejoin="round"/>'
