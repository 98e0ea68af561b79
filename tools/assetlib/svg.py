"""Reading the size of an SVG document and trimming it for embedding."""

import re
import xml.etree.ElementTree as ET

_UNITS = {"": 1.0, "px": 1.0, "pt": 4.0 / 3.0, "pc": 16.0, "mm": 96.0 / 25.4, "cm": 96.0 / 2.54, "in": 96.0}
_LENGTH = re.compile(r"^\s*([0-9]*\.?[0-9]+(?:[eE][-+]?[0-9]+)?)\s*([a-z%]*)\s*$")


def _length(value):
    """A width or height attribute in px, or None when it is absent or relative (percent, em)."""
    if value is None:
        return None
    m = _LENGTH.match(value)
    if not m or m.group(2) not in _UNITS:
        return None
    return float(m.group(1)) * _UNITS[m.group(2)]


def svg_size(text):
    """(width, height) of an SVG document in px, from width/height or else the viewBox.

    Raises ValueError with a readable reason when the document has no usable size.
    """
    try:
        root = ET.fromstring(text)
    except ET.ParseError as e:
        raise ValueError(f"not well-formed SVG ({e})") from None
    if root.tag not in ("svg", "{http://www.w3.org/2000/svg}svg"):
        raise ValueError(f"root element is <{root.tag}>, not <svg>")
    w = _length(root.get("width"))
    h = _length(root.get("height"))
    box = root.get("viewBox")
    if box is not None:
        parts = re.split(r"[\s,]+", box.strip())
        if len(parts) != 4:
            raise ValueError(f'bad viewBox "{box}"')
        bw, bh = float(parts[2]), float(parts[3])
        # One given dimension keeps the viewBox's aspect ratio, as renderers do.
        if w is None and h is not None and bh > 0:
            w = h * bw / bh
        elif h is None and w is not None and bw > 0:
            h = w * bh / bw
        elif w is None and h is None:
            w, h = bw, bh
    if w is None or h is None or w <= 0 or h <= 0:
        raise ValueError("no size: give the <svg> a width and height or a viewBox")
    return w, h


_PROLOG = re.compile(r"<\?xml.*?\?>|<!DOCTYPE[^>]*>|<!--.*?-->", re.S)


def trim_for_embedding(text):
    """The document without XML declaration, doctype and comments: what an .anim embeds."""
    return _PROLOG.sub("", text).strip()
