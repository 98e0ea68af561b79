"""The logo intro: eighteen balls ("bila1"-"bila9", "bila11"-"bila19") drop into two rows with a bounce, a
planet ("planet") flies in, the balls gather on the letters ("litera1"-"litera9" and their mirrored
reflections "litera01"-"litera09") and pop, and frame 2 shows the finished logo. The scripts of the
root (LogoIntroScript) drive it; the clips call the root by the bubbling events they send. "mc" covers
the stage so that a click skips to the end; "timer" ends the intro at its frame 208."""

import json

from tikolo_style import FONT, PALETTE, doc, fmt, shade

LETTERS = ["★", "Z", "O", "B", "O", "T", "A", "P", "★"]
COLOURS = [PALETTE[c] for c in ("sun", "red", "orange", "bell", "green", "lagoon", "blue", "indigo", "pink")]
LETTER_Y, REFLECTION_Y = 250, 318
R = 30


def sky_at(y):
    top, bottom = PALETTE["night_top"], PALETTE["night_bottom"]
    t = y / 600
    mix = [round(int(top[k:k + 2], 16) * (1 - t) + int(bottom[k:k + 2], 16) * t) for k in (1, 3, 5)]
    return "#" + "".join(f"{c:02X}" for c in mix)


def letter_x(i):
    return 400 + (i - 4) * 74


def ball_svg(colour):
    body = (f'<circle r="{R}" fill="{shade(colour, 0.78)}" stroke="{PALETTE["ink"]}" stroke-width="3"/>'
            f'<circle cy="-2" r="{R - 4}" fill="{colour}"/>'
            f'<ellipse cx="-9" cy="-13" rx="10" ry="6" fill="#FFFFFF" opacity="0.45"/>')
    return {"svgText": doc(2 * R + 4, 2 * R + 4, body, -R - 2, -R - 2), "pivot": "center"}


def tile_svg(colour, glyph):
    body = (f'<rect x="-{R}" y="-{R}" width="{2 * R}" height="{2 * R}" rx="14" fill="{colour}" '
            f'stroke="{PALETTE["ink"]}" stroke-width="3"/>'
            f'<text x="0" y="13" font-family="{FONT}" font-size="38" font-weight="bold" text-anchor="middle" '
            f'fill="#FFFFFF" stroke="{PALETTE["ink"]}" stroke-width="1.5">{glyph}</text>')
    return {"svgText": doc(2 * R + 4, 2 * R + 4, body, -R - 2, -R - 2), "pivot": "center"}


def burst_svg(colour):
    rays = "".join(
        f'<path d="M0 -{R + 4} L0 -{R + 16}" stroke="{colour}" stroke-width="5" stroke-linecap="round" '
        f'transform="rotate({a})"/>' for a in range(0, 360, 45))
    return {"svgText": doc(2 * R + 40, 2 * R + 40, rays, -R - 20, -R - 20), "pivot": "center"}


def planet_svg():
    c = PALETTE["purple"]
    body = (f'<ellipse cx="0" cy="0" rx="64" ry="16" fill="none" stroke="{PALETTE["sun_glow"]}" stroke-width="7" '
            f'transform="rotate(-18)"/>'
            f'<circle r="38" fill="{shade(c, 0.8)}" stroke="{PALETTE["ink"]}" stroke-width="3"/>'
            f'<circle cx="-3" cy="-3" r="34" fill="{c}"/>'
            f'<circle cx="10" cy="8" r="7" fill="{shade(c, 0.85)}"/><circle cx="-14" cy="12" r="4" fill="{shade(c, 0.85)}"/>'
            f'<ellipse cx="-13" cy="-16" rx="11" ry="6" fill="#FFFFFF" opacity="0.35"/>'
            f'<path d="M-61 0 A64 16 0 0 0 61 0" fill="none" stroke="{PALETTE["sun_glow"]}" stroke-width="7" '
            f'transform="rotate(-18)"/>')
    return {"svgText": doc(150, 100, body, -75, -50), "pivot": "center"}


def sky_svg():
    top, bottom = PALETTE["night_top"], PALETTE["night_bottom"]
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" opacity="0.8"/>'
                    for x, y, r in ((60, 60, 2), (170, 120, 1.5), (300, 40, 2.5), (520, 80, 1.5), (650, 50, 2),
                                    (740, 140, 2.5), (90, 460, 1.5), (710, 480, 2), (420, 530, 1.5), (250, 500, 2)))
    defs = (f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    return {"svgText": doc(800, 600, f'<rect width="800" height="600" fill="url(#sky)"/>{stars}', defs=defs)}


def caption_svg(content, size, colour):
    body = (f'<text x="0" y="{fmt(size * 0.35)}" font-family="{FONT}" font-size="{size}" font-weight="bold" '
            f'text-anchor="middle" fill="{colour}" stroke="{PALETTE["ink"]}" stroke-width="6" paint-order="stroke" '
            f'stroke-linejoin="round">{content}</text>')
    return {"svgText": doc(600, size * 1.6, body, -300, -size * 0.8), "pivot": "center"}


symbols = {
    "sky": sky_svg(),
    "planetArt": planet_svg(),
    "title": caption_svg("Tikolo", 64, PALETTE["sun"]),
    "hitArea": {"draw": [{"rect": [0, 0, 800, 600], "fill": "#000000", "alpha": 0}]},
    # A clip, so that the click is its own.
    "SkipArea": {"children": [{"symbol": "hitArea"}]},
    # The sky's own colour at the reflections' height, so that the masks dim them without showing.
    "reflectionMask": {"draw": [{"rect": [-37, -R - 4, 74, 2 * R + 8], "fill": sky_at(REFLECTION_Y), "alpha": 0.4}]},
    # Only its length matters: it ends the intro at frame 208 (8.3 s at 25 frames a second).
    "IntroTimer": {"frames": 208, "scripts": {"208": ["stop", {"dispatch": "timpGata", "bubbles": True}]}},
    "Planet": {
        "frames": 93,
        "children": [{"symbol": "planetArt", "x": 0, "y": 0, "scale": 0.2, "alpha": 0, "keys": [
            {"frame": 1, "tween": True, "ease": "quadOut"},
            {"frame": 7, "scale": 0.6, "alpha": 1, "tween": True, "ease": "quadInOut"},
            {"frame": 56, "x": -260, "y": -40, "scale": 0.9, "rotation": 0, "tween": True, "ease": "quadInOut"},
            {"frame": 93, "x": -300, "y": -120, "scale": 0.7, "rotation": -12}]}],
        "scripts": {"1": "stop", "7": {"dispatch": "planetaPornita", "bubbles": True},
                    "56": {"dispatch": "planetaDeasupra", "bubbles": True}, "93": "stop"},
    },
}
children = [{"symbol": "sky"}]
final = [{"symbol": "planetArt", "frames": 2, "x": 100, "y": 130, "scale": 0.7, "rotation": -12}]
for i, (glyph, colour) in enumerate(zip(LETTERS, COLOURS)):
    symbols[f"tile{i}"] = tile_svg(colour, glyph)
    symbols[f"ball{i}"] = ball_svg(colour)
    symbols[f"burst{i}"] = burst_svg(colour)
    # A ball stands still on frame 1; played, it swells and bursts, then says so to the root.
    symbols[f"Ball{i}"] = {
        "frames": 25,
        "children": [
            {"symbol": f"ball{i}", "keys": [{"frame": 1, "scale": 1, "tween": False},
                                            {"frame": 2, "scale": 1, "tween": True, "ease": "backOut"},
                                            {"frame": 14, "scale": 1.35, "tween": True, "ease": "quadIn"},
                                            {"frame": 25, "scale": 0.2, "alpha": 0}]},
            {"symbol": f"burst{i}", "frames": "14-25", "scale": 0.6, "keys": [
                {"frame": 14, "tween": True, "ease": "quadOut"}, {"frame": 25, "scale": 1.4, "alpha": 0}]},
        ],
        "scripts": {"1": "stop", "25": ["stop", {"dispatch": "bilaGata", "bubbles": True}]},
    }
    x = letter_x(i)
    children += [{"symbol": f"tile{i}", "name": f"litera{i + 1}", "frames": 1, "x": x, "y": LETTER_Y},
                 {"symbol": f"tile{i}", "name": f"litera0{i + 1}", "frames": 1, "x": x, "y": REFLECTION_Y,
                  "scaleY": -1, "alpha": 0.3},
                 {"symbol": "reflectionMask", "name": f"masca{i + 1}", "frames": 1, "x": x, "y": REFLECTION_Y}]
    final += [{"symbol": f"tile{i}", "frames": 2, "x": x, "y": LETTER_Y},
              {"symbol": f"tile{i}", "frames": 2, "x": x, "y": REFLECTION_Y, "scaleY": -1, "alpha": 0.3},
              {"symbol": "reflectionMask", "frames": 2, "x": x, "y": REFLECTION_Y}]
# The balls start above the stage, above the places they drop to, two rows deep.
for row, number_from in ((0, 1), (1, 11)):
    for i in range(9):
        x = 146.8 + 63.3 * i
        children.append({"symbol": f"Ball{i}", "name": f"bila{number_from + i}", "frames": 1,
                         "x": x, "y": -60 - 70 * row})
children += [{"symbol": "Planet", "name": "planet", "frames": 1, "x": 660, "y": 200},
             {"symbol": "SkipArea", "name": "mc", "frames": 1},
             {"symbol": "IntroTimer", "name": "timer", "frames": "1-2"}]
final.append({"symbol": "title", "frames": 2, "x": 400, "y": 440})
symbols["main"] = {
    "frames": 2,
    "children": children + final,
    "scripts": {"1": "stop", "2": "stop"},
    "scriptClass": "LogoIntroScript",
}
print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
