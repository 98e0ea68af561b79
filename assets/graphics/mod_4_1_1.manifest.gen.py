"""The slideshow about the clock: 28 pages on a cream card over the meadow, each with its picture and
its sentence (the text field "textPagina", the words Zobo says on that page), frame 29 the clock
animation "mcCeas" (two hours go by in 72 frames; on its frame 72 it stops and sends "gataOra") and
frame 30 the final picture.

On every frame: the page buttons "bt_prev", "bt_next" and "bt_pause_play" (1 pause, 2 play) on the
grass right of the menu bar, the clock button "bt_ceas" (1 ready, 2 pressed) in the card beside the
big clock of the last pages, and the page number "txtErr" in the card's corner. Zobo stands left of the
card (the module places him).
"""

import json
import math

import tikolo_clock as C
from tikolo_alarm import caption, clock_body, clock_symbols, wedge
from tikolo_buttons import round_button
from tikolo_icons import back, forward, pictogram_shadow, play, star
from tikolo_style import FONT, PALETTE, disc, doc, drop_shadow, fmt, shade

INK = PALETTE["ink"]
R = 120                     # the big clock of most pages
CX, CY = 430, 186           # its centre when a caption stands beside it
MID = 474                   # the middle of the card
CAPTION_X = 664
CARD = (164, 12, 622, 482)  # x, y, width, height
PAGES = 28

# The sentence of each page, as Zobo says it (assets/narration/mod_4_1_1.tsv).
SENTENCES = {
    1: "Bună! Eu sunt Zobo. Hai să învățăm împreună despre ceas!",
    2: "Ceasul ne arată ora. Așa știm când e timpul de joacă și când e timpul de somn.",
    3: "Sunt multe feluri de ceasuri: ceasul de perete, ceasul de mână și ceasul deșteptător.",
    4: "Pe fața ceasului stau numerele de la unu la doisprezece.",
    5: "Sus, în vârful ceasului, stă numărul doisprezece.",
    6: "Jos stă numărul șase. La dreapta este trei, iar la stânga este nouă.",
    7: "Ceasul are două ace: un ac mic și un ac mare.",
    8: "Acul mic este scurt și roșu. El ne arată ora.",
    9: "Acul mare este lung și albastru. El ne arată minutele.",
    10: "Acele merg mereu în aceeași parte: de la unu la doi, apoi la trei, și tot așa.",
    11: "Acul mare merge repede. Acul mic merge încet, încet.",
    12: "Când acul mare face un drum întreg în jurul ceasului, trece o oră.",
    13: "În acest timp, acul mic merge doar de la un număr la următorul.",
    14: "Când acul mare stă sus, la douăsprezece, spunem că e ora fixă.",
    15: "Aici, acul mic arată spre trei. Este ora trei fix.",
    16: "Acum acul mic arată spre șapte. Este ora șapte fix.",
    17: "Când acul mare ajunge jos, la șase, a trecut o jumătate de oră.",
    18: "Atunci spunem: este ora trei și jumătate.",
    19: "La și jumătate, acul mic stă la mijloc, între trei și patru.",
    20: "O oră are șaizeci de minute.",
    21: "De la un număr la următorul, acul mare merge cinci minute.",
    22: "O zi întreagă are douăzeci și patru de ore.",
    23: "Într-o zi, acul mic face de două ori drumul în jurul ceasului.",
    24: "Dimineața, la ora șapte, ne trezim și spunem: bună dimineața!",
    25: "La prânz, la ora douăsprezece, mâncăm o supă bună.",
    26: "Seara, la ora opt, ne spălăm pe dinți și mergem la culcare.",
    27: "Bravo! Acum știi ce ne arată acele ceasului.",
    28: "Apasă pe butonul roșu cu ceasul și privește cum se învârt acele!",
    30: "Ai văzut? Acul mare s-a învârtit de două ori, iar acul mic a mers de la unu la trei. "
        "Au trecut două ore!",
}


def hour_angle(h, m=0):
    return (h % 12) * 30 + m * 0.5


symbols = {
    "day": {"svg": "/common/art/scene/day.svg"},
    "star": {"svg": "/common/art/props/star.svg", "pivot": "center"},
    "sparkle": {"svg": "/common/art/props/sparkle.svg", "pivot": "center"},
    "trophy": {"svg": "/common/art/props/reward_3_trophy.svg", "pivot": "center"},
}


def sym(name, svg):
    symbols[name] = {"svgText": svg, "pivot": "center"}
    return name


# -- the card, the page number and the page's text ------------------------------------------------------

def card():
    """The card drawn on the meadow itself: one raster for both, the size of the window."""
    x, y, w, h = CARD
    return [
        # a flat soft shadow (a blurred one costs librsvg stage-sized layers at the window's resolution)
        {"roundRect": [x + 2, y + 6, w, h, 28], "fill": INK, "alpha": 0.2},
        {"roundRect": [x, y, w, h, 28], "fill": PALETTE["cream"], "line": [4, INK]},
        {"roundRect": [x + 10, y + 10, w - 20, h - 20, 20], "fill": PALETTE["cream"], "line": [3, PALETTE["cream_dark"]]},
        # the band between the picture and the words
        {"roundRect": [x + 40, 336, w - 80, 4, 2], "fill": PALETTE["cream_dark"]},
    ]


symbols["day"]["draw"] = card()


def badge():
    b = drop_shadow('<circle r="24"/>', dy=3, alpha=0.22)
    b += f'<circle r="24" fill="{PALETTE["sun"]}" stroke="{INK}" stroke-width="3"/>'
    b += f'<circle r="18" fill="none" stroke="{PALETTE["sun_glow"]}" stroke-width="3"/>'
    return doc(64, 64, b, -32, -32)


sym("pageBadge", badge())
symbols["pageNumber"] = {"text": {"width": 48, "height": 34, "fontSize": 24, "bold": True, "color": INK,
                                  "align": "center", "text": "1"}}
for k, sentence in SENTENCES.items():
    symbols[f"text{k}"] = {"text": {"width": 568, "height": 132, "fontSize": 27, "color": INK, "align": "center",
                                    "multiline": True, "text": sentence}}

# -- buttons -------------------------------------------------------------------------------------------
BTN_R = 32


def pause_icon(hole):
    return (f'<rect x="-15" y="-18" width="11" height="36" rx="4" fill="#FFFFFF"/>'
            f'<rect x="4" y="-18" width="11" height="36" rx="4" fill="#FFFFFF"/>')


def clock_icon(hole):
    return (f'<circle r="21" fill="none" stroke="#FFFFFF" stroke-width="6"/>'
            f'<path d="M0 0 V-13 M0 0 L9 5" fill="none" stroke="#FFFFFF" stroke-width="5.5" stroke-linecap="round"/>'
            f'<path d="M-22 -20 L-14 -27 M22 -20 L14 -27" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>')


symbols["prevShape"] = {"svgText": round_button(back, PALETTE["indigo"], "out", BTN_R), "pivot": "center"}
symbols["nextShape"] = {"svgText": round_button(forward, PALETTE["green"], "out", BTN_R), "pivot": "center"}
symbols["pauseShape"] = {"svgText": round_button(pause_icon, PALETTE["pink"], "out", BTN_R), "pivot": "center"}
symbols["playShape"] = {"svgText": round_button(play, PALETTE["pink"], "out", BTN_R), "pivot": "center"}
symbols["clockReady"] = {"svgText": round_button(clock_icon, PALETTE["red"], "out", 48), "pivot": "center"}
symbols["clockPressed"] = {"svgText": round_button(clock_icon, PALETTE["red"], "down", 48), "pivot": "center"}
sym("readyRing", doc(140, 140, f'<circle r="56" fill="none" stroke="{PALETTE["sun"]}" stroke-width="7"/>', -70, -70))

symbols["PrevButton"] = {"children": [{"symbol": "prevShape"}], "scripts": {"1": "stop"}}
symbols["NextButton"] = {"children": [{"symbol": "nextShape"}], "scripts": {"1": "stop"}}
symbols["PausePlayButton"] = {"frames": 2, "labels": {"pause": 1, "play": 2},
                              "children": [{"symbol": "pauseShape", "frames": 1}, {"symbol": "playShape", "frames": 2}],
                              "scripts": {"1": "stop", "2": "stop"}}
# A sunny ring breathes around the ready button, so the child sees what to press.
symbols["ReadyRing"] = {"frames": 50, "children": [{"symbol": "readyRing", "keys": [
    {"frame": 1, "scale": 0.96, "alpha": 0.9, "tween": True, "ease": "quadInOut"},
    {"frame": 25, "scale": 1.1, "alpha": 0.3, "tween": True, "ease": "quadInOut"},
    {"frame": 50, "scale": 0.96, "alpha": 0.9}]}]}
symbols["ClockButton"] = {"frames": 2, "labels": {"ready": 1, "pressed": 2},
                          "children": [{"symbol": "ReadyRing", "frames": 1}, {"symbol": "clockReady", "frames": 1},
                                       {"symbol": "clockPressed", "frames": 2}],
                          "scripts": {"1": "stop", "2": "stop"}}

# -- clocks --------------------------------------------------------------------------------------------


def clock_parts(prefix, r, rim=None):
    symbols[f"{prefix}dial"] = {"svgText": C.face(r, rim=rim), "pivot": "center"}
    symbols[f"{prefix}hour"] = {"svgText": C.hour_hand(r), "pivot": C.hand_pivot("hour", r)}
    symbols[f"{prefix}minute"] = {"svgText": C.minute_hand(r), "pivot": C.hand_pivot("minute", r)}
    symbols[f"{prefix}hub"] = {"svgText": C.hub(r), "pivot": "center"}


clock_parts("", R)
clock_parts("small", 78)


def numeral_ring(n):
    x, y = C.numeral_position(n, R)
    return {"symbol": "numRing", "x": round(x, 2), "y": round(y, 2)}


sym("numRing", doc(70, 70, f'<circle r="26" fill="{PALETTE["sun_glow"]}" fill-opacity="0.35" stroke="{PALETTE["orange"]}" '
                           f'stroke-width="5"/>', -35, -35))
symbols["NumRingPulse"] = {"frames": 40, "children": [{"symbol": "numRing", "keys": [
    {"frame": 1, "scale": 1, "tween": True, "ease": "quadInOut"}, {"frame": 20, "scale": 1.22, "tween": True,
                                                                  "ease": "quadInOut"}, {"frame": 40, "scale": 1}]}]}


def pulse(symbol, rotation, frames=50, grow=1.12):
    name = f"Pulse_{symbol}_{fmt(rotation)}"
    symbols[name] = {"frames": frames, "children": [{"symbol": symbol, "keys": [
        {"frame": 1, "rotation": rotation, "scale": 1, "tween": True, "ease": "quadInOut"},
        {"frame": frames // 2, "scale": grow, "tween": True, "ease": "quadInOut"},
        {"frame": frames, "scale": 1}]}]}
    return name


def turning(symbol, start, end, frames, loop=False, ease="quadInOut"):
    """A hand turning from `start` to `end` over `frames`; it then rests there, or starts again."""
    name = f"Turn_{symbol}_{fmt(start)}_{fmt(end)}_{frames}_{'loop' if loop else 'once'}"
    if loop:
        symbols[name] = {"frames": frames, "children": [{"symbol": symbol, "keys": [
            {"frame": 1, "rotation": start, "tween": True, "ease": "linear"},
            {"frame": frames, "rotation": start + (end - start) * (frames - 1) / frames}]}]}
    else:
        symbols[name] = {"frames": frames + 25, "children": [{"symbol": symbol, "keys": [
            {"frame": 1, "rotation": start, "tween": True, "ease": ease}, {"frame": frames, "rotation": end}]}],
            "scripts": {str(frames + 25): "stop"}}
    return name


def hands(h, m, prefix="", dim=None):
    hour = {"symbol": f"{prefix}hour", "rotation": hour_angle(h, m)}
    minute = {"symbol": f"{prefix}minute", "rotation": m * 6}
    if dim == "hour":
        hour["alpha"] = 0.3
    if dim == "minute":
        minute["alpha"] = 0.3
    return [hour, minute]


def clock(x, y, under=(), over=None, prefix="", at=(10, 10)):
    """A clock at (x, y): the dial, what lies on it, the hands (or `over`), the hub on top."""
    kids = [{"symbol": f"{prefix}dial"}] + list(under)
    kids += hands(*at, prefix=prefix) if over is None else over
    kids.append({"symbol": f"{prefix}hub"})
    return [{**kid, "x": round(kid.get("x", 0) + x, 2), "y": round(kid.get("y", 0) + y, 2)} for kid in kids]


def label(text, size, colour, x, y):
    name = sym(f"cap_{text}", caption(text, size, colour))
    return {"symbol": name, "x": x, "y": y}


def slice_(start, end, colour, alpha):
    return {"symbol": sym(f"wedge_{start}_{end}_{colour[1:]}_{fmt(alpha)}", wedge(R, start, end, colour, alpha))}


# -- props ---------------------------------------------------------------------------------------------

def sun_svg(r=34):
    rays = "".join(
        f'<path d="M{fmt(math.sin(math.radians(a)) * (r + 8))} {fmt(-math.cos(math.radians(a)) * (r + 8))} '
        f'L{fmt(math.sin(math.radians(a)) * (r + 20))} {fmt(-math.cos(math.radians(a)) * (r + 20))}" '
        f'stroke="{PALETTE["bell_dark"]}" stroke-width="6" stroke-linecap="round"/>' for a in range(0, 360, 45))
    b = (f'<circle r="{r + 14}" fill="{PALETTE["sun_glow"]}" opacity="0.5"/>{rays}'
         f'<circle r="{r}" fill="{PALETTE["sun"]}" stroke="{INK}" stroke-width="3"/>'
         f'<circle cx="-11" cy="-11" r="{r * 0.3}" fill="#FFFFFF" opacity="0.3"/>')
    box = (r + 24) * 2
    return doc(box, box, b, -box / 2, -box / 2)


def moon_svg(r=34):
    b = (f'<circle r="{r + 12}" fill="{PALETTE["sun_glow"]}" opacity="0.25"/>'
         f'<path d="M8 {-r} A{r} {r} 0 1 0 {r} 10 A{r * 0.8} {r * 0.8} 0 0 1 8 {-r} Z" fill="{PALETTE["cream"]}" '
         f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
         f'<circle cx="-10" cy="8" r="4" fill="{PALETTE["cream_dark"]}"/><circle cx="-2" cy="-12" r="3" '
         f'fill="{PALETTE["cream_dark"]}"/>')
    box = (r + 16) * 2
    return doc(box, box, b, -box / 2, -box / 2)


def wall_hook_svg():
    b = (f'<path d="M0 -12 L-26 14 M0 -12 L26 14" stroke="{PALETTE["cocoa"]}" stroke-width="4" stroke-linecap="round"/>'
         f'<circle cy="-12" r="6" fill="{PALETTE["bell"]}" stroke="{INK}" stroke-width="3"/>')
    return doc(70, 44, b, -35, -24)


def straps_svg():
    s = PALETTE["cocoa"]
    b = (f'<rect x="-30" y="-150" width="60" height="300" rx="22" fill="{s}" stroke="{INK}" stroke-width="4"/>'
         f'<path d="M-30 -100 H30 M-30 100 H30" stroke="{shade(s, 0.8)}" stroke-width="3"/>'
         f'<circle cy="120" r="5" fill="{PALETTE["cream"]}"/><circle cy="134" r="5" fill="{PALETTE["cream"]}"/>')
    return doc(72, 312, b, -36, -156)


def bowl_svg():
    b = drop_shadow('<ellipse cy="46" rx="70" ry="10"/>', dy=2, alpha=0.25)
    b += (f'<path d="M-66 0 Q-62 48 0 52 Q62 48 66 0 Z" fill="{PALETTE["red"]}" stroke="{INK}" stroke-width="4" '
          f'stroke-linejoin="round"/>'
          f'<ellipse rx="66" ry="14" fill="{PALETTE["bell"]}" stroke="{INK}" stroke-width="4"/>'
          f'<circle cx="-24" cy="-2" r="6" fill="{PALETTE["orange"]}"/><circle cx="14" cy="2" r="5" fill="{PALETTE["green"]}"/>'
          f'<circle cx="34" cy="-4" r="5" fill="{PALETTE["orange"]}"/>'
          f'<path d="M-30 18 Q0 28 30 18" stroke="#FFFFFF" stroke-width="4" fill="none" opacity="0.5" stroke-linecap="round"/>')
    steam = "".join(f'<path d="M{x} -22 q-8 -12 0 -24 q8 -12 0 -24" fill="none" stroke="{PALETTE["ink_soft"]}" '
                    f'stroke-width="4" stroke-linecap="round" opacity="0.6"/>' for x in (-20, 0, 20))
    return doc(170, 150, b + steam, -85, -80)


def night_panel_svg():
    x, y, w, h = 190, 30, 570, 294
    defs = (f'<linearGradient id="n" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{PALETTE["night_top"]}"/>'
            f'<stop offset="1" stop-color="{PALETTE["night_bottom"]}"/></linearGradient>')
    b = f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="20" fill="url(#n)"/>'
    for sx, sy, sr in ((230, 70, 3), (300, 250, 2.5), (620, 60, 2.5), (700, 270, 3), (260, 180, 2), (560, 290, 2)):
        b += f'<circle cx="{sx}" cy="{sy}" r="{sr}" fill="{PALETTE["sun_glow"]}"/>'
    return doc(w, h, b, x, y, defs=defs)


def morning_panel_svg():
    x, y, w, h = 190, 30, 570, 294
    defs = (f'<linearGradient id="m" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{PALETTE["sky_top"]}"/>'
            f'<stop offset="1" stop-color="{PALETTE["sun_glow"]}"/></linearGradient>'
            f'<clipPath id="c"><rect x="{x}" y="{y}" width="{w}" height="{h}" rx="20"/></clipPath>')
    b = (f'<g clip-path="url(#c)"><rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#m)"/>'
         f'<circle cx="300" cy="250" r="60" fill="{PALETTE["sun_glow"]}" opacity="0.7"/>'
         f'<circle cx="300" cy="250" r="40" fill="{PALETTE["sun"]}"/>'
         f'<path d="M{x} 262 Q300 226 420 256 Q560 290 {x + w} 246 V{y + h} H{x} Z" fill="{PALETTE["hill"]}"/>'
         f'<path d="M{x} 294 Q360 270 {x + w} 296 V{y + h} H{x} Z" fill="{PALETTE["grass"]}"/></g>')
    return doc(w, h, b, x, y, defs=defs)


def arc_arrow_svg(r, sweep=300, colour=None, turns=1):
    colour = colour or PALETTE["orange"]
    b = ""
    for t in range(turns):
        rr = r + t * 16
        start = -80

        def pt(a, rad=rr):
            t_ = math.radians(a)
            return rad * math.sin(t_), -rad * math.cos(t_)

        x0, y0 = pt(start)
        x1, y1 = pt(start + sweep)
        b += (f'<path d="M{fmt(x0)} {fmt(y0)} A{fmt(rr)} {fmt(rr)} 0 1 1 {fmt(x1)} {fmt(y1)}" fill="none" '
              f'stroke="{colour}" stroke-width="8" stroke-linecap="round" opacity="0.9"/>')
        # the head points along the way the hands go
        a = math.radians(start + sweep)
        tx, ty = math.cos(a), math.sin(a)  # tangent, clockwise
        nx, ny = math.sin(a), -math.cos(a)  # outward normal
        hx, hy = x1 + tx * 18, y1 + ty * 18
        b += (f'<path d="M{fmt(x1 + nx * 14)} {fmt(y1 + ny * 14)} L{fmt(hx)} {fmt(hy)} L{fmt(x1 - nx * 14)} '
              f'{fmt(y1 - ny * 14)} Z" fill="{colour}" stroke="{colour}" stroke-width="4" stroke-linejoin="round"/>')
    box = (r + 16 * turns + 30) * 2
    return doc(box, box, b, -box / 2, -box / 2)


def pointer_arrow_svg():
    c = PALETTE["orange"]
    b = (f'<path d="M-60 10 Q-10 -30 40 0" fill="none" stroke="{c}" stroke-width="9" stroke-linecap="round"/>'
         f'<path d="M26 -18 L52 6 L20 16 Z" fill="{c}" stroke="{c}" stroke-width="5" stroke-linejoin="round"/>')
    return doc(140, 80, b, -70, -40)


def minute_dots_svg():
    b = ""
    for m in range(60):
        a = math.radians(m * 6)
        rr = R * 0.56
        col = PALETTE["blue"] if m % 5 else PALETTE["orange"]
        b += f'<circle cx="{fmt(rr * math.sin(a))}" cy="{fmt(-rr * math.cos(a))}" r="{3.2 if m % 5 else 4.5}" fill="{col}"/>'
    box = R * 1.4
    return doc(box, box, b, -box / 2, -box / 2)


sym("sun", sun_svg())
sym("moon", moon_svg())
sym("hook", wall_hook_svg())
sym("straps", straps_svg())
sym("bowl", bowl_svg())
# Both panels lie over the card's picture, from (190, 30); their documents are that size alone.
PANEL_AT = {"x": 190, "y": 30}
symbols["nightPanel"] = {"svgText": night_panel_svg()}
symbols["morningPanel"] = {"svgText": morning_panel_svg()}
sym("arcArrow", arc_arrow_svg(R + 16))
sym("arcArrow2", arc_arrow_svg(R + 14, sweep=310, colour=PALETTE["red"], turns=2))
sym("pointer", pointer_arrow_svg())
sym("minuteDots", minute_dots_svg())

# The alarm clock of page 3 (red rim, bells and feet), from the alarm-clock game's parts.
symbols.update(clock_symbols("alarm_", 60))
symbols.update(clock_body("alarm_", 60))
# The wristwatch of page 3.
clock_parts("watch", 50, rim=PALETTE["orange"])


def stars(points):
    return [{"symbol": "star", "x": x, "y": y, "scale": s} for x, y, s in points]


symbols["Twinkle"] = {"frames": 40, "children": [{"symbol": "sparkle", "keys": [
    {"frame": 1, "scale": 0.7, "alpha": 0.4, "tween": True, "ease": "quadInOut"},
    {"frame": 20, "scale": 1.2, "alpha": 1, "tween": True, "ease": "quadInOut"},
    {"frame": 40, "scale": 0.7, "alpha": 0.4}]}]}


def twinkles(points):
    return [{"symbol": "Twinkle", "x": x, "y": y} for x, y in points]


# -- the pages -----------------------------------------------------------------------------------------

def page(k):
    blue, red, orange, green = PALETTE["blue"], PALETTE["red"], PALETTE["orange"], PALETTE["green"]
    if k == 1:
        return clock(MID, CY, at=(10, 10)) + stars([(250, 80, 1), (700, 80, 0.8), (262, 290, 0.7), (690, 290, 1)]) \
            + twinkles([(300, 160), (650, 180)])
    if k == 2:
        return [{"symbol": "sun", "x": 268, "y": 130}, {"symbol": "moon", "x": 682, "y": 130}] + \
            clock(MID, CY + 4, at=(3, 0)) + twinkles([(690, 240)])
    if k == 3:
        return ([{"symbol": "hook", "x": 290, "y": 84}] + clock(290, 186, prefix="small", at=(10, 10)) +
                [{"symbol": "straps", "x": 480, "y": 186, "scale": 0.75}] + clock(480, 186, prefix="watch", at=(2, 0)) +
                [{"symbol": "alarm_BodyStill", "x": 656, "y": 196}] +
                [{**kid, "x": 656, "y": 196} for kid in (
                    {"symbol": "alarm_hourHand", "rotation": hour_angle(7)}, {"symbol": "alarm_minuteHand"},
                    {"symbol": "alarm_hub"})])
    if k == 4:
        return clock(MID, CY, under=[numeral_ring(n) for n in range(1, 13)], at=(10, 10))
    if k == 5:
        x, y = C.numeral_position(12, R)
        return clock(MID, CY, under=[{"symbol": "NumRingPulse", "x": round(x, 2), "y": round(y, 2)}], at=(10, 10))
    if k == 6:
        return clock(MID, CY, under=[numeral_ring(n) for n in (3, 6, 9)], at=(10, 10))
    if k == 7:
        return clock(CX, CY, at=(4, 0)) + [label("acul mare", 34, blue, CAPTION_X, 120),
                                           label("acul mic", 34, red, CAPTION_X, 250)]
    if k == 8:
        return clock(CX, CY, over=[{"symbol": pulse("hour", hour_angle(4), grow=1.16)},
                                   {"symbol": "minute", "alpha": 0.3}]) + [label("ora", 40, red, CAPTION_X, CY)]
    if k == 9:
        return clock(CX, CY, over=[{"symbol": "hour", "rotation": hour_angle(4), "alpha": 0.3},
                                   {"symbol": pulse("minute", 0, grow=1.08)}]) + \
            [label("minutele", 38, blue, CAPTION_X, CY)]
    if k == 10:
        return [{"symbol": "arcArrow", "x": MID, "y": CY}] + \
            clock(MID, CY, over=[{"symbol": "hour", "rotation": hour_angle(2)},
                                 {"symbol": turning("minute", 0, 360, 150, loop=True)}])
    if k == 11:
        return clock(CX, CY, over=[{"symbol": turning("hour", hour_angle(10), hour_angle(12) + 360, 100)},
                                   {"symbol": turning("minute", 0, 720, 100)}]) + \
            [label("repede", 38, blue, CAPTION_X, 130), label("încet", 38, red, CAPTION_X, 240)]
    if k in (12, 13):
        under = [slice_(60, 90, red, 0.3)] if k == 13 else []
        return clock(CX, CY, under=under, over=[{"symbol": turning("hour", 60, 90, 100)},
                                                {"symbol": turning("minute", 0, 360, 100)}]) + \
            [label("o oră" if k == 12 else "2 → 3", 40, INK, CAPTION_X, CY)]
    if k == 14:
        return clock(CX, CY, over=[{"symbol": "hour", "rotation": hour_angle(5)},
                                   {"symbol": pulse("minute", 0, grow=1.08)}]) + \
            [label("fix", 46, green, CAPTION_X, CY)]
    if k in (15, 16):
        h = 3 if k == 15 else 7
        return clock(CX, CY, at=(h, 0)) + [label(f"{h}:00", 50, INK, CAPTION_X, CY)]
    if k == 17:
        return clock(CX, CY, under=[slice_(0, 180, blue, 0.28)], at=(3, 30)) + \
            [label("jumătate", 38, blue, CAPTION_X, CY)]
    if k == 18:
        return clock(CX, CY, at=(3, 30)) + [label("3:30", 50, INK, CAPTION_X, CY)]
    if k == 19:
        return clock(CX, CY, under=[slice_(90, 120, red, 0.3)],
                     over=[{"symbol": pulse("hour", hour_angle(3, 30), grow=1.14)},
                           {"symbol": "minute", "rotation": 180}]) + [label("3:30", 50, INK, CAPTION_X, CY)]
    if k == 20:
        return clock(CX, CY, under=[{"symbol": "minuteDots"}],
                     over=[{"symbol": "hour", "rotation": hour_angle(2)},
                           {"symbol": turning("minute", 0, 360, 150, loop=True)}]) + \
            [label("60", 56, blue, CAPTION_X, 150), label("de minute", 34, blue, CAPTION_X, 210)]
    if k == 21:
        return clock(CX, CY, under=[slice_(0, 30, blue, 0.4)], at=(12, 5)) + \
            [label("5 minute", 40, blue, CAPTION_X, CY)]
    if k == 22:
        return [{"symbol": "sun", "x": 268, "y": 120}, {"symbol": "moon", "x": 682, "y": 120}] + \
            clock(MID, 164, prefix="small", at=(10, 10)) + [label("24 de ore", 44, INK, MID, 296)]
    if k == 23:
        return [{"symbol": "arcArrow2", "x": CX, "y": CY}] + \
            clock(CX, CY, over=[{"symbol": turning("hour", 0, 720, 200, loop=True)}, {"symbol": "minute"}]) + \
            [label("de 2 ori", 40, red, CAPTION_X + 16, CY)]
    if k == 24:
        return [{"symbol": "morningPanel", **PANEL_AT}] + clock(560, 176, prefix="small", at=(7, 0)) + \
            [label("7:00", 44, INK, 560, 290)]
    if k == 25:
        return [{"symbol": "sun", "x": 300, "y": 96, "scale": 0.9}, {"symbol": "bowl", "x": 300, "y": 232}] + \
            clock(580, CY, prefix="small", at=(12, 0)) + [label("12:00", 40, INK, 580, 300)]
    if k == 26:
        return [{"symbol": "nightPanel", **PANEL_AT}, {"symbol": "moon", "x": 300, "y": 120}] + \
            twinkles([(250, 240), (370, 64), (700, 70)]) + clock(580, 168, prefix="small", at=(8, 0)) + \
            [label("8:00", 44, INK, 580, 288)]
    if k == 27:
        return clock(CX, CY, at=(10, 10)) + [{"symbol": "trophy", "x": CAPTION_X, "y": CY, "scale": 1.3}] + \
            twinkles([(600, 90), (730, 110), (610, 280), (720, 280)])
    if k == 28:
        return clock(CX, CY, at=(1, 0)) + [{"symbol": "pointer", "x": 596, "y": 120}]
    if k == 30:
        return clock(CX, CY, at=(3, 0)) + [label("3:00", 46, INK, 596, 74)] + \
            twinkles([(290, 70), (560, 290), (300, 300)])
    raise ValueError(k)


# Two hours in 72 frames: the long hand twice round, the short one from one to three; then the clock
# stops and tells the module.
ANIMATION_FRAMES = 72
symbols["mcCeasHour"] = {"frames": ANIMATION_FRAMES, "children": [{"symbol": "hour", "keys": [
    {"frame": 1, "rotation": hour_angle(1), "tween": True, "ease": "quadInOut"},
    {"frame": ANIMATION_FRAMES - 6, "rotation": hour_angle(3)}]}]}
symbols["mcCeasMinute"] = {"frames": ANIMATION_FRAMES, "children": [{"symbol": "minute", "keys": [
    {"frame": 1, "rotation": 0, "tween": True, "ease": "quadInOut"},
    {"frame": ANIMATION_FRAMES - 6, "rotation": 720}]}]}
symbols["ClockAnimation"] = {
    "frames": ANIMATION_FRAMES,
    "children": [{"symbol": "dial"}, {"symbol": "mcCeasHour"}, {"symbol": "mcCeasMinute"}, {"symbol": "hub"},
                 {"symbol": "Twinkle", "frames": f"{ANIMATION_FRAMES - 12}-", "x": 150, "y": -120},
                 {"symbol": "Twinkle", "frames": f"{ANIMATION_FRAMES - 12}-", "x": -150, "y": -110}],
    "scripts": {str(ANIMATION_FRAMES): ["stop", {"dispatch": "gataOra", "bubbles": True}]},
}

for k in list(range(1, PAGES + 1)) + [30]:
    symbols[f"Page{k}"] = {"children": page(k)}

BUTTON_Y = 548
main = [{"symbol": "day"}]
main += [{"symbol": f"Page{k}", "frames": k} for k in range(1, PAGES + 1)]
main += [{"symbol": "ClockAnimation", "name": "mcCeas", "frames": 29, "x": CX, "y": CY},
         {"symbol": "Page30", "frames": 30}]
main += [{"symbol": f"text{k}", "name": "textPagina", "frames": k, "x": 190, "y": 348} for k in SENTENCES]
main += [
    {"symbol": "pageBadge", "x": 750, "y": 50},
    {"symbol": "pageNumber", "name": "txtErr", "x": 726, "y": 33},
    {"symbol": "ClockButton", "name": "bt_ceas", "x": 676, "y": 210},
    {"symbol": "PrevButton", "name": "bt_prev", "x": 470, "y": BUTTON_Y},
    {"symbol": "PausePlayButton", "name": "bt_pause_play", "x": 556, "y": BUTTON_Y},
    {"symbol": "NextButton", "name": "bt_next", "x": 642, "y": BUTTON_Y},
]
symbols["main"] = {"frames": 30, "children": main, "scripts": {"1": "stop"}}

print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
