"""A Zobo whose frames are the mascot's states (speaking, waiting, right, wrong, time up, ... thinking),
for screens that draw their own Zobo instead of loading the shared mascot file."""

import tikolo_zobo as Z

LABELS = {"speaking": 1, "waiting": 2, "right": 3, "wrong": 4, "timeExpired": 5, "bored": 8, "joyful": 9,
          "thinking": 12}


def _bobbing(symbols, name, children, frames=50, lift=4):
    symbols[name + "Body"] = {"children": children}
    symbols[name] = {"frames": frames, "children": [{"symbol": "zobo_shadow"}, {"symbol": name + "Body", "keys": [
        {"frame": 1, "y": 0, "tween": True, "ease": "quadInOut"},
        {"frame": frames // 2, "y": -lift, "tween": True, "ease": "quadInOut"},
        {"frame": frames, "y": 0}]}]}
    return name


def state_clip(prefix):
    """Library entries for the 13-frame states clip `prefix` + "States" and its parts."""
    symbols, _ = Z.talking_and_waiting(prefix)
    symbols.update(Z.part_symbols())
    for p in ("sparkle", "heart", "thought", "question", "ring_lines"):
        symbols[p] = {"svg": f"/common/art/props/{p}.svg", "pivot": "center"}
    symbols["zobo_hand"] = {"svg": "/common/art/zobo/hand.svg", "pivot": "center"}
    right = _bobbing(symbols, prefix + "Right", Z.body_parts(shadow=False, arm_l=150, arm_r=-150) + Z.face("happy", "open")
                     + [{"symbol": "sparkle", "x": -90, "y": -70}, {"symbol": "sparkle", "x": 92, "y": -40, "scale": 0.8}], 24, 16)
    wrong = _bobbing(symbols, prefix + "Wrong", Z.body_parts(shadow=False, arm_l=15, arm_r=-150)
                     + Z.face("open", "wobble", "worried") + [{"symbol": "question", "x": 86, "y": -96}], 40, 2)
    time_up = _bobbing(symbols, prefix + "TimeUp", Z.body_parts(shadow=False, arm_l=70, arm_r=-70) + Z.face("wide", "o", "raised")
                       + [{"symbol": "ring_lines", "x": -96, "y": -82, "scaleX": -1}, {"symbol": "ring_lines", "x": 96, "y": -82}], 10, 2)
    joy = _bobbing(symbols, prefix + "Joy", Z.body_parts(shadow=False, arm_l=140, arm_r=-140) + Z.face("happy", "open")
                   + [{"symbol": "heart", "x": -96, "y": -60}, {"symbol": "heart", "x": 98, "y": -80, "scale": 0.8}], 30, 10)
    bored = _bobbing(symbols, prefix + "Bored", Z.body_parts(shadow=False, arm_l=10, arm_r=-10) + Z.face("half", "yawn"), 60, 3)
    thinking = _bobbing(symbols, prefix + "Thinking", Z.body_parts(shadow=False) + Z.face("up", "flat", "think")
                        + [{"symbol": "zobo_hand", "x": 26, "y": 44}, {"symbol": "thought", "x": 96, "y": -104}], 50, 2)
    symbols[prefix + "Resting"] = {"children": Z.pose("open", "smile")}
    rest = prefix + "Resting"
    states = [prefix + "_talk", prefix + "_wait", right, wrong, time_up, rest, rest, bored, joy, joy, rest,
              thinking, bored]
    symbols[prefix + "States"] = {
        "frames": len(states),
        "labels": LABELS,
        "children": [{"symbol": s, "frames": f} for f, s in enumerate(states, 1)],
        "scripts": {str(f): "stop" for f in range(1, len(states) + 1)},
    }
    return symbols
