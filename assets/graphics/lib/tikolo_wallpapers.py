"""The four wallpapers of the desktop builds, as SVG documents (1600 × 1200)."""

import tikolo_picture as P
from tikolo_style import PALETTE

W, H = 1600, 1200

def wallpaper_1():
    """Wallpaper 1: a sunny morning, Zobo beside a big clock that shows eight o'clock."""
    body = (P.sky(W, H, PALETTE["sky_top"], PALETTE["sky_bottom"])
            + f'<circle cx="1360" cy="210" r="120" fill="{PALETTE["sun_glow"]}"/>'
            + f'<circle cx="1360" cy="210" r="90" fill="{PALETTE["sun"]}"/>'
            + P.cloud(180, 200, 1.4) + P.cloud(760, 140, 1.0) + P.cloud(1050, 330, 0.8)
            + P.hills(W, H, PALETTE["hill_far"], PALETTE["hill"], 860)
            + P.clock(620, 600, 330, 8, 0) + P.zobo(1230, 820, 1.5))
    return P.document(W, H, body)


def wallpaper_2():
    """Wallpaper 2: a calm night, the moon and the stars, a clock at nine: time to sleep."""
    stars = "".join(P.star(x, y, r) for x, y, r in ((160, 140, 16), (420, 90, 11), (700, 210, 14), (980, 110, 10),
                                                    (1240, 260, 12), (300, 380, 9), (1480, 420, 10), (860, 380, 8)))
    body = (P.sky(W, H, PALETTE["night_top"], PALETTE["night_bottom"]) + stars
            + f'<circle cx="1330" cy="170" r="95" fill="#FFF3C4"/>'
            + f'<circle cx="1372" cy="140" r="82" fill="{PALETTE["night_top"]}"/>'
            + P.hills(W, H, "#2E4A7A", "#243B66", 880)
            + P.clock(800, 620, 340, 9, 0) + P.zobo(330, 900, 1.2, eyes="closed", mouth="smile", arm_l=15, arm_r=-15))
    return P.document(W, H, body)


def wallpaper_3():
    """Wallpaper 3: clocks flying like balloons over the meadow, each at another hour."""
    balloons = ""
    for x, y, R, h, m, string in ((300, 330, 170, 3, 0, 420), (800, 260, 210, 6, 30, 520), (1290, 380, 160, 10, 15, 400)):
        balloons += (f'<path d="M{x} {y + R} C {x - 40} {y + R + string / 3} {x + 40} {y + R + string * 2 / 3} {x} '
                     f'{y + R + string}" stroke="{PALETTE["ink_soft"]}" stroke-width="5" fill="none"/>')
        balloons += P.clock(x, y, R, h, m)
    body = (P.sky(W, H, PALETTE["sky_top"], PALETTE["sky_bottom"])
            + P.cloud(80, 120, 1.0) + P.cloud(1100, 90, 1.2)
            + P.hills(W, H, PALETTE["hill_far"], PALETTE["grass"], 900) + balloons
            + P.zobo(800, 1000, 1.1, eyes="happy", mouth="open", arm_l=150, arm_r=-150))
    return P.document(W, H, body)


def wallpaper_4():
    """Wallpaper 4: Zobo waves at noon, the sun high over a clock at twelve."""
    rays = "".join(f'<rect x="-12" y="-250" width="24" height="90" rx="12" fill="{PALETTE["sun_glow"]}" '
                   f'transform="translate(800 260) rotate({a})"/>' for a in range(0, 360, 30))
    body = (P.sky(W, H, PALETTE["sky_top"], PALETTE["sky_bottom"]) + rays
            + f'<circle cx="800" cy="260" r="140" fill="{PALETTE["sun"]}"/>'
            + P.cloud(120, 300, 1.2) + P.cloud(1260, 240, 1.3)
            + P.hills(W, H, PALETTE["hill_far"], PALETTE["hill"], 820)
            + P.clock(480, 720, 300, 12, 0) + P.zobo(1150, 840, 1.45, eyes="open", mouth="grin", arm_l=20, arm_r=-160))
    return P.document(W, H, body)


WALLPAPERS = [wallpaper_1, wallpaper_2, wallpaper_3, wallpaper_4]
