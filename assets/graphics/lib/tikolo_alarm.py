"""The alarm-clock game's art: the big red alarm clock with hands the child drags, its digital display,
and the characters of its scenes (the rooster, the grandfather's window, the rabbit, the snoring "Zzz").

Every function returns manifest library entries (name → symbol) or whole SVG documents, so the three
levels and their intros build the same clock from one place. `prefix` starts every library name.

    clock_symbols(prefix, R)   dial, bells, feet, hands, hub, the tip with its grab ring, the display
    clock_body(prefix, R)      the 3-frame body clip: 1 normal, 2 ringing, 3 sighing
    hand_children(prefix, cx, cy, R, display_y)   root placements of "mc2", "theArrow" (with "varf",
                               the hub riding on it) and "txtOra" on its plate
    rooster_clip(), window_symbols(), rabbit_symbols(), zzz_symbols()   the scenes' characters
    farm_scene(), meadow_scene()   800 × 600 backdrops
    level_manifest(level), intro_manifest(level)   the whole graphics files
"""

import math
import re

import tikolo_clock as C
from tikolo_buttons import round_button
from tikolo_icons import verify
from tikolo_style import FONT, PALETTE, doc, drop_shadow, fmt, shade
from tikolo_twos import held, held_motion

INK = PALETTE["ink"]
ALARM_RIM = PALETTE["red"]
ZOBO_PARTS = "/common/art/zobo/"
# The loops that play while the clock waits (the ring, the "Zzz", the sleeping rabbit's breath): on
# twos and in step with the stage, so that they change on the same frames (and the game does nothing
# on the frames between).
WAIT_LOOP = 76


def _sym_svg(svg, pivot="center"):
    return {"svgText": svg, "pivot": pivot}


# -- the clock ------------------------------------------------------------------------------------------

def grab_ring(R):
    """A soft sunny ring around the minute hand's knob: says "take me here"."""
    r = R * 0.075 + 10
    box = r * 2 + 12
    b = f'<circle r="{fmt(r)}" fill="none" stroke="{PALETTE["sun"]}" stroke-width="6" opacity="0.9"/>'
    return doc(box, box, b, -box / 2, -box / 2)


def display_plate(w=170, h=64):
    """The digital display's plate: a cream card with an ink rim and a soft shadow."""
    box_w, box_h = w + 16, h + 16
    shape = f'<rect x="{fmt(-w / 2)}" y="{fmt(-h / 2)}" width="{fmt(w)}" height="{fmt(h)}" rx="18"/>'
    b = drop_shadow(shape, dy=4, alpha=0.24)
    b += (f'<rect x="{fmt(-w / 2)}" y="{fmt(-h / 2)}" width="{fmt(w)}" height="{fmt(h)}" rx="18" '
          f'fill="{PALETTE["cream"]}" stroke="{INK}" stroke-width="4"/>'
          f'<rect x="{fmt(-w / 2 + 8)}" y="{fmt(-h / 2 + 8)}" width="{fmt(w - 16)}" height="{fmt(h - 16)}" rx="12" '
          f'fill="none" stroke="{PALETTE["cream_dark"]}" stroke-width="3"/>')
    return doc(box_w, box_h, b, -box_w / 2, -box_h / 2)


def sigh_puff():
    """A little cloud of breath: the clock sighs."""
    b = drop_shadow('<circle cx="-14" cy="4" r="13"/><circle cx="4" cy="-4" r="17"/><circle cx="20" cy="6" r="11"/>',
                    dy=3, alpha=0.18)
    b += (f'<g fill="#FFFFFF" stroke="{PALETTE["ink_soft"]}" stroke-width="3">'
          '<circle cx="-14" cy="4" r="13"/><circle cx="4" cy="-4" r="17"/><circle cx="20" cy="6" r="11"/></g>'
          '<g fill="#FFFFFF"><circle cx="-14" cy="4" r="11.5"/><circle cx="4" cy="-4" r="15.5"/>'
          '<circle cx="20" cy="6" r="9.5"/><rect x="-16" y="0" width="36" height="12"/></g>'
          f'<circle cx="-40" cy="14" r="5" fill="#FFFFFF" stroke="{PALETTE["ink_soft"]}" stroke-width="2.5"/>')
    return doc(100, 60, b, -50, -30)


def minute_knob_y(R):
    """Where the knob of the clock library's minute hand sits above the hub (negative y): the tip that
    takes the finger goes there, wherever the library draws its hands."""
    found = re.search(r'<circle cy="(-?[0-9.]+)"', C.minute_hand(R))
    return float(found.group(1)) if found else -R * 0.765


def clock_symbols(prefix, R):
    """Library entries of one alarm clock of dial radius R, named prefix + part."""
    p = prefix
    s = {
        f"{p}dial": _sym_svg(C.face(R, rim=ALARM_RIM)),
        f"{p}hourHand": _sym_svg(C.hour_hand(R), C.hand_pivot("hour", R)),
        f"{p}minuteHand": _sym_svg(C.minute_hand(R), C.hand_pivot("minute", R)),
        f"{p}hub": _sym_svg(C.hub(R)),
        f"{p}grabRing": _sym_svg(grab_ring(R)),
        f"{p}bell": {"svg": f"{ZOBO_PARTS}bell.svg", "pivot": [30, 50]},
        f"{p}feet": {"svg": f"{ZOBO_PARTS}feet.svg", "pivot": [110, 130]},
        f"{p}ringLines": {"svg": "/common/art/props/ring_lines.svg", "pivot": "center"},
        f"{p}eyesHappy": {"svg": f"{ZOBO_PARTS}eyes_happy.svg", "pivot": [110, 130]},
        f"{p}eyesClosed": {"svg": f"{ZOBO_PARTS}eyes_closed.svg", "pivot": [110, 130]},
        f"{p}browsWorried": {"svg": f"{ZOBO_PARTS}brows_worried.svg", "pivot": [110, 130]},
        f"{p}mouthOpen": {"svg": f"{ZOBO_PARTS}mouth_open.svg", "pivot": [110, 130]},
        f"{p}mouthWobble": {"svg": f"{ZOBO_PARTS}mouth_wobble.svg", "pivot": [110, 130]},
        f"{p}sigh": _sym_svg(sigh_puff()),
        f"{p}displayPlate": _sym_svg(display_plate()),
    }
    # The tip of the minute hand: the one place to grab it. An invisible disc wide enough for a finger,
    # and the sunny ring breathing slowly around the knob.
    tip_r = max(32, R * 0.2)
    s[f"{p}tipHit"] = {"draw": [{"circle": [0, 0, tip_r], "fill": "#FFFFFF", "alpha": 0}]}
    s[f"{p}Tip"] = {
        "frames": WAIT_LOOP,
        "inStep": True,
        "children": [
            {"symbol": f"{p}tipHit"},
            {"symbol": f"{p}grabRing", "keys": held([
                {"frame": 1, "scale": 1, "alpha": 0.9, "tween": True, "ease": "quadInOut"},
                {"frame": 39, "scale": 1.18, "alpha": 0.35, "tween": True, "ease": "quadInOut"},
                {"frame": WAIT_LOOP, "scale": 1, "alpha": 0.9}], 1, WAIT_LOOP)},
        ],
    }
    knob_y = minute_knob_y(R)
    # The hub rides on the minute hand, the upper of the two: it is drawn above both hands and hidden
    # with them while the clock rings or sighs.
    s[f"{p}MinuteArrow"] = {"children": [{"symbol": f"{p}minuteHand"}, {"symbol": f"{p}hub"},
                                         {"symbol": f"{p}Tip", "name": "varf", "y": round(knob_y, 2)}]}
    s[f"{p}HourArrow"] = {"children": [{"symbol": f"{p}hourHand"}]}
    # Andika's lines are tall (1.6 em): the box holds a whole line, so the digits are never cut.
    s[f"{p}DisplayText"] = {"text": {"width": 150, "height": 72, "font": "Andika", "fontSize": 42, "bold": True,
                                     "color": INK, "align": "center", "text": "12:00"}}
    return s


def _clock_frame(p, R, face=None, shake=None, frames=None):
    """Bells, feet and dial of the alarm clock (no hands), optionally with a face on the dial."""
    fr = {} if frames is None else {"frames": frames}
    bell_y = -R * 0.86
    bell_x = R * 0.6
    feet_scale = R / 72 * 0.62
    kids = [
        {"symbol": f"{p}feet", "y": round(R * 0.42, 2), "scale": round(feet_scale, 3), **fr},
        {"symbol": f"{p}bell", "x": round(-bell_x, 2), "y": round(bell_y, 2), "rotation": -36, "scale": round(R / 100, 3), **fr},
        {"symbol": f"{p}bell", "x": round(bell_x, 2), "y": round(bell_y, 2), "rotation": 36, "scale": round(R / 100, 3), **fr},
        {"symbol": f"{p}dial", **fr},
    ]
    if shake:
        kids[1]["keys"] = [{"frame": f, "rotation": -38 + (14 if f % 2 else -8)} for f in range(1, shake + 1)]
        kids[2]["keys"] = [{"frame": f, "rotation": 38 + (-14 if f % 2 else 8)} for f in range(1, shake + 1)]
    if face:
        k = R / 80
        for part in face:
            kids.append({"symbol": f"{p}{part}", "y": round(4 * k + R * 0.08, 2), "scale": round(k, 3), **fr})
    return kids


def clock_body(p, R):
    """The body clip "ceas": 1 still; 2 ringing (shakes, bells hammer, lines fly); 3 a sigh."""
    s = {}
    s[f"{p}BodyStill"] = {"children": _clock_frame(p, R)}
    SH = 8
    ring = _clock_frame(p, R, face=["eyesHappy", "mouthOpen"], shake=SH)
    ring += [
        {"symbol": f"{p}ringLines", "x": round(-R * 1.18, 2), "y": round(-R * 0.7, 2), "scaleX": -R / 45, "scaleY": R / 45, "frames": "1-4"},
        {"symbol": f"{p}ringLines", "x": round(R * 1.18, 2), "y": round(-R * 0.7, 2), "scale": R / 45, "frames": "1-4"},
        {"symbol": f"{p}ringLines", "x": round(-R * 1.26, 2), "y": round(-R * 0.62, 2), "scaleX": -R / 38, "scaleY": R / 38, "frames": "5-8"},
        {"symbol": f"{p}ringLines", "x": round(R * 1.26, 2), "y": round(-R * 0.62, 2), "scale": R / 38, "frames": "5-8"},
    ]
    s[f"{p}BodyRingingInner"] = {"frames": SH, "children": ring}
    s[f"{p}BodyRinging"] = {"frames": SH, "children": [
        {"symbol": f"{p}BodyRingingInner", "keys": [{"frame": f, "x": (4 if f % 2 else -4), "rotation": (2 if f % 2 else -2)} for f in range(1, SH + 1)]}]}
    sigh = _clock_frame(p, R, face=["eyesClosed", "browsWorried", "mouthWobble"])
    s[f"{p}BodySighingInner"] = {"children": sigh}
    s[f"{p}BodySighing"] = {"frames": 50, "children": [
        {"symbol": f"{p}BodySighingInner", "keys": [
            {"frame": 1, "rotation": 0, "y": 0, "tween": True, "ease": "quadInOut"},
            {"frame": 18, "rotation": -4, "y": 6, "tween": True, "ease": "quadInOut"},
            {"frame": 50, "rotation": -4, "y": 6}]},
        {"symbol": f"{p}sigh", "frames": "6-40", "keys": [
            {"frame": 6, "x": round(R * 0.7, 2), "y": round(R * 0.25, 2), "scale": 0.4, "alpha": 1, "tween": True, "ease": "quadOut"},
            {"frame": 40, "x": round(R * 1.15, 2), "y": round(R * 0.05, 2), "scale": 1.3, "alpha": 0}]},
    ], "scripts": {"50": "stop"}}
    s[f"{p}Body"] = {
        "frames": 3,
        "labels": {"normal": 1, "ringing": 2, "wrong": 3},
        "children": [{"symbol": f"{p}BodyStill", "frames": 1},
                     {"symbol": f"{p}BodyRinging", "frames": 2},
                     {"symbol": f"{p}BodySighing", "frames": 3}],
        "scripts": {"1": "stop", "2": "stop", "3": "stop"},
    }
    return s


def hand_children(p, cx, cy, R, display_y=None):
    """The draggable hands at the dial's centre and the digital display below."""
    kids = [
        {"symbol": f"{p}HourArrow", "name": "mc2", "x": cx, "y": cy},
        {"symbol": f"{p}MinuteArrow", "name": "theArrow", "x": cx, "y": cy},
    ]
    if display_y is not None:
        kids += [
            {"symbol": f"{p}displayPlate", "x": cx, "y": display_y},
            {"symbol": f"{p}DisplayText", "name": "txtOra", "x": cx - 75, "y": display_y - 38},
        ]
    return kids


# -- characters ----------------------------------------------------------------------------------------

def _rooster(pose):
    """The rooster, origin between his feet. pose: "sleep", "crow", "proud"."""
    cream, red, beak = PALETTE["paper"], PALETTE["red"], PALETTE["bell"]
    head_rot = {"sleep": 28, "crow": -28, "proud": -6}[pose]
    b = drop_shadow('<ellipse cx="0" cy="2" rx="44" ry="8"/>', dy=0, alpha=0.2)
    # legs
    for x in (-12, 12):
        b += (f'<path d="M{x} -34 L{x} -2 M{x - 9} 0 L{x} -4 L{x + 10} 0" fill="none" stroke="{INK}" stroke-width="9" '
              f'stroke-linecap="round" stroke-linejoin="round"/>'
              f'<path d="M{x} -34 L{x} -2 M{x - 9} 0 L{x} -4 L{x + 10} 0" fill="none" stroke="{PALETTE["orange"]}" '
              f'stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>')
    # tail feathers
    for i, (col, rot) in enumerate(((PALETTE["green"], -58), (PALETTE["blue"], -28), (PALETTE["purple"], 2))):
        b += (f'<path transform="translate(-30 -66) rotate({rot})" d="M0 0 Q-16 -34 -2 -62 Q14 -36 8 -2 Z" '
              f'fill="{col}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    # body and wing
    b += (f'<path d="M-40 -62 Q-44 -20 -6 -26 Q34 -28 40 -58 Q44 -84 22 -92 Q0 -96 -12 -86 Q-36 -84 -40 -62 Z" '
          f'fill="{cream}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    wing_rot = {"sleep": 0, "crow": -22, "proud": -10}[pose]
    b += (f'<path transform="translate(-6 -58) rotate({wing_rot})" d="M-20 -4 Q-6 -20 18 -8 Q14 12 -14 10 Q-22 6 -20 -4 Z" '
          f'fill="{PALETTE["cream_dark"]}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>')
    # head
    h = f'<g transform="translate(24 -96) rotate({head_rot})">'
    h += (f'<path d="M-12 -18 Q-16 -34 -4 -30 Q0 -42 8 -32 Q16 -40 18 -26 Q24 -22 16 -14 Z" fill="{red}" '
          f'stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>')
    h += f'<circle r="19" fill="{cream}" stroke="{INK}" stroke-width="4"/>'
    if pose == "crow":
        h += (f'<path d="M15 -6 L38 -12 L17 0 Z" fill="{beak}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
              f'<path d="M16 4 L34 12 L15 9 Z" fill="{beak}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    else:
        h += f'<path d="M15 -6 L34 1 L15 7 Z" fill="{beak}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
    h += (f'<path d="M10 9 Q16 26 6 26 Q0 20 4 9 Z" fill="{red}" stroke="{INK}" stroke-width="3" '
          f'stroke-linejoin="round"/>')
    if pose == "sleep":
        h += f'<path d="M-1 -5 Q5 0 11 -5" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
    elif pose == "crow":
        h += f'<path d="M0 -8 Q6 -14 12 -8" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
    else:
        h += (f'<circle cx="6" cy="-5" r="4.5" fill="{INK}"/><circle cx="7.5" cy="-6.5" r="1.6" fill="#FFFFFF"/>'
              f'<circle cx="-4" cy="4" r="4" fill="{PALETTE["cheek"]}" opacity="0.75"/>')
    h += "</g>"
    b += h
    if pose == "crow":
        b += (f'<path d="M70 -150 Q84 -130 74 -110 M84 -160 Q102 -130 88 -100" fill="none" stroke="{INK}" '
              f'stroke-width="3.5" stroke-linecap="round"/>')
    return doc(200, 200, b, -90, -185)


def rooster_symbols(p=""):
    s = {f"{p}rooster_{pose}": {"svgText": _rooster(pose), "pivot": [90, 185]} for pose in ("sleep", "crow", "proud")}
    s[f"{p}note"] = {"svg": "/anim_ceas/note.svg", "pivot": "center"}
    s[f"{p}RoosterCrowing"] = {"frames": 24, "children": [
        {"symbol": f"{p}rooster_crow", "keys": [
            {"frame": 1, "scaleY": 1, "tween": True, "ease": "quadOut"}, {"frame": 6, "scaleY": 1.06, "tween": True, "ease": "quadInOut"},
            {"frame": 18, "scaleY": 1.06, "tween": True}, {"frame": 24, "scaleY": 1}]},
        {"symbol": f"{p}note", "frames": "4-24", "keys": [
            {"frame": 4, "x": 70, "y": -140, "scale": 0.6, "alpha": 1, "tween": True}, {"frame": 24, "x": 120, "y": -200, "scale": 1, "alpha": 0}]},
        {"symbol": f"{p}note", "frames": "12-24", "keys": [
            {"frame": 12, "x": 76, "y": -120, "scale": 0.5, "alpha": 1, "tween": True}, {"frame": 24, "x": 140, "y": -150, "scale": 0.9, "alpha": 0}]},
    ]}
    s[f"{p}RoosterProud"] = {"frames": 40, "children": [
        {"symbol": f"{p}rooster_proud", "keys": [
            {"frame": 1, "y": 0, "tween": True, "ease": "quadOut"}, {"frame": 8, "y": -14, "tween": True, "ease": "bounceOut"},
            {"frame": 20, "y": 0}]}], "scripts": {"40": "stop"}}
    return s


def zzz_symbols(p=""):
    # The letter is drawn as a stroke, not set in a font: it is rasterised again at many sizes as it
    # grows, and a path is far quicker to draw than text.
    def z(size):
        w, top, bottom = size * 0.22, -size * 0.08, size * 0.38
        d = f"M{fmt(-w)} {fmt(top)}H{fmt(w)}L{fmt(-w)} {fmt(bottom)}H{fmt(w)}"
        line = size * 0.13
        return doc(size * 1.2, size * 1.3, (
            f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="{fmt(line + size * 0.16)}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{PALETTE["indigo"]}" stroke-width="{fmt(line)}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>'), -size * 0.6, -size * 0.65)
    s = {f"{p}zzz_letter": {"svgText": z(40), "pivot": "center"}}
    # three letters rising one after the other, each over 50 frames, in a loop on twos
    kids = []
    for start in (1, 27, 51):
        seg = []
        a, b = start, start + 49
        if b <= WAIT_LOOP:
            seg.append((a, b, 0))
        else:
            seg.append((a, WAIT_LOOP, 0))
            seg.append((1, b - WAIT_LOOP, WAIT_LOOP - a + 1))
        for s0, s1, offset in seg:
            def at(f):
                t = (f - s0 + offset) / 49
                return {"x": round(26 * t + 6 * math.sin(t * 6), 2), "y": round(-70 * t, 2), "scale": round(0.45 + 0.7 * t, 3),
                        "alpha": round(min(1, t * 4) * (1 - max(0, t - 0.7) / 0.3), 3)}
            kids.append({"symbol": f"{p}zzz_letter", "frames": f"{s0}-{s1}", "keys": held_motion(at, s0, s1)})
    s[f"{p}Zzz"] = {"frames": WAIT_LOOP, "inStep": True, "children": kids}
    return s


def _window(lit):
    """The grandfather's window, origin at its centre: dark with drawn curtains, or lit with him waving."""
    w, h = 150, 128
    b = drop_shadow(f'<rect x="{-w / 2 - 8}" y="{-h / 2 - 8}" width="{w + 16}" height="{h + 16}" rx="10"/>', dy=4, alpha=0.25)
    b += f'<rect x="{-w / 2 - 8}" y="{-h / 2 - 8}" width="{w + 16}" height="{h + 16}" rx="10" fill="{PALETTE["cocoa"]}" stroke="{INK}" stroke-width="4"/>'
    if lit:
        b += f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="4" fill="{PALETTE["sun_glow"]}"/>'
        # grandfather, just awake: a striped night cap, white hair at the sides, a moustache, round glasses
        b += (f'<g transform="translate(0 18)">'
              f'<path d="M-40 48 Q-40 14 0 12 Q40 14 40 48 Z" fill="{PALETTE["green"]}" stroke="{INK}" stroke-width="3.5"/>'
              f'<path d="M-8 14 L0 26 L8 14" fill="none" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
              f'<circle cx="-25" cy="-12" r="9" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>'
              f'<circle cx="25" cy="-12" r="9" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>'
              f'<circle cy="-14" r="25" fill="{PALETTE["cream_dark"]}" stroke="{INK}" stroke-width="3.5"/>'
              f'<path d="M-25 -20 Q-24 -58 10 -56 Q34 -52 46 -26 L34 -24 Q24 -40 6 -40 Q-14 -40 -25 -20 Z" fill="{PALETTE["indigo"]}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
              f'<path d="M-16 -44 Q-6 -36 -2 -50 M6 -48 Q14 -36 22 -46" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
              f'<circle cx="47" cy="-24" r="7" fill="{PALETTE["sun"]}" stroke="{INK}" stroke-width="3"/>'
              f'<circle cx="-10" cy="-14" r="7.5" fill="#FFFFFF" stroke="{INK}" stroke-width="2.5"/><circle cx="10" cy="-14" r="7.5" fill="#FFFFFF" stroke="{INK}" stroke-width="2.5"/>'
              f'<path d="M-2.5 -14 H2.5" stroke="{INK}" stroke-width="2.5"/>'
              f'<circle cx="-10" cy="-13" r="2.8" fill="{INK}"/><circle cx="10" cy="-13" r="2.8" fill="{INK}"/>'
              f'<circle cy="-5" r="4.5" fill="{PALETTE["cheek"]}"/>'
              f'<path d="M-13 2 Q-7 -3 0 1 Q7 -3 13 2 Q7 6 0 3 Q-7 6 -13 2 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
              f'<path d="M-6 9 Q0 14 6 9" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>'
              f'<circle cx="-18" cy="0" r="4" fill="{PALETTE["cheek"]}" opacity="0.7"/><circle cx="18" cy="0" r="4" fill="{PALETTE["cheek"]}" opacity="0.7"/>'
              f'</g>')
        # open curtains
        b += (f'<path d="M{-w / 2} {-h / 2} H{-w / 2 + 26} Q{-w / 2 + 12} 0 {-w / 2 + 22} {h / 2} H{-w / 2} Z" fill="{PALETTE["purple"]}" stroke="{INK}" stroke-width="3"/>'
              f'<path d="M{w / 2} {-h / 2} H{w / 2 - 26} Q{w / 2 - 12} 0 {w / 2 - 22} {h / 2} H{w / 2} Z" fill="{PALETTE["purple"]}" stroke="{INK}" stroke-width="3"/>')
    else:
        b += f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="4" fill="{PALETTE["night_bottom"]}"/>'
        b += f'<path d="M{-w / 2 + 14} {-h / 2 + 16} l24 -8 M{-w / 2 + 14} {-h / 2 + 30} l40 -14" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.25"/>'
        b += (f'<path d="M-10 10 Q-10 -8 8 -10 Q-2 0 6 14 Q-6 20 -10 10 Z" fill="{PALETTE["cream"]}" opacity="0.85"/>'
              f'<circle cx="24" cy="-30" r="2.5" fill="{PALETTE["sun_glow"]}"/><circle cx="-20" cy="-40" r="2" fill="{PALETTE["sun_glow"]}"/>'
              f'<path d="M{-w / 2} {-h / 2} H-26 Q-36 0 -28 {h / 2} H{-w / 2} Z" fill="{shade(PALETTE["purple"], 0.8)}" stroke="{INK}" stroke-width="3"/>'
              f'<path d="M{w / 2} {-h / 2} H26 Q36 0 28 {h / 2} H{w / 2} Z" fill="{shade(PALETTE["purple"], 0.8)}" stroke="{INK}" stroke-width="3"/>')
    # cross bars and sill
    b += f'<rect x="{-w / 2 - 16}" y="{h / 2 + 4}" width="{w + 32}" height="14" rx="6" fill="{shade(PALETTE["cocoa"], 0.85)}" stroke="{INK}" stroke-width="4"/>'
    return doc(w + 60, h + 60, b, -(w + 60) / 2, -(h + 60) / 2 + 6)


def window_symbols(p=""):
    s = {f"{p}window_dark": _sym_svg(_window(False)), f"{p}window_lit": _sym_svg(_window(True))}
    s.update(zzz_symbols(p))
    s[f"{p}Window"] = {
        "frames": 2,
        "labels": {"sleeping": 1, "awake": 2},
        "children": [{"symbol": f"{p}window_dark", "frames": 1}, {"symbol": f"{p}Zzz", "frames": "1-2", "x": 20, "y": -40, "scale": 1.3,
                                                     "keys": [{"frame": 2, "visible": False}]},
                     {"symbol": f"{p}window_lit", "frames": 2}],
        "scripts": {"1": "stop", "2": "stop"},
    }
    return s


def _rabbit(awake):
    """The rabbit, origin between its feet: curled up asleep, or sitting up with its ears high."""
    fur, inner = PALETTE["paper"], PALETTE["cheek"]
    b = drop_shadow('<ellipse cx="0" cy="0" rx="58" ry="9"/>', dy=0, alpha=0.2)
    if awake:
        for x, rot in ((-14, -10), (14, 12)):
            b += (f'<g transform="translate({x} -104) rotate({rot})"><ellipse cy="-34" rx="13" ry="36" fill="{fur}" stroke="{INK}" stroke-width="4"/>'
                  f'<ellipse cy="-32" rx="6" ry="26" fill="{inner}"/></g>')
        b += (f'<ellipse cx="-6" cy="-36" rx="40" ry="36" fill="{fur}" stroke="{INK}" stroke-width="4"/>'
              f'<circle cx="-42" cy="-38" r="12" fill="{fur}" stroke="{INK}" stroke-width="4"/>'
              f'<ellipse cx="-20" cy="-4" rx="18" ry="8" fill="{fur}" stroke="{INK}" stroke-width="4"/>'
              f'<ellipse cx="18" cy="-4" rx="18" ry="8" fill="{fur}" stroke="{INK}" stroke-width="4"/>'
              f'<circle cx="0" cy="-92" r="30" fill="{fur}" stroke="{INK}" stroke-width="4"/>'
              f'<circle cx="-11" cy="-96" r="5" fill="{INK}"/><circle cx="11" cy="-96" r="5" fill="{INK}"/>'
              f'<circle cx="-9.5" cy="-97.5" r="1.8" fill="#FFFFFF"/><circle cx="12.5" cy="-97.5" r="1.8" fill="#FFFFFF"/>'
              f'<path d="M-4 -86 L4 -86 L0 -81 Z" fill="{inner}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
              f'<path d="M-8 -76 Q-4 -72 0 -78 Q4 -72 8 -76" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>'
              f'<circle cx="-20" cy="-84" r="5" fill="{inner}" opacity="0.75"/><circle cx="20" cy="-84" r="5" fill="{inner}" opacity="0.75"/>'
              f'<ellipse cx="-6" cy="-34" rx="22" ry="24" fill="{PALETTE["cream"]}"/>'
              f'<path d="M-22 -52 Q-30 -40 -20 -34 M10 -52 Q18 -40 8 -34" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>')
        return doc(160, 222, b, -80, -200)
    b += (f'<circle cx="58" cy="-22" r="12" fill="{fur}" stroke="{INK}" stroke-width="4"/>'
          f'<path d="M-56 -2 Q-62 -52 -4 -56 Q56 -58 62 -10 Q62 0 50 0 H-46 Q-56 0 -56 -2 Z" fill="{fur}" stroke="{INK}" stroke-width="4"/>'
          f'<g transform="translate(-44 -44) rotate(-75)"><ellipse cy="-30" rx="12" ry="32" fill="{fur}" stroke="{INK}" stroke-width="4"/><ellipse cy="-28" rx="5" ry="22" fill="{inner}"/></g>'
          f'<circle cx="-44" cy="-28" r="28" fill="{fur}" stroke="{INK}" stroke-width="4"/>'
          f'<g transform="translate(-40 -48) rotate(-60)"><ellipse cy="-30" rx="12" ry="32" fill="{fur}" stroke="{INK}" stroke-width="4"/><ellipse cy="-28" rx="5" ry="22" fill="{inner}"/></g>'
          f'<path d="M-60 -30 Q-55 -25 -50 -30 M-42 -32 Q-37 -27 -32 -32" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
          f'<path d="M-50 -20 L-44 -20 L-47 -16 Z" fill="{inner}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
          f'<circle cx="-62" cy="-20" r="5" fill="{inner}" opacity="0.75"/><circle cx="-28" cy="-20" r="5" fill="{inner}" opacity="0.75"/>')
    return doc(230, 142, b, -150, -120)


def rabbit_symbols(p=""):
    s = {f"{p}rabbit_sleep": {"svgText": _rabbit(False), "pivot": [150, 120]},
         f"{p}rabbit_awake": {"svgText": _rabbit(True), "pivot": [80, 200]}}
    s.update(zzz_symbols(p))
    s[f"{p}RabbitSleeping"] = {"frames": WAIT_LOOP, "inStep": True, "children": [
        {"symbol": f"{p}rabbit_sleep", "keys": held([
            {"frame": 1, "scaleY": 1, "tween": True, "ease": "quadInOut"}, {"frame": 39, "scaleY": 1.04, "tween": True, "ease": "quadInOut"},
            {"frame": WAIT_LOOP, "scaleY": 1}], 1, WAIT_LOOP)},
        {"symbol": f"{p}Zzz", "x": -40, "y": -80}]}
    s[f"{p}RabbitHopping"] = {"frames": 30, "children": [
        {"symbol": f"{p}rabbit_awake", "keys": [
            {"frame": 1, "y": 0, "scaleY": 0.92, "tween": True, "ease": "quadOut"}, {"frame": 8, "y": -34, "scaleY": 1.04, "tween": True, "ease": "quadIn"},
            {"frame": 15, "y": 0, "scaleY": 0.94, "tween": True, "ease": "quadOut"}, {"frame": 20, "y": 0, "scaleY": 1}]}]}
    s[f"{p}Rabbit"] = {
        "frames": 2,
        "labels": {"sleeping": 1, "awake": 2},
        "children": [{"symbol": f"{p}RabbitSleeping", "frames": 1}, {"symbol": f"{p}RabbitHopping", "frames": 2}],
        "scripts": {"1": "stop", "2": "stop"},
    }
    return s


def rooster_clip(p=""):
    """"cocos": 1 asleep on the fence, 2 crowing, 3 proud after the crow."""
    s = rooster_symbols(p)
    s[f"{p}Rooster"] = {
        "frames": 3,
        "labels": {"sleeping": 1, "crowing": 2, "proud": 3},
        "children": [{"symbol": f"{p}rooster_sleep", "frames": 1}, {"symbol": f"{p}RoosterCrowing", "frames": 2},
                     {"symbol": f"{p}RoosterProud", "frames": 3}],
        "scripts": {"1": "stop", "2": "stop", "3": "stop"},
    }
    return s


# -- scenes and the three levels ------------------------------------------------------------------------

def _sky(top, bottom):
    return (f'<radialGradient id="glow"><stop offset="0.55" stop-color="{PALETTE["sun_glow"]}" stop-opacity="0.9"/>'
            f'<stop offset="1" stop-color="{PALETTE["sun_glow"]}" stop-opacity="0"/></radialGradient>'
            f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


_CLOUD = ('<circle cx="-34" cy="0" r="22"/><circle cx="0" cy="-14" r="30"/><circle cx="34" cy="-2" r="24"/>'
          '<rect x="-56" y="0" width="112" height="22" rx="11"/>')


def _meadow():
    return (f'<path d="M0 360 Q120 300 260 340 Q400 380 520 330 Q660 270 800 340 V600 H0 Z" fill="{PALETTE["hill_far"]}"/>'
            f'<path d="M0 430 Q160 370 330 410 Q480 450 620 405 Q720 375 800 390 V600 H0 Z" fill="{PALETTE["hill"]}"/>'
            f'<path d="M0 470 Q200 440 400 466 Q600 492 800 458 V600 H0 Z" fill="{PALETTE["grass"]}"/>'
            f'<path d="M0 470 Q200 440 400 466 Q600 492 800 458" fill="none" stroke="#8FD866" stroke-width="6" stroke-opacity="0.7"/>'
            f'<g fill="{PALETTE["grass_dark"]}"><path d="M120 530 q4 -14 8 0 q4 -10 7 0 Z"/><path d="M300 570 q4 -14 8 0 q4 -10 7 0 Z"/>'
            f'<path d="M520 540 q4 -14 8 0 q4 -10 7 0 Z"/><path d="M470 590 q4 -14 8 0 q4 -10 7 0 Z"/></g>'
            f'<g transform="translate(200 512)"><circle r="5" fill="#FFFFFF"/><circle r="2.2" fill="{PALETTE["sun"]}"/></g>'
            f'<g transform="translate(610 528)"><circle r="5" fill="{PALETTE["pink"]}"/><circle r="2.2" fill="{PALETTE["sun"]}"/></g>')


def farm_scene(fence=True):
    """Early morning at the grandfather's house: a pale sky, the sun just up, the house on the right
    (its window is the clip "fereastra") and the fence on the left where the rooster sleeps."""
    defs = _sky(PALETTE["sky_top"], PALETTE["sun_glow"])
    b = '<rect width="800" height="600" fill="url(#sky)"/>'
    b += f'<circle cx="92" cy="96" r="76" fill="url(#glow)"/><circle cx="92" cy="96" r="40" fill="{PALETTE["sun"]}"/>'
    b += f'<g fill="#FFFFFF"><g transform="translate(230 60) scale(0.7)">{_CLOUD}</g><g transform="translate(520 44) scale(0.55)">{_CLOUD}</g></g>'
    b += _meadow()
    # the house
    # A flat shadow: a blurred one in a document of the whole stage costs librsvg several
    # stage-sized layers while it is drawn.
    b += f'<rect x="560" y="155" width="250" height="330" fill="{INK}" fill-opacity="0.22"/>'
    b += (f'<rect x="560" y="150" width="250" height="330" fill="{PALETTE["cream"]}" stroke="{INK}" stroke-width="4"/>'
          f'<path d="M560 200 H810" stroke="{PALETTE["cream_dark"]}" stroke-width="4"/>'
          f'<path d="M530 168 L690 60 L830 168 Z" fill="{PALETTE["red"]}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
          f'<path d="M560 150 L690 66 L810 150" fill="none" stroke="{shade(PALETTE["red"], 0.8)}" stroke-width="6" stroke-opacity="0.6"/>'
          f'<rect x="740" y="90" width="34" height="56" fill="{PALETTE["cocoa"]}" stroke="{INK}" stroke-width="4"/>'
          f'<rect x="720" y="360" width="70" height="120" rx="8" fill="{PALETTE["cocoa"]}" stroke="{INK}" stroke-width="4"/>'
          f'<circle cx="776" cy="424" r="5" fill="{PALETTE["bell"]}" stroke="{INK}" stroke-width="2.5"/>')
    # the fence
    for x in ((10, 70, 130, 190) if fence else ()):
        b += (f'<path d="M{x} 470 V350 L{x + 18} 332 L{x + 36} 350 V470 Z" fill="{PALETTE["cream"]}" stroke="{INK}" '
              f'stroke-width="4" stroke-linejoin="round"/>')
    if fence:
        b += (f'<rect x="0" y="372" width="240" height="16" rx="4" fill="{PALETTE["cream_dark"]}" stroke="{INK}" stroke-width="4"/>'
              f'<rect x="0" y="424" width="240" height="16" rx="4" fill="{PALETTE["cream_dark"]}" stroke="{INK}" stroke-width="4"/>')
    # The house and the fence run off the stage: cut them at its edges.
    defs += '<clipPath id="stage"><rect width="800" height="600"/></clipPath>'
    return doc(800, 600, f'<g clip-path="url(#stage)">{b}</g>', defs=defs)


def meadow_scene(burrow=False):
    defs = _sky(PALETTE["sky_top"], PALETTE["sky_bottom"])
    b = '<rect width="800" height="600" fill="url(#sky)"/>'
    b += f'<circle cx="86" cy="80" r="76" fill="url(#glow)"/><circle cx="86" cy="80" r="40" fill="{PALETTE["sun"]}"/>'
    b += f'<g fill="#FFFFFF"><g transform="translate(640 80) scale(0.8)">{_CLOUD}</g><g transform="translate(300 60) scale(0.6)">{_CLOUD}</g></g>'
    b += _meadow()
    if burrow:
        b += (f'<ellipse cx="140" cy="440" rx="120" ry="44" fill="{PALETTE["grass_dark"]}"/>'
              f'<ellipse cx="140" cy="446" rx="70" ry="18" fill="{shade(PALETTE["cocoa"], 0.6)}"/>'
              f'<path d="M30 440 q6 -18 12 0 q6 -14 10 0 M236 436 q6 -18 12 0 q6 -14 10 0" fill="{PALETTE["grass"]}"/>')
    return doc(800, 600, b, defs=defs)


# The clock of each level: centre and radius (the mascot stands where its level puts him).
LEVELS = {
    1: {"cx": 370, "cy": 232, "R": 140, "display_y": 452},
    2: {"cx": 410, "cy": 232, "R": 150, "display_y": 460},
    3: {"cx": 470, "cy": 232, "R": 155, "display_y": 462},
}


def level_manifest(level):
    """The graphics of one alarm-clock level: scene, "ceas", the hands "theArrow" (tip "varf") and "mc2",
    the display "txtOra", and the level's scene clips ("cocos" and "fereastra", or "iepure")."""
    L = LEVELS[level]
    cx, cy, R = L["cx"], L["cy"], L["R"]
    p = ""
    symbols = {}
    symbols.update(clock_symbols(p, R))
    symbols.update(clock_body(p, R))
    kids = []
    if level == 1:
        symbols["scene"] = {"svgText": farm_scene()}
        symbols.update(rooster_clip(p))
        symbols.update(window_symbols(p))
        kids += [{"symbol": "scene"},
                 {"symbol": "Window", "name": "fereastra", "x": 702, "y": 240},
                 {"symbol": "Rooster", "name": "cocos", "x": 112, "y": 376}]
    elif level == 2:
        symbols["scene"] = {"svgText": meadow_scene(burrow=True)}
        symbols.update(rabbit_symbols(p))
        kids += [{"symbol": "scene"}, {"symbol": "Rabbit", "name": "iepure", "x": 140, "y": 446}]
    else:
        symbols["scene"] = {"svgText": meadow_scene()}
        kids += [{"symbol": "scene"}]
    kids.append({"symbol": "Body", "name": "ceas", "x": cx, "y": cy})
    kids += hand_children(p, cx, cy, R, L["display_y"])
    symbols["main"] = {"children": kids, "scripts": {"1": "stop"}}
    return {"width": 800, "height": 600, "root": "main", "symbols": symbols}


# -- the intros -----------------------------------------------------------------------------------------

def wedge(R, start, end, colour, alpha=0.4):
    """A slice of the dial from `start` to `end` degrees clockwise from 12 (origin: the dial's centre)."""
    r = R * 0.86
    box = R * 2 + 24

    def pt(a):
        t = math.radians(a)
        return r * math.sin(t), -r * math.cos(t)

    if end - start >= 360:
        b = f'<circle r="{fmt(r)}" fill="{colour}" opacity="{fmt(alpha)}"/>'
    else:
        (x0, y0), (x1, y1) = pt(start), pt(end)
        large = 1 if end - start > 180 else 0
        b = (f'<path d="M0 0 L{fmt(x0)} {fmt(y0)} A{fmt(r)} {fmt(r)} 0 {large} 1 {fmt(x1)} {fmt(y1)} Z" '
             f'fill="{colour}" opacity="{fmt(alpha)}"/>')
    return doc(box, box, b, -box / 2, -box / 2)


def caption(text, size=40, colour=None):
    """A short word or time in big Andika, ink with a white halo (origin: its centre)."""
    colour = colour or INK
    w = max(120, len(text) * size * 0.62 + 40)
    h = size * 1.6
    b = (f'<text x="0" y="{fmt(size * 0.36)}" font-family="{FONT}" font-size="{size}" font-weight="bold" '
         f'text-anchor="middle" fill="{colour}" stroke="#FFFFFF" stroke-width="10" stroke-linejoin="round" '
         f'paint-order="stroke">{text}</text>')
    return doc(w, h, b, -w / 2, -h / 2)


def _hands_at(p, hour, minute, frames=None, dim=None, glow=None):
    fr = {} if frames is None else {"frames": frames}
    h = {"symbol": f"{p}hourHand", "rotation": hour, **fr}
    m = {"symbol": f"{p}minuteHand", "rotation": minute, **fr}
    if dim == "minute":
        m["alpha"] = 0.3
    if dim == "hour":
        h["alpha"] = 0.3
    return [h, m, {"symbol": f"{p}hub", **fr}]


def _pulse(symbol, rotation, frames=50, grow=1.12):
    return {"frames": frames, "children": [{"symbol": symbol, "keys": [
        {"frame": 1, "rotation": rotation, "scale": 1, "tween": True, "ease": "quadInOut"},
        {"frame": frames // 2, "scale": grow, "tween": True, "ease": "quadInOut"},
        {"frame": frames, "scale": 1}]}]}


def _turn(symbol, start, end, frames):
    """A hand turning from `start` to `end` over `frames`, then resting there."""
    return {"frames": frames + 25, "children": [{"symbol": symbol, "keys": [
        {"frame": 1, "rotation": start, "tween": True, "ease": "quadInOut"},
        {"frame": frames, "rotation": end}]}], "scripts": {str(frames + 25): "stop"}}


def intro_manifest(level):
    """The intro of an alarm-clock level: level 1's clock clip "ceas" steps through four frames as the
    narration goes on, level 2 is one still picture, level 3 tells its story in 18 frames."""
    p = ""
    symbols = {}
    if level == 1:
        R, cx, cy = 150, 450, 240
        symbols.update(clock_symbols(p, R))
        symbols.update(clock_body(p, R))
        symbols.update(window_symbols(p))
        symbols["scene"] = {"svgText": farm_scene(fence=False)}
        symbols["HourPulse"] = _pulse(f"{p}hourHand", 90, grow=1.16)
        symbols["MinutePulse"] = _pulse(f"{p}minuteHand", 0, grow=1.08)
        symbols["HourToSeven"] = _turn(f"{p}hourHand", 90, 210, 40)
        symbols["label700"] = {"svgText": caption("7:00", 46), "pivot": "center"}
        symbols["labelOra"] = {"svgText": caption("ora", 34, PALETTE["red"]), "pivot": "center"}
        symbols["labelMinute"] = {"svgText": caption("minutele", 34, PALETTE["blue"]), "pivot": "center"}
        dy = R + 90
        symbols["DemoClock"] = {
            "frames": 5,
            "labels": {"start": 1, "hourHand": 2, "minuteHand": 3, "seven": 4, "ring": 5},
            "children": [
                {"symbol": "BodyStill", "frames": "1-4"},
                {"symbol": "BodyRinging", "frames": 5},
                # 1: three o'clock, so that the two hands stand apart
                *_hands_at(p, 90, 0, frames=1),
                # 2: the short red hand stands out
                {"symbol": f"{p}minuteHand", "frames": 2, "alpha": 0.3},
                {"symbol": "HourPulse", "frames": 2},
                {"symbol": f"{p}hub", "frames": 2},
                {"symbol": "labelOra", "frames": 2, "y": dy},
                # 3: the long blue hand stands out
                {"symbol": f"{p}hourHand", "frames": 3, "alpha": 0.3, "rotation": 90},
                {"symbol": "MinutePulse", "frames": 3},
                {"symbol": f"{p}hub", "frames": 3},
                {"symbol": "labelMinute", "frames": 3, "y": dy},
                # 4: the short hand goes to 7, the long one stays on 12
                {"symbol": "HourToSeven", "frames": 4},
                {"symbol": f"{p}minuteHand", "frames": 4},
                {"symbol": f"{p}hub", "frames": 4},
                {"symbol": "label700", "frames": "4-5", "y": dy},
            ],
            "scripts": {str(f): "stop" for f in range(1, 6)},
        }
        kids = [{"symbol": "scene"}, {"symbol": "Window", "x": 690, "y": 262},
                {"symbol": "DemoClock", "name": "ceas", "x": cx, "y": cy}]
        return {"width": 800, "height": 600, "root": "main", "symbols": {**symbols, "main": {"children": kids}}}

    if level == 2:
        R, cx, cy = 150, 440, 236
        symbols.update(clock_symbols(p, R))
        symbols.update(clock_body(p, R))
        symbols.update(rabbit_symbols(p))
        symbols["scene"] = {"svgText": meadow_scene()}
        symbols["half"] = {"svgText": wedge(R, 0, 180, PALETTE["blue"], 0.28), "pivot": "center"}
        symbols["label730"] = {"svgText": caption("7:30", 46), "pivot": "center"}
        symbols["labelHalf"] = {"svgText": caption("și jumătate", 34, PALETTE["blue"]), "pivot": "center"}
        symbols["HalfHourClock"] = {"children": [
            {"symbol": "BodyStill"}, {"symbol": "half"},
            {"symbol": "HourPulse2"}, {"symbol": f"{p}minuteHand", "rotation": 180}, {"symbol": f"{p}hub"},
            {"symbol": "label730", "y": R + 84}]}
        symbols["HourPulse2"] = _pulse(f"{p}hourHand", 225, grow=1.1)
        kids = [{"symbol": "scene"},
                {"symbol": "RabbitSleeping", "x": 690, "y": 470},
                {"symbol": "HalfHourClock", "name": "ceas", "x": cx, "y": cy},
                {"symbol": "labelHalf", "x": cx + R + 100, "y": cy - 30}]
        return {"width": 800, "height": 600, "root": "main", "symbols": {**symbols, "main": {"children": kids}}}

    # level 3: the quarters, one frame per narration; the clock a little smaller and lower than in the
    # other intros, so that the captions have a band of their own above its bells.
    R, cx, cy = 150, 490, 292
    caption_y = 38
    symbols.update(clock_symbols(p, R))
    symbols.update(clock_body(p, R))
    symbols["scene"] = {"svgText": meadow_scene()}
    Q = [PALETTE["blue"], PALETTE["green"], PALETTE["orange"], PALETTE["pink"]]
    for i, col in enumerate(Q):
        symbols[f"quarter{i + 1}"] = {"svgText": wedge(R, 90 * i, 90 * (i + 1), col, 0.38), "pivot": "center"}
        symbols[f"quarterFaint{i + 1}"] = {"svgText": wedge(R, 90 * i, 90 * (i + 1), col, 0.14), "pivot": "center"}
    for n in (1, 2, 3):
        symbols[f"quarters{n}"] = {"svgText": wedge(R, 0, 90 * n, PALETTE["blue"], 0.32), "pivot": "center"}
    symbols["lastQuarter"] = {"svgText": wedge(R, 270, 360, PALETTE["orange"], 0.45), "pivot": "center"}
    texts = {"title": ("sferturile de oră", 36, INK), "hour": ("1 oră = 60 de minute", 34, INK),
             "sfert": ("un sfert", 38, PALETTE["blue"]), "m15": ("15 minute", 38, PALETTE["blue"]),
             "t215": ("2:15", 40, INK), "half": ("o jumătate", 38, PALETTE["blue"]), "t230": ("2:30", 40, INK),
             "three": ("trei sferturi", 38, PALETTE["blue"]), "left": ("încă un sfert", 38, PALETTE["orange"]),
             "t245": ("2:45", 40, INK), "t300": ("3:00", 40, INK), "you": ("Rândul tău!", 40, PALETTE["green"])}
    for k, (t, size, col) in texts.items():
        symbols[f"cap_{k}"] = {"svgText": caption(t, size, col), "pivot": "center"}
    symbols["MinuteRound"] = {"frames": 100, "children": [{"symbol": f"{p}minuteHand", "keys": [
        {"frame": 1, "rotation": 0, "tween": True}, {"frame": 100, "rotation": 356.4}]}]}
    symbols["MinuteTo3"] = _turn(f"{p}minuteHand", 0, 90, 30)
    symbols["MinuteTo6"] = _turn(f"{p}minuteHand", 90, 180, 30)
    symbols["MinuteTo9"] = _turn(f"{p}minuteHand", 180, 270, 30)
    symbols["MinuteTo12"] = _turn(f"{p}minuteHand", 270, 360, 30)
    symbols["HourTo3"] = _turn(f"{p}hourHand", 82.5, 90, 30)
    symbols["SlowHour"] = _turn(f"{p}hourHand", 60, 90, 100)
    symbols["SlowMinute"] = _turn(f"{p}minuteHand", 0, 360, 100)
    symbols["verifyButton"] = {"svgText": round_button(verify, PALETTE["green"], "out", 44), "pivot": "center"}

    def hands(h, m):
        return [{"symbol": f"{p}hourHand", "rotation": h}, {"symbol": f"{p}minuteHand", "rotation": m}]

    HUB = [{"symbol": f"{p}hub"}]
    # frame → (what lies on the dial, the hands, the caption)
    story = [
        ([], hands(0, 0), "title"),
        ([], [{"symbol": f"{p}hourHand", "rotation": 60}, {"symbol": "MinuteRound"}], "hour"),
        ([f"quarter{i}" for i in (1, 2, 3, 4)], [], None),
        (["quarter1", "quarterFaint2", "quarterFaint3", "quarterFaint4"], [], "sfert"),
        (["quarter1"], [], "m15"),
        (["quarters1"], [{"symbol": f"{p}hourHand", "rotation": 67.5}, {"symbol": "MinuteTo3"}], None),
        (["quarters1"], hands(67.5, 90), "t215"),
        (["quarters2"], [{"symbol": f"{p}hourHand", "rotation": 75}, {"symbol": "MinuteTo6"}], "half"),
        (["quarters2"], hands(75, 180), "t230"),
        (["quarters3"], [{"symbol": f"{p}hourHand", "rotation": 82.5}, {"symbol": "MinuteTo9"}], "three"),
        (["quarters3", "lastQuarter"], hands(82.5, 270), "left"),
        (["lastQuarter"], hands(82.5, 270), "t245"),
        ([], [{"symbol": "HourTo3"}, {"symbol": "MinuteTo12"}], "t300"),
        ([], [{"symbol": "SlowHour"}, {"symbol": "SlowMinute"}], None),
        (["glow67"], hands(67.5, 90), "t215"),
        (["glow75"], hands(75, 180), "t230"),
        (["glow82"], hands(82.5, 270), "t245"),
        ([], hands(0, 0), "you"),
    ]
    for name, rot in (("glow67", 67.5), ("glow75", 75), ("glow82", 82.5)):
        symbols[name] = {"svgText": wedge(R, rot - 7, rot + 7, PALETTE["red"], 0.3), "pivot": "center"}
    frames = {}
    for k, (under, over, cap) in enumerate(story, 1):
        kids = [{"symbol": "BodyStill"}] + [{"symbol": u} for u in under] + over + HUB
        if cap:
            # Above the bells, clear of the stage's top: below the clock it would run into the menu bar.
            kids.append({"symbol": f"cap_{cap}", "y": caption_y - cy})
        if k == 18:
            kids.append({"symbol": "verifyButton", "x": R + 40, "y": R + 10})
        symbols[f"Page{k}"] = {"children": kids}
    main = [{"symbol": "scene"}] + [{"symbol": f"Page{k}", "frames": k, "x": cx, "y": cy} for k in range(1, 19)]
    symbols["main"] = {"frames": 18, "children": main}
    return {"width": 800, "height": 600, "root": "main", "symbols": symbols}
