"""The ten sound rewards as pictures of what makes the sound, each with the sound going out of it
(arcs, notes). SOUNDS lists them in reward order with the name on their card; c_rec_l<n>.mp3 is the
sound of picture n."""

from tikolo_reward_art import DETAIL, INK, PALETTE, ground, line, note, shade, shine, sparkle, star, waves

P = PALETTE


def rooster():
    o = line()
    feathers = "".join(
        f'<path d="M-60 30 Q{x0} {y0} {x1} {y1} Q{x2} {y2} -40 60 Z" fill="{c}" {o}/>'
        for x0, y0, x1, y1, x2, y2, c in ((-120, -90, -150, -40, -150, 20, P["green"]),
                                          (-100, -120, -120, -90, -110, -20, P["blue"]),
                                          (-150, -10, -156, 40, -120, 70, P["purple"])))
    return (ground(0, 160, 90, 12)
            + f'<path d="M-20 100 L-26 150 M-26 150 L-44 158 M-26 150 L-14 160 M22 100 L26 150 M26 150 L8 158 '
              f'M26 150 L40 160" fill="none" stroke="{P["orange"]}" stroke-width="8" stroke-linecap="round"/>'
            + feathers
            + f'<path d="M-80 40 Q-80 -20 0 -20 Q40 -20 52 -60 L96 -46 Q96 20 70 60 Q40 112 -10 112 '
              f'Q-80 112 -80 40 Z" fill="{P["orange"]}" {o}/>'
            + f'<path d="M-44 34 Q4 8 50 38 Q42 56 30 54 Q26 72 10 68 Q2 84 -14 78 Q-52 66 -44 34 Z" fill="{shade(P["orange"], 0.85)}" {line(DETAIL)}/>'
            # head raised to crow
            + f'<path d="M26 -96 Q34 -126 54 -118 Q60 -146 80 -134 Q92 -152 106 -132 Q118 -126 108 -104 Z" '
              f'fill="{P["red"]}" {o}/>'
            + f'<circle cx="72" cy="-80" r="40" fill="{P["sun"]}" {o}/>'
            + f'<path d="M104 -92 L150 -110 L110 -76 Z" fill="{P["bell"]}" {line(DETAIL)}/>'
            + f'<path d="M108 -70 L146 -60 L104 -58 Z" fill="{P["bell_dark"]}" {line(DETAIL)}/>'
            + f'<path d="M98 -50 Q110 -20 92 -14 Q80 -24 88 -50 Z" fill="{P["red"]}" {line(DETAIL)}/>'
            + f'<circle cx="80" cy="-92" r="7" fill="{INK}"/><circle cx="82" cy="-95" r="2.5" fill="#FFFFFF"/>'
            + shine(52, -100, 12, 7, -30, 0.4)
            + waves(140, -86, -30, 3, 10, 12, P["purple"], 5))


def cat():
    fur, dark, light = P["orange"], shade(P["orange"], 0.8), P["cream"]
    o = line()
    return (ground(0, 156, 110, 12)
            + f'<path d="M70 130 Q160 130 150 40 Q146 10 128 22" fill="none" stroke="{INK}" stroke-width="30" stroke-linecap="round"/>'
            + f'<path d="M70 130 Q160 130 150 40 Q146 10 128 22" fill="none" stroke="{fur}" stroke-width="20" stroke-linecap="round"/>'
            + f'<path d="M-80 140 Q-100 40 -40 10 H40 Q100 40 80 140 Z" fill="{fur}" {o}/>'
            + f'<path d="M-40 140 Q-50 70 0 56 Q50 70 40 140 Z" fill="{light}"/>'
            + f'<ellipse cx="-36" cy="142" rx="26" ry="16" fill="{light}" {o}/><ellipse cx="36" cy="142" rx="26" ry="16" fill="{light}" {o}/>'
            # head: ears, face
            + f'<path d="M-84 -70 L-88 -160 L-20 -114 Z M84 -70 L88 -160 L20 -114 Z" fill="{fur}" {o}/>'
            + f'<path d="M-74 -94 L-76 -140 L-40 -114 Z M74 -94 L76 -140 L40 -114 Z" fill="{P["cheek"]}"/>'
            + f'<ellipse cy="-56" rx="94" ry="78" fill="{fur}" {o}/>'
            + f'<path d="M-20 -132 L-14 -104 M0 -134 V-104 M20 -132 L14 -104" stroke="{dark}" stroke-width="7" stroke-linecap="round"/>'
            # happy closed eyes, open mouth: meow
            + f'<path d="M-56 -66 Q-40 -84 -24 -66 M24 -66 Q40 -84 56 -66" fill="none" {line()}/>'
            + f'<path d="M-8 -42 H8 L0 -32 Z" fill="{P["pink"]}" {line(DETAIL)}/>'
            + f'<path d="M-22 -20 Q0 -34 22 -20 Q20 12 0 14 Q-20 12 -22 -20 Z" fill="{P["mouth"]}" {line(DETAIL)}/>'
            + f'<path d="M-12 6 Q0 -6 12 6 Q0 14 -12 6 Z" fill="{P["tongue"]}"/>'
            + f'<path d="M-40 -36 L-100 -46 M-40 -28 L-100 -20 M40 -36 L100 -46 M40 -28 L100 -20" {line(3)}/>'
            + f'<ellipse cx="-58" cy="-40" rx="12" ry="8" fill="{P["cheek"]}" opacity="0.75"/>'
            + f'<ellipse cx="58" cy="-40" rx="12" ry="8" fill="{P["cheek"]}" opacity="0.75"/>'
            + note(-140, -120, 1.0, P["purple"]) + note(136, -110, 0.8, P["pink"], 10))


def frog():
    skin, dark, belly = P["grass"], P["grass_dark"], P["hill_far"]
    o = line()
    return (ground(0, 150, 140, 14)
            + f'<path d="M-120 140 Q-150 60 -100 40 Q-60 80 -70 140 Z M120 140 Q150 60 100 40 Q60 80 70 140 Z" fill="{dark}" {o}/>'
            + f'<path d="M-110 130 Q-110 -30 0 -40 Q110 -30 110 130 Q0 150 -110 130 Z" fill="{skin}" {o}/>'
            + f'<path d="M-60 130 Q-70 50 0 40 Q70 50 60 130 Z" fill="{belly}"/>'
            # the puffed throat of a croak
            + f'<ellipse cy="64" rx="54" ry="38" fill="{shade(belly, 1.3)}" {line(DETAIL)}/>'
            + shine(-18, 50, 20, 10, -10, 0.6)
            + f'<ellipse cx="-80" cy="140" rx="40" ry="14" fill="{skin}" {o}/><ellipse cx="80" cy="140" rx="40" ry="14" fill="{skin}" {o}/>'
            + f'<circle cx="-54" cy="-60" r="40" fill="{skin}" {o}/><circle cx="54" cy="-60" r="40" fill="{skin}" {o}/>'
            + f'<circle cx="-54" cy="-62" r="26" fill="#FFFFFF" {line(DETAIL)}/><circle cx="54" cy="-62" r="26" fill="#FFFFFF" {line(DETAIL)}/>'
            + f'<circle cx="-48" cy="-60" r="13" fill="{INK}"/><circle cx="48" cy="-60" r="13" fill="{INK}"/>'
            + '<circle cx="-44" cy="-65" r="4.5" fill="#FFFFFF"/><circle cx="52" cy="-65" r="4.5" fill="#FFFFFF"/>'
            + f'<path d="M-66 -8 Q0 28 66 -8" fill="none" {line()}/>'
            + f'<ellipse cx="-72" cy="-2" rx="12" ry="7" fill="{P["cheek"]}" opacity="0.7"/>'
            + f'<ellipse cx="72" cy="-2" rx="12" ry="7" fill="{P["cheek"]}" opacity="0.7"/>'
            + waves(100, -110, -45, 3, 12, 12, P["purple"], 5) + waves(-100, -110, -135, 3, 12, 12, P["purple"], 5))


def drum():
    o = line()
    zig = "M-110 10 L-74 96 L-38 10 L0 96 L38 10 L74 96 L110 10"
    return (ground(0, 150, 130, 14)
            + f'<path d="M-120 -10 V110 Q-120 150 0 150 Q120 150 120 110 V-10 Z" fill="{P["red"]}" {o}/>'
            + f'<path d="{zig}" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linejoin="round"/>'
            + f'<path d="M-120 104 Q-120 140 0 140 Q120 140 120 104" fill="none" stroke="{P["bell"]}" stroke-width="14"/>'
            + f'<path d="M-120 104 Q-120 150 0 150 Q120 150 120 104" fill="none" {line()}/>'
            + f'<ellipse cy="-10" rx="120" ry="36" fill="{P["bell"]}" {o}/>'
            + f'<ellipse cy="-12" rx="104" ry="27" fill="{P["cream"]}" {line(DETAIL)}/>'
            + shine(-80, 40, 10, 40, 0, 0.3)
            # sticks landing on the skin
            + f'<path d="M-130 -130 L-20 -24 M130 -130 L20 -24" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
            + f'<path d="M-130 -130 L-20 -24 M130 -130 L20 -24" stroke="{P["cocoa"]}" stroke-width="8" stroke-linecap="round"/>'
            + f'<circle cx="-20" cy="-26" r="12" fill="{P["cream"]}" {line(DETAIL)}/>'
            + f'<circle cx="20" cy="-26" r="12" fill="{P["cream"]}" {line(DETAIL)}/>'
            + f'<path d="M-6 -70 V-100 M-40 -62 L-58 -86 M28 -62 L46 -86" stroke="{P["orange"]}" stroke-width="6" stroke-linecap="round"/>'
            + star(-150, -30, 14) + star(150, -40, 12))


def trumpet():
    gold, dark = P["bell"], P["bell_dark"]
    o = line()
    return (f'<g transform="rotate(-14)">'
            + f'<path d="M-150 14 H40 L150 -60 Q160 10 150 82 L40 34 H-150 Z" fill="{gold}" {o}/>'
            + f'<ellipse cx="150" cy="11" rx="16" ry="71" fill="{dark}" {o}/>'
            + f'<rect x="-172" y="6" width="26" height="36" rx="8" fill="{gold}" {line(DETAIL)}/>'
            + f'<path d="M-100 34 V70 Q-100 90 -80 90 H20 Q40 90 40 70 V34" fill="none" stroke="{INK}" stroke-width="18" stroke-linejoin="round"/>'
            + f'<path d="M-100 34 V70 Q-100 90 -80 90 H20 Q40 90 40 70 V34" fill="none" stroke="{gold}" stroke-width="10" stroke-linejoin="round"/>'
            + "".join(f'<rect x="{x - 9}" y="-40" width="18" height="54" rx="4" fill="{dark}" {line(DETAIL)}/>'
                      f'<rect x="{x - 14}" y="-52" width="28" height="14" rx="6" fill="{gold}" {line(DETAIL)}/>'
                      for x in (-60, -26, 8))
            + shine(-40, 20, 70, 3, 0, 0.5)
            + '</g>'
            + note(72, -138, 0.9, P["purple"]) + note(132, -150, 0.75, P["pink"], 10) + note(-4, -118, 0.7, P["blue"], -20))


def bell():
    gold, dark = P["bell"], P["bell_dark"]
    o = line()
    return (f'<g transform="rotate(-16 0 -40)">'
            + f'<circle cy="96" r="22" fill="{dark}" {o}/>'
            + f'<path d="M-110 80 Q-90 60 -86 0 Q-80 -110 0 -112 Q80 -110 86 0 Q90 60 110 80 Q0 110 -110 80 Z" fill="{gold}" {o}/>'
            + f'<path d="M-110 80 Q0 110 110 80" fill="none" stroke="{dark}" stroke-width="10"/>'
            + f'<path d="M-110 80 Q0 110 110 80" fill="none" {line()}/>'
            + shine(-46, -40, 16, 44, 12, 0.4)
            # a red bow on top
            + f'<path d="M0 -116 L-56 -150 L-52 -96 Z M0 -116 L56 -150 L52 -96 Z" fill="{P["red"]}" {line(DETAIL)}/>'
            + f'<path d="M-8 -112 L-30 -60 L-14 -66 L-6 -52 Z M8 -112 L30 -60 L14 -66 L6 -52 Z" fill="{P["red"]}" {line(DETAIL)}/>'
            + f'<circle cy="-116" r="14" fill="{shade(P["red"], 0.85)}" {line(DETAIL)}/>'
            + '</g>'
            + f'<path d="M-140 -20 Q-156 20 -140 60 M-160 -36 Q-180 20 -160 76 M140 -50 Q156 -10 140 30 M160 -66 '
              f'Q180 -10 160 46" fill="none" stroke="{P["purple"]}" stroke-width="5" stroke-linecap="round"/>'
            + sparkle(120, 110, 16, P["sun_glow"]) + sparkle(-130, 120, 12, P["pink"]))


def xylophone():
    colours = [P["red"], P["orange"], P["sun"], P["green"], P["lagoon"], P["blue"], P["purple"]]
    bars = ""
    for i, c in enumerate(colours):
        x = -132 + i * 44
        h = 150 - i * 12
        y0 = 40 - h / 2
        bars += (f'<rect x="{x - 17}" y="{y0}" width="34" height="{h}" rx="10" fill="{c}" {line()}/>'
                 f'<circle cx="{x}" cy="{y0 + 16}" r="4" fill="{INK}"/><circle cx="{x}" cy="{y0 + h - 16}" r="4" fill="{INK}"/>'
                 + shine(x - 7, y0 + h / 2, 3.5, h / 2 - 24, 0, 0.35))
    rails = (f'<path d="M-160 -14 L160 6 M-160 94 L160 74" stroke="{INK}" stroke-width="18" stroke-linecap="round"/>'
             f'<path d="M-160 -14 L160 6 M-160 94 L160 74" stroke="{P["cocoa"]}" stroke-width="10" stroke-linecap="round"/>')
    mallets = ""
    for x0, y0, x1, y1 in ((-40, 160, -70, 40), (90, 160, 54, 46)):
        mallets += (f'<path d="M{x0} {y0} L{x1} {y1}" stroke="{INK}" stroke-width="13" stroke-linecap="round"/>'
                    f'<path d="M{x0} {y0} L{x1} {y1}" stroke="{P["cream_dark"]}" stroke-width="6" stroke-linecap="round"/>'
                    f'<circle cx="{x1}" cy="{y1}" r="17" fill="{P["pink"]}" {line(DETAIL)}/>')
    return (ground(0, 130, 150, 12) + rails + bars + mallets
            + note(-120, -120, 1.0, P["red"]) + note(-40, -142, 0.8, P["green"], 10) + note(60, -120, 0.9, P["blue"])
            + note(140, -136, 0.7, P["purple"], 12))


def train():
    o = line()
    puffs = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" {line(DETAIL)}/>'
                    for x, y, r in ((76, -98, 20), (44, -124, 26), (-2, -144, 30)))
    return (ground(0, 130, 170, 12)
            + puffs
            + f'<path d="M60 -48 L54 -82 H94 L88 -48 Z" fill="{P["ink_soft"]}" {o}/>'
            + f'<rect x="-150" y="-110" width="106" height="150" rx="12" fill="{P["red"]}" {o}/>'
            + f'<path d="M-164 -110 H-30" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
            + f'<path d="M-164 -110 H-30" stroke="{shade(P["red"], 0.8)}" stroke-width="8" stroke-linecap="round"/>'
            + f'<rect x="-130" y="-86" width="64" height="52" rx="10" fill="{P["sky_bottom"]}" {line(DETAIL)}/>'
            + f'<rect x="-50" y="-48" width="190" height="88" rx="30" fill="{P["blue"]}" {o}/>'
            + f'<path d="M10 -48 V40 M64 -48 V40" stroke="{P["sun"]}" stroke-width="7"/>'
            + f'<circle cx="118" cy="-6" r="12" fill="{P["sun"]}" {line(DETAIL)}/>'
            + f'<path d="M140 40 L168 86 H124 Z" fill="{P["sun"]}" {o}/>'
            + f'<rect x="-160" y="36" width="300" height="26" rx="10" fill="{INK}"/>'
            + "".join(f'<circle cx="{x}" cy="76" r="{r}" fill="{P["red"]}" {o}/><circle cx="{x}" cy="76" r="{r * 0.35}" fill="{P["sun"]}"/>'
                      for x, r in ((-104, 38), (10, 30), (90, 30)))
            + f'<path d="M-104 76 H90" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
            + shine(-20, -32, 40, 8, 0, 0.3)
            + note(-150, -150, 0.8, P["purple"]) + waves(100, -120, -40, 3, 11, 12, P["purple"], 5))


def bird():
    body, belly = P["blue"], P["sun"]
    o = line()
    leaves = "".join(f'<ellipse cx="{x}" cy="{y}" rx="26" ry="12" transform="rotate({a} {x} {y})" fill="{P["green"]}" {line(DETAIL)}/>'
                     for x, y, a in ((-130, 96, -30), (-96, 128, 30), (120, 104, 20)))
    return (f'<path d="M-170 110 Q0 80 170 118" fill="none" stroke="{INK}" stroke-width="22" stroke-linecap="round"/>'
            + f'<path d="M-170 110 Q0 80 170 118" fill="none" stroke="{P["cocoa"]}" stroke-width="13" stroke-linecap="round"/>'
            + leaves
            + f'<path d="M-70 40 L-150 -10 L-140 40 L-160 60 Z" fill="{shade(body, 0.8)}" {o}/>'
            + f'<path d="M-16 90 V110 M20 90 V110" stroke="{P["orange"]}" stroke-width="8" stroke-linecap="round"/>'
            + f'<ellipse cy="20" rx="96" ry="80" fill="{body}" {o}/>'
            + f'<ellipse cx="20" cy="46" rx="56" ry="46" fill="{belly}"/>'
            + f'<path d="M-66 -6 Q-8 -18 10 22 Q0 30 -8 28 Q-10 46 -26 44 Q-32 62 -50 56 Q-90 36 -66 -6 Z" fill="{shade(body, 0.8)}" {line(DETAIL)}/>'
            + f'<circle cx="30" cy="-30" r="12" fill="{INK}"/><circle cx="34" cy="-34" r="4" fill="#FFFFFF"/>'
            + f'<path d="M80 -24 L128 -44 L88 -6 Z" fill="{P["orange"]}" {line(DETAIL)}/>'
            + f'<path d="M86 0 L126 10 L84 8 Z" fill="{P["orange"]}" {line(DETAIL)}/>'
            + f'<ellipse cx="52" cy="-4" rx="10" ry="6" fill="{P["cheek"]}" opacity="0.8"/>'
            + shine(-30, -34, 26, 12, -20, 0.35)
            + note(110, -110, 1.0, P["pink"]) + note(30, -140, 0.8, P["purple"], 10) + note(150, -50, 0.7, P["green"], 14))


def applause():
    hand, cuff = shade(P["orange"], 1.7), P["blue"]
    # One hand seen from its back, fingers up, thumb out to the left; the other is its mirror image.
    outline = ("M-30 76 L-34 -62 Q-34 -106 2 -106 Q36 -106 36 -62 L34 76 Z")
    thumb = "M-32 -2 Q-58 -40 -72 -26 Q-84 -12 -32 40 Z"

    def one(sign):
        return (f'<g transform="translate({-48 * sign} 24) rotate({16 * sign}) scale({sign} 1)">'
                f'<path d="{thumb}" fill="{hand}" {line()}/>'
                f'<path d="{outline}" fill="{hand}" {line()}/>'
                f'<path d="M-14 -100 V-40 M3 -104 V-40 M20 -100 V-40" fill="none" {line(3)}/>'
                + shine(-18, -70, 6, 18, 0, 0.6)
                + f'<rect x="-40" y="70" width="82" height="40" rx="12" fill="{cuff}" {line()}/>'
                + '</g>')
    return (one(1) + one(-1)
            + f'<path d="M0 -126 V-156 M-36 -118 L-56 -144 M36 -118 L56 -144" stroke="{P["orange"]}" stroke-width="7" stroke-linecap="round"/>'
            + star(-140, -80, 18, P["pink"]) + star(140, -90, 18, P["blue"]) + star(-124, 60, 14, P["sun"])
            + sparkle(130, 50, 16, P["green"]) + sparkle(-60, -150, 12, P["sun"]) + sparkle(70, -150, 12, P["purple"]))


# (name on its card, picture)
SOUNDS = [
    ("Cocoșul", rooster),
    ("Pisica", cat),
    ("Broasca", frog),
    ("Toba", drum),
    ("Trompeta", trumpet),
    ("Clopoțelul", bell),
    ("Xilofonul", xylophone),
    ("Trenul", train),
    ("Păsărica", bird),
    ("Aplauze", applause),
]

__all__ = ["SOUNDS"]
