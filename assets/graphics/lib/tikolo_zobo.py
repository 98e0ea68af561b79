"""Zobo, the mascot, assembled from his parts (assets/graphics/common/art/zobo/*.svg).

All face and body parts share one 220 × 260 box whose origin is the centre of his body, so a pose is a
list of placements at (0, 0); only the arms and the bells turn about their own joints. A pose can be
placed in any clip: every function returns placement dicts of the manifest format.
"""

ART = "/common/art/zobo/"

SHOULDER_L, SHOULDER_R = (-60, 8), (60, 8)
BELL_L, BELL_R = (-42, -55), (42, -55)


def part_symbols():
    """Library entries for every Zobo part: name → shape."""
    names = [
        "shadow", "body", "feet",
        "eyes_open", "eyes_closed", "eyes_happy", "eyes_half", "eyes_wide", "eyes_look_left",
        "eyes_look_right", "eyes_up",
        "brows_worried", "brows_raised", "brows_think",
        "mouth_smile", "mouth_talk", "mouth_open", "mouth_o", "mouth_flat", "mouth_wobble", "mouth_yawn",
        "mouth_grin",
    ]
    out = {f"zobo_{n}": {"svg": f"{ART}{n}.svg", "pivot": [110, 130]} for n in names}
    out["zobo_arm"] = {"svg": f"{ART}arm.svg", "pivot": [22, 10]}
    out["zobo_bell"] = {"svg": f"{ART}bell.svg", "pivot": [30, 50]}
    return out


def _key_list(base, keys):
    """Placement with per-key overrides; keys: list of (frame, dict)."""
    if keys:
        base["keys"] = [dict(frame=f, **v) for f, v in keys]
    return base


def body_parts(arm_l=20, arm_r=-20, bell_l=-36, bell_r=36, arm_keys_l=None, arm_keys_r=None,
               bell_keys_l=None, bell_keys_r=None, frames=None, shadow=True):
    """Everything but the face: shadow, bells, arms, feet and body, bottom first.

    Arm rotation 0 hangs straight down; the left arm turns outwards with positive angles, the right
    arm with negative ones. Bells lean outwards by ±36°.
    """
    fr = {} if frames is None else {"frames": frames}
    kids = []
    if shadow:
        kids.append({"symbol": "zobo_shadow", **fr})
    kids.append(_key_list({"symbol": "zobo_bell", "x": BELL_L[0], "y": BELL_L[1], "rotation": bell_l, **fr}, bell_keys_l))
    kids.append(_key_list({"symbol": "zobo_bell", "x": BELL_R[0], "y": BELL_R[1], "rotation": bell_r, **fr}, bell_keys_r))
    kids.append(_key_list({"symbol": "zobo_arm", "x": SHOULDER_L[0], "y": SHOULDER_L[1], "rotation": arm_l, **fr}, arm_keys_l))
    kids.append(_key_list({"symbol": "zobo_arm", "x": SHOULDER_R[0], "y": SHOULDER_R[1], "rotation": arm_r, **fr}, arm_keys_r))
    kids.append({"symbol": "zobo_feet", **fr})
    kids.append({"symbol": "zobo_body", **fr})
    return kids


def face(eyes="open", mouth="smile", brows=None, frames=None, name_mouth=None):
    fr = {} if frames is None else {"frames": frames}
    kids = [{"symbol": f"zobo_eyes_{eyes}", **fr}]
    if brows:
        kids.append({"symbol": f"zobo_brows_{brows}", **fr})
    m = {"symbol": f"zobo_mouth_{mouth}" if not mouth.startswith("@") else mouth[1:], **fr}
    if name_mouth:
        m["name"] = name_mouth
    kids.append(m)
    return kids


def pose(eyes="open", mouth="smile", brows=None, **body):
    return body_parts(**body) + face(eyes, mouth, brows)


# Each shape is held for two to three frames: about nine changes a second, the pace of syllables.
TALK = ["talk", "talk", "open", "open", "open", "talk", "talk", "smile", "smile", "talk", "talk", "talk", "open",
        "open", "smile", "smile"]


def talking_and_waiting(name="ZoboTalkWait"):
    """Library entries for a two-frame Zobo: frame 1 talking (a 16-frame loop), frame 2 waiting (blinks).
    Returns (symbols, name of the two-frame clip). For windows whose code switches "zobo" 1 ↔ 2."""
    s = part_symbols()
    s[f"{name}_talk"] = {
        "frames": len(TALK),
        "children": body_parts(arm_keys_r=[(1, {"rotation": -25, "tween": True, "ease": "quadInOut"}),
                                           (8, {"rotation": -55, "tween": True, "ease": "quadInOut"}),
                                           (16, {"rotation": -25})])
        + [{"symbol": "zobo_eyes_open"}]
        + [{"symbol": f"zobo_mouth_{m}", "frames": i + 1} for i, m in enumerate(TALK)],
    }
    s[f"{name}_wait"] = {
        "frames": 100,
        "children": body_parts()
        + [{"symbol": "zobo_eyes_open", "frames": "1-69"}, {"symbol": "zobo_eyes_closed", "frames": "70-73"},
           {"symbol": "zobo_eyes_open", "frames": "74-100"}, {"symbol": "zobo_mouth_smile"}],
    }
    s[name] = {
        "frames": 2,
        "children": [{"symbol": f"{name}_talk", "frames": 1}, {"symbol": f"{name}_wait", "frames": 2}],
        "scripts": {"1": "stop", "2": "stop"},
    }
    return s, name


def _bobbing(symbols, name, children, frames=50, lift=4):
    symbols[name + "Body"] = {"children": children}
    symbols[name] = {"frames": frames, "children": [{"symbol": "zobo_shadow"}, {"symbol": name + "Body", "keys": [
        {"frame": 1, "y": 0, "tween": True, "ease": "quadInOut"},
        {"frame": frames // 2, "y": -lift, "tween": True, "ease": "quadInOut"},
        {"frame": frames, "y": 0}]}]}


def screen_states(name, knocks=(6, 35), last=48):
    """Library entries for Zobo as a clip of a screen's own graphics, the frames the mascot overlay
    expects: 1 speaking, 2 waiting, 3 right, 4 wrong, 5 time up, 8 bored (he leans towards the child and
    knocks on the glass), 9 and 10 joyful, 12 thinking. The knocking clip "zoboKnock" sends a bubbling
    "TIME_TO_KNOCK" on each of the two `knocks` frames and, on `last`, stops and sends the mascot clip
    back to waiting. Returns the symbols; the clip is `name` + "States"."""
    symbols = part_symbols()
    talk, _ = talking_and_waiting(name)
    symbols.update(talk)
    for p in ("knock", "sparkle", "heart", "thought", "question", "ring_lines"):
        symbols[p] = {"svg": f"/common/art/props/{p}.svg", "pivot": "center"}
    symbols["zobo_hand"] = {"svg": "/common/art/zobo/hand.svg", "pivot": "center"}
    _bobbing(symbols, name + "Right", body_parts(shadow=False, arm_l=150, arm_r=-150) + face("happy", "open")
             + [{"symbol": "sparkle", "x": -90, "y": -70}, {"symbol": "sparkle", "x": 92, "y": -40, "scale": 0.8}], 24, 16)
    _bobbing(symbols, name + "Wrong", body_parts(shadow=False, arm_l=15, arm_r=-150) + face("open", "wobble", "worried")
             + [{"symbol": "question", "x": 86, "y": -96}], 40, 2)
    _bobbing(symbols, name + "TimeUp", body_parts(shadow=False, arm_l=70, arm_r=-70) + face("wide", "o", "raised")
             + [{"symbol": "ring_lines", "x": -96, "y": -82, "scaleX": -1}, {"symbol": "ring_lines", "x": 96, "y": -82}], 10, 2)
    _bobbing(symbols, name + "Joy", body_parts(shadow=False, arm_l=140, arm_r=-140) + face("happy", "open")
             + [{"symbol": "heart", "x": -96, "y": -60}, {"symbol": "heart", "x": 98, "y": -80, "scale": 0.8}], 30, 10)
    _bobbing(symbols, name + "Thinking", body_parts(shadow=False) + face("up", "flat", "think")
             + [{"symbol": "zobo_hand", "x": 26, "y": 44}, {"symbol": "thought", "x": 96, "y": -104}], 50, 2)
    symbols[name + "Resting"] = {"children": pose("open", "smile")}

    # Speaking, as in the levels: "speaking" > "body" > "gura", a mouth the sentence's loudness moves
    # ("play" half open, the frame after it open, "stop" closed); with no envelope it loops its talk.
    speaking_mouth = TALK + [TALK[0], "smile"]
    symbols[name + "SpeakingMouth"] = {
        "frames": len(speaking_mouth),
        "labels": {"play": 2, "stop": len(speaking_mouth)},
        "children": [{"symbol": f"zobo_mouth_{m}", "frames": i + 1} for i, m in enumerate(speaking_mouth)],
        "scripts": {str(len(TALK) + 1): {"gotoAndPlay": 1}, str(len(speaking_mouth)): "stop"},
    }
    symbols[name + "SpeakingBody"] = {
        "frames": len(TALK),
        "children": body_parts(arm_keys_r=[(1, {"rotation": -25, "tween": True, "ease": "quadInOut"}),
                                           (8, {"rotation": -55, "tween": True, "ease": "quadInOut"}),
                                           (16, {"rotation": -25})])
        + [{"symbol": "zobo_eyes_open"}, {"symbol": name + "SpeakingMouth", "name": "gura"}],
    }
    symbols[name + "Speaking"] = {"frames": len(TALK), "children": [{"symbol": name + "SpeakingBody", "name": "body"}]}

    k1, k2, kn = knocks[0], knocks[1], last
    blink = (k1 + k2) // 2 + 1
    symbols[name + "KnockBody"] = {"frames": kn, "children": body_parts(
        shadow=False,
        # while the mitten knocks in front of him, this arm is the mitten
        arm_keys_r=[(1, {"rotation": -20}), (k1 - 3, {"visible": False}), (kn - 3, {"visible": True})])
        + [{"symbol": "zobo_eyes_open", "frames": f"1-{blink - 1}"},
           {"symbol": "zobo_eyes_closed", "frames": f"{blink}-{blink + 2}"},
           {"symbol": "zobo_eyes_open", "frames": f"{blink + 3}-{kn}"},
           {"symbol": "zobo_brows_raised", "frames": f"{k1 - 2}-{k2 + 5}"},
           {"symbol": "zobo_mouth_o", "frames": f"1-{k2 + 5}"},
           {"symbol": "zobo_mouth_smile", "frames": f"{k2 + 6}-{kn}"}]}
    symbols[name + "Knocking"] = {
        "frames": kn,
        "children": [
            {"symbol": "zobo_shadow"},
            {"symbol": name + "KnockBody", "keys": [
                {"frame": 1, "scale": 1, "y": 0, "tween": True, "ease": "quadOut"},
                {"frame": k1 - 1, "scale": 1.12, "y": 8},
                {"frame": kn - 8, "scale": 1.12, "y": 8, "tween": True, "ease": "quadInOut"},
                {"frame": kn, "scale": 1, "y": 0}]},
            {"symbol": "zobo_hand", "frames": f"{k1 - 3}-{k2 + 9}", "keys": [
                {"frame": k1 - 3, "x": 62, "y": 20, "scale": 1, "tween": True, "ease": "quadOut"},
                {"frame": k1 - 1, "x": 44, "y": -10, "scale": 1.8, "tween": True, "ease": "quadIn"},
                {"frame": k1, "x": 40, "y": -16, "scale": 2.1, "tween": True, "ease": "quadOut"},
                {"frame": k1 + 8, "x": 52, "y": -4, "scale": 1.7, "tween": True, "ease": "quadInOut"},
                {"frame": k2 - 2, "x": 46, "y": -10, "scale": 1.8, "tween": True, "ease": "quadIn"},
                {"frame": k2, "x": 40, "y": -16, "scale": 2.1, "tween": True, "ease": "quadOut"},
                {"frame": k2 + 9, "x": 62, "y": 20, "scale": 1}]},
            {"symbol": "knock", "frames": f"{k1}-{k1 + 5}", "x": 46, "y": -40, "keys": [
                {"frame": k1, "scale": 0.7, "alpha": 1, "tween": True}, {"frame": k1 + 5, "scale": 1.5, "alpha": 0}]},
            {"symbol": "knock", "frames": f"{k2}-{k2 + 5}", "x": 46, "y": -40, "keys": [
                {"frame": k2, "scale": 0.7, "alpha": 1, "tween": True}, {"frame": k2 + 5, "scale": 1.5, "alpha": 0}]},
        ],
        "scripts": {
            str(k1): {"dispatch": "TIME_TO_KNOCK", "bubbles": True},
            str(k2): {"dispatch": "TIME_TO_KNOCK", "bubbles": True},
            str(kn): ["stop", {"gotoAndStop": 2, "target": "parent"}],
        },
    }
    states = [name + "Speaking", f"{name}_wait", name + "Right", name + "Wrong", name + "TimeUp",
              name + "Resting", name + "Resting", name + "Knocking", name + "Joy", name + "Joy",
              name + "Resting", name + "Thinking", name + "Resting"]
    kids = []
    for f, sym in enumerate(states, 1):
        p = {"symbol": sym, "frames": f}
        if sym == name + "Knocking":
            p["name"] = "zoboKnock"
        if sym == name + "Speaking":
            p["name"] = "speaking"
        kids.append(p)
    symbols[name + "States"] = {
        "frames": len(states),
        "labels": {"speaking": 1, "waiting": 2, "right": 3, "wrong": 4, "timeExpired": 5, "bored": 8,
                   "joyful": 9, "thinking": 12},
        "children": kids,
        "scripts": {str(f): "stop" for f in range(1, len(states) + 1)},
    }
    return symbols
