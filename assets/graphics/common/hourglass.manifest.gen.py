"""The hourglass: a wooden hourglass whose sand runs down over the frames of its child "hourglass"
(frame 1 full, the last frame empty: time is up). The code advances the frames; the art only has to
show the time passing. Origin: top-left (the overlay is placed by its corner)."""

import json

from tikolo_style import PALETTE, doc, drop_shadow, fmt

FRAMES = 60
W, H = 68, 112
INK = PALETTE["ink"]
WOOD, WOOD_DARK = PALETTE["cocoa"], "#8E6141"
SAND, SAND_DARK = "#FFC247", "#F29E1F"
GLASS = "M12 18 C12 40 31 48 31 56 C31 64 12 72 12 94 H56 C56 72 37 64 37 56 C37 48 56 40 56 18 Z"


def frame_svg(f):
    p = (f - 1) / (FRAMES - 1)
    top = 26 + 30 * p  # sand surface in the upper bulb
    mound = 94 - 36 * p  # top of the pile below
    defs = f'<clipPath id="g"><path d="{GLASS}"/></clipPath>'
    # The shadow has the hourglass's own outline (caps and glass), so none of it shows between the posts.
    b = drop_shadow(f'<path d="{GLASS}"/><rect x="2" y="4" width="64" height="14" rx="6"/>'
                    '<rect x="4" y="94" width="60" height="8" rx="4"/>', dy=3, alpha=0.22)
    b += f'<path d="{GLASS}" fill="#EAF7FF"/>'
    b += '<g clip-path="url(#g)">'
    if f < FRAMES:
        b += f'<rect x="0" y="{fmt(top)}" width="{W}" height="{fmt(56.5 - top)}" fill="{SAND}"/>'
        b += f'<path d="M12 {fmt(top)} H56" stroke="{SAND_DARK}" stroke-width="2" opacity="0.6"/>'
        b += f'<path d="M34 56 V{fmt(mound)}" stroke="{SAND}" stroke-width="3"/>'
    b += f'<path d="M4 96 Q34 {fmt(mound - 10)} 64 96 Z" fill="{SAND}"/>'
    b += f'<path d="M20 92 Q34 {fmt(mound - 4)} 48 92" fill="none" stroke="{SAND_DARK}" stroke-width="2" opacity="0.5"/>'
    b += '</g>'
    b += f'<path d="M18 24 C19 36 26 42 29 48" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.9"/>'
    b += f'<path d="{GLASS}" fill="none" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
    for x in (9, 59):
        b += f'<rect x="{x - 3}" y="14" width="6" height="84" rx="3" fill="{WOOD}" stroke="{INK}" stroke-width="2.5"/>'
    for y in (4, 94):
        b += f'<rect x="2" y="{y}" width="64" height="14" rx="6" fill="{WOOD}" stroke="{INK}" stroke-width="3"/>'
        b += f'<path d="M10 {y + 5} H58" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round" opacity="0.3"/>'
    if f == FRAMES:
        b += f'<circle cx="54" cy="14" r="11" fill="{PALETTE["red"]}" stroke="#FFFFFF" stroke-width="3"/>'
        b += '<path d="M54 8 V15" stroke="#FFFFFF" stroke-width="3.5" stroke-linecap="round"/><circle cx="54" cy="19.5" r="2" fill="#FFFFFF"/>'
    return doc(W, H, b, defs=defs)


symbols = {f"sand_{f}": {"svgText": frame_svg(f)} for f in range(1, FRAMES + 1)}
symbols["HourglassSand"] = {"sequence": [f"sand_{f}" for f in range(1, FRAMES + 1)], "scripts": {"1": "stop"}}
symbols["main"] = {"children": [{"symbol": "HourglassSand", "name": "hourglass"}]}
print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
