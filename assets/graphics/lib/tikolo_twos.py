"""Slow motions that loop while a screen waits, animated on twos as cartoons are: each pose held for
two frames (or more). On the frames between, nothing changes, so the game neither ticks nor draws them.

A loop keeps its rhythm from one lap to the next when its length is a multiple of the step, and every
pose change (a key, a child entering or leaving) falls on a frame 1 + k·step."""

EASINGS = {
    "linear": lambda t: t,
    "quadIn": lambda t: t * t,
    "quadOut": lambda t: t * (2 - t),
    "quadInOut": lambda t: 2 * t * t if t < 0.5 else -1 + (4 - 2 * t) * t,
}

LOOKS = ("x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha")


def looks_at(keys, frame):
    """The properties the tweened `keys` (each a dict with its frame, optional "tween" and "ease") give
    at `frame`, as the game's timelines work them out."""
    k = 0
    while k + 1 < len(keys) and keys[k + 1]["frame"] <= frame:
        k += 1
    a = keys[k]
    here = {p: a[p] for p in LOOKS if p in a}
    if not a.get("tween") or k + 1 >= len(keys):
        return here
    b = keys[k + 1]
    t = EASINGS[a.get("ease", "linear")]((frame - a["frame"]) / (b["frame"] - a["frame"]))
    return {p: round(v + (b[p] - v) * t, 3) if p in b else v for p, v in here.items()}


def held(keys, first, last, step=2):
    """Keys from `first` to `last` that hold each pose of the tweened `keys` for `step` frames."""
    return [{"frame": f, **looks_at(keys, f)} for f in range(first, last + 1, step)]


def held_motion(motion, first, last, step=2):
    """Keys from `first` to `last` holding each pose of motion(frame) for `step` frames."""
    return [{"frame": f, **motion(f)} for f in range(first, last + 1, step)]
