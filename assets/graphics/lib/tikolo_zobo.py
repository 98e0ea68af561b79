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
