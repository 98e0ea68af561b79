"""The ten-question test: a big teal clock with the hands the child drags ("theArrow" with its tip
"varf", "mc2") and two fixed hands that show a time to read ("limba_mica", one frame per minute past
twelve; "limba_mare", one frame per 5-minute mark); beside it the hour and minute fields "txtOra" and
"txtMin" (red like the hour hand, blue like the minute hand); at the top the counter of right answers
"txtI" and the score "txtP"; and the celebration "mcAnimP" (1 day: the sun, 2 night: the moon) that
plays every hundred points and ends on an empty frame."""

import json
import math

import tikolo_clock as C
from tikolo_alarm import grab_ring, meadow_scene, minute_knob_y
from tikolo_icons import star
from tikolo_style import FONT, PALETTE, doc, drop_shadow, fmt

INK = PALETTE["ink"]
R, CX, CY = 165, 230, 262
HOUR_X, MIN_X, FIELDS_Y = 492, 622, 178
ZOBO = "/common/art/zobo/"


def svg(text, pivot="center"):
    return {"svgText": text, "pivot": pivot}


def field_plate(colour, w=104, h=88):
    """A cream card for two big digits, rimmed in the colour of its hand."""
    box_w, box_h = w + 20, h + 20
    rect = f'<rect x="{fmt(-w / 2)}" y="{fmt(-h / 2)}" width="{w}" height="{h}" rx="20"/>'
    b = drop_shadow(rect, dy=4, alpha=0.24)
    b += (f'<rect x="{fmt(-w / 2)}" y="{fmt(-h / 2)}" width="{w}" height="{h}" rx="20" fill="{PALETTE["cream"]}" '
          f'stroke="{colour}" stroke-width="6"/>'
          f'<rect x="{fmt(-w / 2 - 3)}" y="{fmt(-h / 2 - 3)}" width="{w + 6}" height="{h + 6}" rx="23" fill="none" '
          f'stroke="{INK}" stroke-width="2.5"/>'
          f'<path d="M{fmt(-w / 2 + 14)} {fmt(h / 2 - 14)} H{fmt(w / 2 - 14)}" stroke="{PALETTE["cream_dark"]}" '
          f'stroke-width="4" stroke-linecap="round"/>')
    return doc(box_w, box_h, b, -box_w / 2, -box_h / 2)


def colon():
    b = ''.join(f'<circle cy="{y}" r="8" fill="{INK}"/>' for y in (-16, 16))
    return doc(24, 56, b, -12, -28)


def label(text_, colour, size=26):
    w, h = len(text_) * size * 0.62 + 30, size * 1.6
    b = (f'<text y="{fmt(size * 0.36)}" font-family="{FONT}" font-size="{size}" font-weight="bold" '
         f'text-anchor="middle" fill="{colour}" stroke="#FFFFFF" stroke-width="8" stroke-linejoin="round" '
         f'paint-order="stroke">{text_}</text>')
    return doc(w, h, b, -w / 2, -h / 2)


def pill(w, h, icon):
    """A white pill with an icon on its left: the counter and the score sit on it."""
    box_w, box_h = w + 20, h + 20
    shape = f'<rect x="{fmt(-w / 2)}" y="{fmt(-h / 2)}" width="{w}" height="{h}" rx="{fmt(h / 2)}"/>'
    b = drop_shadow(shape, dy=4, alpha=0.22)
    b += (f'<rect x="{fmt(-w / 2)}" y="{fmt(-h / 2)}" width="{w}" height="{h}" rx="{fmt(h / 2)}" fill="#FFFFFF" '
          f'stroke="{INK}" stroke-width="3"/>')
    b += f'<g transform="translate({fmt(-w / 2 + h / 2 + 2)} 0)">{icon}</g>'
    return doc(box_w, box_h, b, -box_w / 2, -box_h / 2)


def check_badge(r=19):
    return (f'<circle r="{r}" fill="{PALETTE["green"]}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M-8 0 L-2 7 L9 -7" fill="none" stroke="#FFFFFF" stroke-width="5" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def star_badge():
    return star(21, PALETTE["sun"], INK, 3)


def text_field(width, height, size, text_, colour=INK, max_chars=None):
    t = {"width": width, "height": height, "font": "Andika", "fontSize": size, "bold": True, "color": colour,
         "align": "center", "text": text_}
    if max_chars:
        t["maxChars"] = max_chars
    return {"text": t}


# -- the celebration ------------------------------------------------------------------------------------

def sun_face(r=62):
    rays = ""
    for i in range(12):
        a = 30 * i
        rays += (f'<path transform="rotate({a})" d="M-11 {fmt(-r - 6)} L0 {fmt(-r - 40)} L11 {fmt(-r - 6)} Z" '
                 f'fill="{PALETTE["sun"]}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    return rays


def sun_disc(r=62):
    return (f'<circle r="{r}" fill="{PALETTE["sun"]}" stroke="{INK}" stroke-width="4"/>'
            f'<ellipse cx="-20" cy="-26" rx="22" ry="12" fill="#FFFFFF" opacity="0.3"/>'
            f'<path d="M-30 -10 Q-20 -22 -10 -10 M10 -10 Q20 -22 30 -10" fill="none" stroke="{INK}" '
            f'stroke-width="5" stroke-linecap="round"/>'
            f'<circle cx="-36" cy="12" r="9" fill="{PALETTE["cheek"]}" opacity="0.75"/>'
            f'<circle cx="36" cy="12" r="9" fill="{PALETTE["cheek"]}" opacity="0.75"/>'
            f'<path d="M-22 12 Q0 38 22 12 Z" fill="{PALETTE["mouth"]}" stroke="{INK}" stroke-width="4" '
            f'stroke-linejoin="round"/>')


def moon():
    body = (f'<path d="M10 -66 A66 66 0 1 0 58 38 A54 54 0 1 1 10 -66 Z" fill="{PALETTE["cream"]}" '
            f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    face = (f'<path d="M-34 -6 Q-26 -16 -18 -6" fill="none" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>'
            f'<circle cx="-36" cy="12" r="7" fill="{PALETTE["cheek"]}" opacity="0.75"/>'
            f'<path d="M-30 20 Q-20 32 -8 22" fill="none" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>')
    return doc(170, 170, drop_shadow(body, dy=4, alpha=0.26) + body + face, -85, -85)


def sparkle(colour):
    return doc(60, 60, star(24, colour, INK, 3), -30, -30)


def celebration(name, centre_art, twinkle_colour, spin):
    """The art pops up, its sparkles twinkle around it, then it all fades; the last frame is empty."""
    s = {}
    kids = []
    if spin:
        s[f"{name}Rays"] = svg(doc(260, 260, sun_face(), -130, -130))
        kids.append({"symbol": f"{name}Rays", "frames": "1-69", "keys": [
            {"frame": 1, "scale": 0.2, "rotation": 0, "alpha": 1, "tween": True, "ease": "backOut"},
            {"frame": 14, "scale": 1, "rotation": 40, "tween": True},
            {"frame": 54, "scale": 1, "rotation": 160, "alpha": 1, "tween": True, "ease": "quadIn"},
            {"frame": 69, "scale": 1.3, "rotation": 200, "alpha": 0}]})
    kids.append({"symbol": f"{name}Art", "frames": "1-69", "keys": [
        {"frame": 1, "scale": 0.2, "alpha": 1, "tween": True, "ease": "backOut"},
        {"frame": 14, "scale": 1, "tween": True, "ease": "quadInOut"},
        {"frame": 34, "scale": 1.08, "tween": True, "ease": "quadInOut"},
        {"frame": 54, "scale": 1, "alpha": 1, "tween": True, "ease": "quadIn"},
        {"frame": 69, "scale": 1.2, "alpha": 0}]})
    s[f"{name}Art"] = svg(centre_art)
    s[f"{name}Sparkle"] = svg(sparkle(twinkle_colour))
    for i in range(8):
        a = math.radians(45 * i + 22.5)
        d = 150 if i % 2 else 128
        start = 4 + 3 * i
        kids.append({"symbol": f"{name}Sparkle", "frames": f"{start}-69", "keys": [
            {"frame": start, "x": 0, "y": 0, "scale": 0.3, "alpha": 1, "rotation": 0, "tween": True, "ease": "cubicOut"},
            {"frame": start + 14, "x": round(d * math.sin(a), 1), "y": round(-d * math.cos(a), 1), "scale": 1,
             "rotation": 90, "tween": True, "ease": "quadInOut"},
            {"frame": 54, "scale": 0.8, "alpha": 1, "rotation": 200, "tween": True},
            {"frame": 69, "scale": 0.2, "alpha": 0, "rotation": 260}]})
    # Frame 70 holds nothing: once played, the celebration leaves the screen as it found it.
    s[name] = {"frames": 70, "children": kids, "scripts": {"70": "stop"}}
    return s


# -- the file ---------------------------------------------------------------------------------------------

symbols = {
    "scene": {"svgText": meadow_scene()},
    "dial": svg(C.face(R)),
    "hourHand": svg(C.hour_hand(R), C.hand_pivot("hour", R)),
    "minuteHand": svg(C.minute_hand(R), C.hand_pivot("minute", R)),
    "hub": svg(C.hub(R)),
    "grabRing": svg(grab_ring(R)),
    "tipHit": {"draw": [{"circle": [0, 0, max(32, R * 0.2)], "fill": "#FFFFFF", "alpha": 0}]},
    "hourPlate": svg(field_plate(PALETTE["red"])),
    "minutePlate": svg(field_plate(PALETTE["blue"])),
    "colon": svg(colon()),
    "labelHour": svg(label("ora", PALETTE["red"])),
    "labelMinute": svg(label("minutele", PALETTE["blue"])),
    "counterPill": svg(pill(170, 50, check_badge())),
    "scorePill": svg(pill(170, 50, star_badge())),
    "fieldText": text_field(96, 70, 56, "00", max_chars=2),
    "scoreText": text_field(96, 40, 30, "0"),
    "counterText": text_field(96, 40, 30, "0 / 10"),
}
# The draggable hands: the tip is the one place to grab the minute hand; the sunny ring breathes there.
symbols["Tip"] = {"frames": 75, "children": [
    {"symbol": "tipHit"},
    {"symbol": "grabRing", "keys": [
        {"frame": 1, "scale": 1, "alpha": 0.9, "tween": True, "ease": "quadInOut"},
        {"frame": 38, "scale": 1.18, "alpha": 0.35, "tween": True, "ease": "quadInOut"},
        {"frame": 75, "scale": 1, "alpha": 0.9}]}]}
symbols["MinuteArrow"] = {"children": [{"symbol": "minuteHand"}, {"symbol": "hub"},
                                       {"symbol": "Tip", "name": "varf", "y": round(minute_knob_y(R), 2)}]}
symbols["HourArrow"] = {"children": [{"symbol": "hourHand"}]}
# The fixed hands: frame f of the hour hand stands f minutes past twelve (half a degree a minute), frame k
# of the minute hand on the mark of 5 × (k − 1) minutes.
symbols["FixedHourHand"] = {"frames": 715, "children": [{"symbol": "hourHand", "keys": [
    {"frame": 1, "rotation": 0.5, "tween": True, "ease": "linear"}, {"frame": 715, "rotation": 357.5}]}],
    "scripts": {"1": "stop"}}
symbols["FixedMinuteHand"] = {"frames": 12, "children": [
    {"symbol": "minuteHand", "keys": [{"frame": 1, "rotation": 0, "tween": True, "ease": "linear"},
                                      {"frame": 12, "rotation": 330}]},
    {"symbol": "hub"}], "scripts": {"1": "stop"}}

symbols.update(celebration("Day", doc(200, 200, drop_shadow('<circle r="62"/>', dy=4, alpha=0.2) + sun_disc(),
                                      -100, -100), PALETTE["sun"], spin=True))
symbols.update(celebration("Night", moon(), PALETTE["sun_glow"], spin=False))
# Each frame's first child clip is the celebration of that time of day.
symbols["Celebration"] = {"frames": 2, "children": [{"symbol": "Day", "frames": 1}, {"symbol": "Night", "frames": 2}],
                          "scripts": {"1": "stop", "2": "stop"}}

kids = [
    {"symbol": "scene"},
    {"symbol": "dial", "x": CX, "y": CY},
    {"symbol": "FixedHourHand", "name": "limba_mica", "x": CX, "y": CY, "visible": False},
    {"symbol": "FixedMinuteHand", "name": "limba_mare", "x": CX, "y": CY, "visible": False},
    {"symbol": "HourArrow", "name": "mc2", "x": CX, "y": CY},
    {"symbol": "MinuteArrow", "name": "theArrow", "x": CX, "y": CY},
    {"symbol": "hourPlate", "x": HOUR_X, "y": FIELDS_Y},
    {"symbol": "minutePlate", "x": MIN_X, "y": FIELDS_Y},
    {"symbol": "colon", "x": (HOUR_X + MIN_X) / 2, "y": FIELDS_Y},
    {"symbol": "fieldText", "name": "txtOra", "x": HOUR_X - 48, "y": FIELDS_Y - 38},
    {"symbol": "fieldText", "name": "txtMin", "x": MIN_X - 48, "y": FIELDS_Y - 38},
    {"symbol": "labelHour", "x": HOUR_X, "y": FIELDS_Y + 66},
    {"symbol": "labelMinute", "x": MIN_X, "y": FIELDS_Y + 66},
    # The numbers sit right of the badge, centred in what is left of the pill.
    {"symbol": "counterPill", "x": 495, "y": 50},
    {"symbol": "counterText", "name": "txtI", "x": 495 - 23, "y": 50 - 21},
    {"symbol": "scorePill", "x": 690, "y": 50},
    {"symbol": "scoreText", "name": "txtP", "x": 690 - 23, "y": 50 - 21},
    {"symbol": "Celebration", "name": "mcAnimP", "x": 400, "y": 250, "visible": False},
]
symbols["main"] = {"children": kids, "scripts": {"1": "stop"}}

print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
