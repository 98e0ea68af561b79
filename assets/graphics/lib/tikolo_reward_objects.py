"""The ten object rewards, big and bright: each a function returning the SVG elements of its picture on
the 360-point box of tikolo_reward_art (centre (0, 0)). OBJECTS lists them in reward order with the
name on their card."""

from tikolo_reward_art import DETAIL, INK, PALETTE, fmt, ground, line, shade, shine, sparkle, star, star_path

P = PALETTE


def ball():
    r = 128
    clip = f'<clipPath id="ballClip"><circle cy="-10" r="{r}"/></clipPath>'
    halves = (
        f'<rect x="-{r}" y="-150" width="{r}" height="290" fill="{P["red"]}"/>'
        f'<rect x="0" y="-150" width="{r}" height="290" fill="{P["blue"]}"/>'
        f'<path d="M0 -138 A92 128 0 0 0 0 118 Z" fill="{P["sun"]}"/>'
        f'<path d="M0 -138 A92 128 0 0 1 0 118 Z" fill="{P["green"]}"/>'
        f'<ellipse cy="-10" rx="40" ry="128" fill="{P["paper"]}"/>'
    )
    seams = (f'<ellipse cy="-10" rx="92" ry="128" fill="none" stroke="{INK}" stroke-width="{DETAIL}"/>'
             f'<ellipse cy="-10" rx="40" ry="128" fill="none" stroke="{INK}" stroke-width="{DETAIL}"/>')
    return (ground(0, 128, 104, 14)
            + f'<defs>{clip}</defs><g clip-path="url(#ballClip)">{halves}{seams}</g>'
            + f'<ellipse cx="0" cy="-136" rx="16" ry="7" fill="{P["paper"]}" {line(DETAIL)}/>'
            + shine(-62, -74, 34, 20, -35, 0.45)
            + f'<circle cy="-10" r="{r}" fill="none" {line()}/>')


def teddy():
    fur, light = P["cocoa"], shade(P["cocoa"], 1.45)
    o = line()
    return (ground(0, 158, 120, 14)
            # ears behind the head
            + f'<circle cx="-58" cy="-112" r="30" fill="{fur}" {o}/><circle cx="58" cy="-112" r="30" fill="{fur}" {o}/>'
            + f'<circle cx="-58" cy="-112" r="15" fill="{light}"/><circle cx="58" cy="-112" r="15" fill="{light}"/>'
            # legs, body, belly
            + f'<ellipse cx="-52" cy="128" rx="40" ry="32" fill="{fur}" {o}/><ellipse cx="52" cy="128" rx="40" ry="32" fill="{fur}" {o}/>'
            + f'<ellipse cx="-56" cy="132" rx="20" ry="15" fill="{light}"/><ellipse cx="56" cy="132" rx="20" ry="15" fill="{light}"/>'
            + f'<ellipse cy="66" rx="78" ry="76" fill="{fur}" {o}/>'
            + f'<ellipse cy="78" rx="48" ry="50" fill="{light}"/>'
            # arms open for a hug
            + f'<ellipse cx="-88" cy="40" rx="26" ry="46" transform="rotate(40 -88 40)" fill="{fur}" {o}/>'
            + f'<ellipse cx="88" cy="40" rx="26" ry="46" transform="rotate(-40 88 40)" fill="{fur}" {o}/>'
            # head
            + f'<circle cy="-58" r="72" fill="{fur}" {o}/>'
            + shine(-34, -98, 20, 12, -30, 0.25)
            + f'<ellipse cy="-34" rx="34" ry="26" fill="{light}" {line(DETAIL)}/>'
            + f'<ellipse cy="-46" rx="13" ry="9" fill="{INK}"/>'
            + f'<path d="M0 -37 V-26 M-14 -22 Q0 -12 14 -22" fill="none" {line(DETAIL)}/>'
            + f'<circle cx="-27" cy="-74" r="9" fill="{INK}"/><circle cx="27" cy="-74" r="9" fill="{INK}"/>'
            + '<circle cx="-24" cy="-77" r="3" fill="#FFFFFF"/><circle cx="30" cy="-77" r="3" fill="#FFFFFF"/>'
            + f'<ellipse cx="-46" cy="-42" rx="10" ry="7" fill="{P["cheek"]}" opacity="0.75"/>'
            + f'<ellipse cx="46" cy="-42" rx="10" ry="7" fill="{P["cheek"]}" opacity="0.75"/>'
            # a red bow under the chin
            + f'<path d="M0 14 L-36 -2 L-36 30 Z M0 14 L36 -2 L36 30 Z" fill="{P["red"]}" {line(DETAIL)}/>'
            + f'<circle cy="14" r="10" fill="{shade(P["red"], 0.85)}" {line(DETAIL)}/>')


def kite():
    top, right, bottom, left = (0, -150), (96, -44), (0, 96), (-96, -44)
    cx, cy = 0, -44

    def tri(a, b, colour):
        return f'<path d="M{cx} {cy} L{a[0]} {a[1]} L{b[0]} {b[1]} Z" fill="{colour}"/>'

    bows = ""
    for x, y, c in ((-10, 134, P["red"]), (-56, 148, P["sun"]), (-104, 138, P["pink"]), (-146, 150, P["blue"])):
        bows += (f'<path d="M{x} {y} l-20 -14 l0 28 Z M{x} {y} l20 -14 l0 28 Z" fill="{c}" '
                 f'transform="rotate(-15 {x} {y})" {line(DETAIL)}/>')
    return (f'<path d="M0 96 Q-8 124 -10 134 Q-30 160 -56 148 Q-80 124 -104 138 Q-124 160 -146 150" fill="none" {line(DETAIL)}/>'
            + bows
            + tri(top, right, P["red"]) + tri(right, bottom, P["sun"]) + tri(bottom, left, P["blue"])
            + tri(left, top, P["green"])
            + f'<path d="M0 -150 V96 M-96 -44 H96" fill="none" stroke="{shade(P["cocoa"], 0.9)}" stroke-width="4"/>'
            + shine(-30, -84, 20, 10, -45, 0.35)
            + f'<path d="M0 -150 L96 -44 L0 96 L-96 -44 Z" fill="none" {line()}/>'
            + sparkle(118, -128, 18, P["sun"]) + sparkle(-118, -118, 13, P["pink"]))


def car():
    body = P["red"]
    o = line()
    return (ground(0, 112, 160, 16)
            + f'<path d="M-150 70 V20 Q-150 -8 -122 -10 L-78 -14 L-50 -72 Q-44 -82 -30 -82 H46 Q60 -82 68 -70 '
              f'L100 -14 L136 -8 Q158 -4 158 22 V70 Q158 80 148 80 H-140 Q-150 80 -150 70 Z" fill="{body}" {o}/>'
            + f'<path d="M-62 -16 L-40 -64 Q-36 -70 -28 -70 H-8 V-16 Z" fill="{P["sky_bottom"]}" {line(DETAIL)}/>'
            + f'<path d="M6 -16 V-70 H42 Q50 -70 56 -62 L84 -16 Z" fill="{P["sky_bottom"]}" {line(DETAIL)}/>'
            + shine(-30, -56, 6, 12, 25, 0.7) + shine(28, -56, 6, 12, 25, 0.7)
            + f'<path d="M-118 10 H140" stroke="{shade(body, 0.78)}" stroke-width="4" stroke-linecap="round"/>'
            + f'<circle cx="-2" cy="34" r="22" fill="#FFFFFF" {line(DETAIL)}/>'
            + f'<path d="{star_path(-2, 35, 15)}" fill="{P["sun"]}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
            + f'<path d="M140 14 h12 v16 h-12 Z" fill="{P["sun"]}" {line(DETAIL)}/>'
            + f'<path d="M-150 22 h10 v16 h-10 Z" fill="{P["orange"]}" {line(DETAIL)}/>'
            + "".join(f'<circle cx="{x}" cy="80" r="36" fill="{INK}"/><circle cx="{x}" cy="80" r="17" '
                      f'fill="{P["cream"]}"/><circle cx="{x}" cy="80" r="6" fill="{INK}"/>' for x in (-88, 92))
            + shine(-100, -2, 26, 8, -6, 0.3))


def balloons():
    out = f'<path d="M-70 40 Q-40 90 0 128 M78 30 Q40 90 0 128 M4 -30 Q-12 60 0 128" fill="none" {line(DETAIL)}/>'
    for cx, cy, c in ((4, -92, P["sun"]), (-76, -38, P["red"]), (80, -48, P["blue"])):
        out += (f'<path d="M{cx - 8} {cy + 72} L{cx + 8} {cy + 72} L{cx} {cy + 62} Z" fill="{c}" {line(DETAIL)}/>'
                f'<ellipse cx="{cx}" cy="{cy}" rx="58" ry="68" fill="{c}" {line()}/>'
                + shine(cx - 22, cy - 26, 13, 22, 25, 0.45))
    # the bow that ties them
    out += (f'<path d="M0 128 L-24 116 L-22 142 Z M0 128 L24 116 L22 142 Z" fill="{P["pink"]}" {line(DETAIL)}/>'
            f'<circle cy="128" r="7" fill="{P["pink"]}" {line(DETAIL)}/>')
    return out + sparkle(-126, -128, 16, P["pink"]) + sparkle(134, 70, 13, P["sun"])


def medal():
    gold, dark = P["bell"], P["bell_dark"]
    return (f'<path d="M-70 -150 L-14 -20 L14 -20 L-20 -150 Z" fill="{P["red"]}" {line()}/>'
            f'<path d="M70 -150 L14 -20 L-14 -20 L20 -150 Z" fill="{P["blue"]}" {line()}/>'
            f'<path d="M-52 -150 L-6 -40 M52 -150 L6 -40" stroke="#FFFFFF" stroke-width="5" opacity="0.6"/>'
            f'<circle cy="50" r="98" fill="{gold}" {line()}/>'
            f'<circle cy="50" r="74" fill="none" stroke="{dark}" stroke-width="6"/>'
            f'<path d="{star_path(0, 54, 56)}" fill="{P["sun_glow"]}" stroke="{dark}" stroke-width="4" '
            f'stroke-linejoin="round"/>'
            + shine(-44, 2, 26, 14, -35, 0.5)
            + sparkle(112, -30, 20, "#FFFFFF") + sparkle(-110, 120, 14, P["sun_glow"]))


def crown():
    gold, dark = P["bell"], P["bell_dark"]
    tips = [(-130, -70), (-64, -104), (0, -130), (64, -104), (130, -70)]
    return (ground(0, 120, 140, 14)
            + f'<path d="M-118 86 L-130 -70 L-80 -10 L-64 -104 L-30 -16 L0 -130 L30 -16 L64 -104 L80 -10 '
              f'L130 -70 L118 86 Z" fill="{gold}" {line()}/>'
            + f'<path d="M-104 -30 L-98 62 M104 -30 L98 62" stroke="#FFFFFF" stroke-width="6" opacity="0.4" '
              f'stroke-linecap="round"/>'
            + f'<rect x="-122" y="52" width="244" height="48" rx="12" fill="{dark}" {line()}/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="13" fill="{P["sun_glow"]}" {line(DETAIL)}/>' for x, y in tips)
            + f'<path d="M0 46 L20 76 L0 106 L-20 76 Z" fill="{P["red"]}" {line(DETAIL)}/>'
            + f'<circle cx="-72" cy="76" r="13" fill="{P["blue"]}" {line(DETAIL)}/>'
            + f'<circle cx="72" cy="76" r="13" fill="{P["green"]}" {line(DETAIL)}/>'
            + shine(-4, 66, 5, 9, 0, 0.7) + shine(-76, 71, 5, 4, 0, 0.7) + shine(68, 71, 5, 4, 0, 0.7)
            + sparkle(-130, -130, 18, "#FFFFFF") + sparkle(140, -130, 14, P["sun_glow"]))


def ice_cream():
    cone = shade(P["cocoa"], 1.45)
    waffle = shade(P["cocoa"], 0.95)
    clip = '<clipPath id="coneClip"><path d="M-62 20 L62 20 L0 168 Z"/></clipPath>'
    grid = "".join(f'<path d="M{x} 0 L{x + 120} 180 M{x} 180 L{x + 120} 0" stroke="{waffle}" stroke-width="4"/>'
                   for x in range(-180, 80, 34))
    sprinkles = "".join(
        f'<rect x="{x - 8}" y="{y - 3}" width="16" height="6" rx="3" fill="{c}" transform="rotate({a} {x} {y})"/>'
        for x, y, a, c in ((-26, -112, 30, P["sun"]), (18, -126, -40, P["blue"]), (30, -88, 60, P["green"]),
                           (-8, -80, -10, "#FFFFFF"), (-40, -86, 80, P["purple"])))
    return (f'<defs>{clip}</defs>'
            + f'<path d="M-62 20 L62 20 L0 168 Z" fill="{cone}"/>'
            + f'<g clip-path="url(#coneClip)">{grid}</g>'
            + f'<path d="M-62 20 L62 20 L0 168 Z" fill="none" {line()}/>'
            # mint scoop, its drips, then the strawberry one
            + f'<path d="M-74 18 Q-84 -50 -10 -56 Q70 -60 74 14 Q72 34 56 26 Q50 48 38 30 Q20 36 4 28 '
              f'Q-12 52 -24 30 Q-44 36 -56 26 Q-72 34 -74 18 Z" fill="{P["zobo_light"]}" {line()}/>'
            + f'<circle cy="-98" r="58" fill="{P["cheek"]}" {line()}/>'
            + sprinkles
            + shine(-30, -124, 16, 10, -35, 0.5) + shine(-44, -22, 14, 8, -20, 0.45)
            + f'<path d="M6 -152 Q14 -176 34 -174" fill="none" {line(DETAIL)}/>'
            + f'<circle cx="2" cy="-154" r="18" fill="{P["red"]}" {line(DETAIL)}/>'
            + shine(-5, -161, 5, 4, 0, 0.7))


def rocket():
    o = line()
    return (f'<g transform="rotate(30)">'
            + f'<path d="M-26 96 Q0 168 26 96 Z" fill="{P["orange"]}" {line(DETAIL)}/>'
            + f'<path d="M-14 96 Q0 136 14 96 Z" fill="{P["sun"]}"/>'
            + f'<path d="M-36 40 L-84 106 L-38 96 Z M36 40 L84 106 L38 96 Z" fill="{P["red"]}" {o}/>'
            + f'<path d="M0 -150 Q60 -96 46 100 H-46 Q-60 -96 0 -150 Z" fill="#FFFFFF" {o}/>'
            + f'<path d="M0 -150 Q32 -122 42 -86 H-42 Q-32 -122 0 -150 Z" fill="{P["red"]}" {o}/>'
            + f'<circle cy="-18" r="26" fill="{P["sky_top"]}" stroke="{INK}" stroke-width="{LINE_RING}"/>'
            + shine(-8, -26, 8, 11, 30, 0.7)
            + f'<path d="M-8 60 V100 M8 60 V100" stroke="{P["red"]}" stroke-width="6" stroke-linecap="round"/>'
            + shine(-24, -60, 7, 30, 8, 0.25)
            + '</g>'
            + star(-110, -96, 18) + star(124, 100, 14, P["sun_glow"]) + sparkle(-128, 40, 14, P["pink"]))


LINE_RING = 6


def top():
    stripes = ''.join(f'<rect x="-140" y="{y}" width="280" height="{h}" fill="{c}"/>'
                      for y, h, c in ((-90, 50, P["purple"]), (-40, 36, P["sun"]), (-4, 36, P["pink"]),
                                      (32, 40, P["blue"]), (72, 70, P["green"])))
    shape = "M0 -86 Q118 -86 126 -22 Q118 40 0 128 Q-118 40 -126 -22 Q-118 -86 0 -86 Z"
    return (ground(0, 140, 70, 10)
            + f'<path d="M-154 -40 Q-164 -10 -154 20 M154 -40 Q164 -10 154 20 M-170 -20 Q-174 -4 -170 10 '
              f'M170 -20 Q174 -4 170 10" fill="none" stroke="{P["blue"]}" stroke-width="5" stroke-linecap="round"/>'
            + f'<rect x="-12" y="-142" width="24" height="62" rx="10" fill="{P["red"]}" {line()}/>'
            + f'<defs><clipPath id="topClip"><path d="{shape}"/></clipPath></defs>'
            + f'<g clip-path="url(#topClip)">{stripes}</g>'
            + f'<path d="{shape}" fill="none" {line()}/>'
            + f'<path d="M-6 126 L0 148 L6 126" fill="{P["cocoa"]}" {line(DETAIL)}/>'
            + shine(-60, -56, 28, 12, -15, 0.45)
            + sparkle(-130, -110, 16, P["sun"]) + sparkle(126, -116, 12, P["pink"]))


# (name on its card, picture)
OBJECTS = [
    ("O minge!", ball),
    ("Un ursuleț!", teddy),
    ("Un zmeu!", kite),
    ("O mașinuță!", car),
    ("Trei baloane!", balloons),
    ("O medalie!", medal),
    ("O coroană!", crown),
    ("O înghețată!", ice_cream),
    ("O rachetă!", rocket),
    ("Un titirez!", top),
]

__all__ = ["OBJECTS", "fmt"]
