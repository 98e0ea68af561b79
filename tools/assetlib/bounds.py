"""Finding art that paints outside its own box.

An SVG shows only what lies inside its declared box (width × height from the viewBox's corner), so
paint beyond it is cut off in the game: a hand without its tail, a shadow with a straight edge. The
document is rendered again with a view box widened on every side, and whatever shows in the margin is
reported.
"""

import re
import shutil
import subprocess

from .svg import svg_size

_ROOT = re.compile(r"<svg\b[^>]*>", re.S)
_ATTR = re.compile(r'\s(width|height|viewBox)\s*=\s*("[^"]*"|\'[^\']*\')')
# A pixel counts as painted from this coverage on: blur tails fainter than this do not show on screen.
ALPHA_THRESHOLD = 0.03


def tools_missing():
    return [t for t in ("rsvg-convert", "convert") if not shutil.which(t)]


def _view_box(text, root_tag, size):
    m = re.search(r'\sviewBox\s*=\s*["\']([^"\']*)["\']', root_tag)
    if not m:
        return 0.0, 0.0, size[0], size[1]
    x, y, w, h = (float(v) for v in re.split(r"[\s,]+", m.group(1).strip()))
    return x, y, w, h


def widened(text, margin):
    """The document with its view box grown by `margin` (in its own units) on every side, and the
    scale (pixels per unit) it is drawn at; also the declared box in the widened picture's pixels."""
    width, height = svg_size(text)
    m = _ROOT.search(text)
    root = m.group(0)
    vx, vy, vw, vh = _view_box(text, root, (width, height))
    sx, sy = width / vw, height / vh
    new_root = _ATTR.sub("", root)
    new_root = new_root[:-1].rstrip("/").rstrip() + (
        f' width="{(vw + 2 * margin) * sx:.3f}" height="{(vh + 2 * margin) * sy:.3f}"'
        f' viewBox="{vx - margin:.3f} {vy - margin:.3f} {vw + 2 * margin:.3f} {vh + 2 * margin:.3f}"'
        + ("/>" if root.endswith("/>") else ">"))
    box_px = (margin * sx, margin * sy, width, height)
    return text[: m.start()] + new_root + text[m.end():], box_px, (sx, sy)


def overflow(text, zoom=2.0):
    """None when the art stays inside its box, else (left, top, right, bottom): how far (in the
    document's own pixels) it paints past each side, 0 for a side it keeps."""
    width, height = svg_size(text)
    margin_units = max(24.0, 0.5 * max(width, height))
    doc, (bx, by, bw, bh), (sx, sy) = widened(text, margin_units)
    png = subprocess.run(["rsvg-convert", "-z", str(zoom), "-f", "png"], input=doc.encode("utf-8"),
                         capture_output=True, check=True).stdout
    trim = subprocess.run(["convert", "png:-", "-alpha", "extract", "-threshold", f"{ALPHA_THRESHOLD * 100:g}%",
                           "-format", "%@", "info:"], input=png, capture_output=True, check=True).stdout.decode()
    m = re.match(r"(\d+)x(\d+)\+(-?\d+)\+(-?\d+)", trim.strip())
    if not m:
        return None
    w, h, x, y = (int(v) / zoom for v in m.groups())
    if w <= 1 / zoom and h <= 1 / zoom and x == 0 and y == 0:
        return None  # nothing painted at all
    # One pixel of antialiasing is not paint.
    slack = 1.0
    sides = (max(0.0, bx - x - slack), max(0.0, by - y - slack),
             max(0.0, x + w - (bx + bw) - slack), max(0.0, y + h - (by + bh) - slack))
    return sides if any(s > 0 for s in sides) else None
