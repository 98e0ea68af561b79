"""Building blocks of the reward cartoons: the whole-stage tap area, keys sampled from a motion, and
the manifest of a looping main timeline.

A reward cartoon is one looping main timeline over the whole stage (800 × 600). The child ends it by
tapping anywhere, so the bottom layer is an invisible rectangle over the stage that takes the press.
Its sounds start with its first frame (25 frames a second), so the effects can be timed to it."""

import json
import math

from tikolo_style import PALETTE, doc, fmt

FPS = 25
INK = PALETTE["ink"]


def frame_at(seconds):
    return 1 + round(seconds * FPS)


def sampled_keys(motion, first, last, step=5, ease=None):
    """Keys every `step` frames from `first` to `last` (both included), each tweened to the next.

    motion(frame) gives the properties at that frame (x, y, rotation, scale, alpha…). Sampling a smooth
    path often enough makes a linear tween between the samples look like the path itself."""
    frames = list(range(first, last, step)) + [last]
    keys = []
    for f in frames:
        key = {"frame": f, **motion(f)}
        if f != last:
            key["tween"] = True
            if ease:
                key["ease"] = ease
        keys.append(key)
    return keys


def cycle_keys(points, length, ease="quadInOut", first=1):
    """Keys that go through `points` (property dicts) at even steps and come back to the first at the
    end of the loop: `length` frames from `first`."""
    n = len(points)
    keys = []
    for i, p in enumerate(points):
        keys.append({"frame": first + round(i * (length - 1) / n), **p, "tween": True, "ease": ease})
    keys.append({"frame": first + length - 1, **points[0]})
    return keys


def wrap_drift(x0, laps, length, left=-160, right=960):
    """Keys of something that drifts across the stage `laps` times a loop (negative: leftwards), going
    out on one side and coming in on the other, so that it is back at `x0` when the loop starts again."""
    span = right - left
    speed = laps * span / length

    def x_at(f):
        return round(left + (x0 - left + speed * (f - 1)) % span, 1)

    keys = [{"frame": 1, "x": x_at(1), "tween": True}]
    for f in range(2, length + 1):
        jumped = (x_at(f) > x_at(f - 1)) if speed < 0 else (x_at(f) < x_at(f - 1))
        if jumped:
            if f - 1 > 1:
                keys.append({"frame": f - 1, "x": x_at(f - 1)})
            else:
                keys[0].pop("tween")
            keys.append({"frame": f, "x": x_at(f), "tween": True})
    if keys[-1]["frame"] == length:
        keys[-1].pop("tween")
    else:
        keys.append({"frame": length, "x": x_at(length)})
    return keys


def hit_area():
    """The invisible tap area over the whole stage."""
    return {"draw": [{"rect": [0, 0, 800, 600], "fill": INK, "alpha": 0}]}


def shape(body, width, height, min_x=None, min_y=None, defs=""):
    """A shape symbol whose origin is the centre of its box unless the box's corner is given."""
    mx = -width / 2 if min_x is None else min_x
    my = -height / 2 if min_y is None else min_y
    return {"svgText": doc(width, height, body, mx, my, defs), "pivot": [-mx, -my]}


def sky(top, bottom, ground=None):
    """A flat backdrop: a vertical gradient and, when given, the ground's band (colour, y)."""
    defs = (f'<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    body = '<rect width="800" height="600" fill="url(#g)"/>'
    if ground:
        colour, y = ground
        body += f'<path d="M0 {fmt(y)} Q200 {fmt(y - 26)} 400 {fmt(y)} T800 {fmt(y)} V600 H0 Z" fill="{colour}"/>'
    return shape(body, 800, 600, 0, 0, defs)


def pulse(symbol, length, phase=0.0, low=0.4, high=1.0, fade=True):
    """A clip in which `symbol` grows and shrinks once a loop, at its largest at `phase` (0..1)."""
    def at(f):
        v = 0.5 + 0.5 * math.cos(2 * math.pi * ((f - 1) / (length - 1) - phase))
        out = {"scale": round(low + (high - low) * v, 3)}
        if fade:
            out["alpha"] = round(0.35 + 0.65 * v, 3)
        return out

    return {"frames": length, "children": [{"symbol": symbol, "keys": sampled_keys(at, 1, length, 5)}]}


def write(symbols, children, length, note):
    """Prints the manifest of a cartoon whose main timeline loops over `length` frames."""
    symbols = dict(symbols)
    symbols["tapArea"] = hit_area()
    symbols["main"] = {"frames": length, "children": [{"symbol": "tapArea"}] + children}
    print(json.dumps({"#": note, "width": 800, "height": 600, "root": "main", "symbols": symbols},
                     indent=1, sort_keys=True))


def circle_path(cx, cy, rx, ry, t):
    """The point at turn t (0..1, clockwise from the top) of an ellipse."""
    a = 2 * math.pi * t
    return cx + rx * math.sin(a), cy - ry * math.cos(a)
