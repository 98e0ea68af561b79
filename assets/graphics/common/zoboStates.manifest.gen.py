"""Zobo's states: the mascot overlay's graphics.

The main timeline holds one child, the state clip "zobo_states", whose frames are the states:
 1 speaking, 2 waiting, 3 right answer, 4 wrong answer, 5 time expired, 6 end options (replay, another
 game), 7 end options (replay, next level), 8 bored and knocking, 9 joyful, 10 bonus, 11 (no state:
 resting), 12 thinking, 13 (no state: the second bored animation, yawning).
Each frame holds an animation that runs by itself; the overlay only goes to a frame and stops there.

Contracts the code relies on:
 - frame 1: "speaking" > "body" > "gura", the speaking mouth, labelled "play" (half open; the frame after it
   open) and "stop" (closed), which loops by itself otherwise;
 - frames 6 and 7: "bt_repeat" and "bt_main" (6) or "bt_next" (7), 3-frame button clips, and "zobo" with the
   mouth clip "gura" (frame 1 closed; playing moves it);
 - frame 8: the knocking clip sends the bubbling "TIME_TO_KNOCK" at its frames 106 and 126 and at 167
   stops and sends its parent to frame 2;
 - frame 9: "zobo", the dance, which stops on its last frame;
 - frame 10: "zobo", one frame per bonus picture (1-9), stopped;
 - frame 13: a 167-frame clip with the mouth clip "gura" and no knock, which sends its parent to frame 2.
"""

import json

import tikolo_zobo as Z
from tikolo_buttons import button_symbols
from tikolo_icons import again, forward, games
from tikolo_style import PALETTE
from tikolo_twos import held

PROPS = "/common/art/props/"
symbols = Z.part_symbols()
symbols["zobo_hand"] = {"svg": "/common/art/zobo/hand.svg", "pivot": "center"}
symbols["zobo_fist"] = {"svg": "/common/art/zobo/fist.svg", "pivot": "center"}
for p in ("sparkle", "star", "heart", "thought", "knock", "question", "ring_lines"):
    symbols[p] = {"svg": f"{PROPS}{p}.svg", "pivot": "center"}
REWARDS = ["1_star", "2_medal", "3_trophy", "4_balloon", "5_crown", "6_rainbow", "7_cake", "8_flower", "9_rocket"]
for r in REWARDS:
    symbols[f"reward_{r}"] = {"svg": f"{PROPS}reward_{r}.svg", "pivot": "center"}


def clip(name, children, frames=None, scripts=None, labels=None, in_step=False):
    c = {"children": children}
    if in_step:
        c["inStep"] = True
    if frames:
        c["frames"] = frames
    if scripts:
        c["scripts"] = scripts
    if labels:
        c["labels"] = labels
    symbols[name] = c
    return name


def seq_face(kind, spans):
    """Face part placements over frame spans: [(first, last, variant), …]."""
    return [{"symbol": f"zobo_{kind}_{v}", "frames": f"{a}-{b}"} for a, b, v in spans]


def bob(symbol, frames, lift=3, name=None, step=1):
    """Place a body clip that floats gently up and down once per loop, each pose held `step` frames."""
    half = frames // 2
    keys = [
        {"frame": 1, "y": 0, "tween": True, "ease": "quadInOut"},
        {"frame": half, "y": -lift, "tween": True, "ease": "quadInOut"},
        {"frame": frames, "y": 0},
    ]
    p = {"symbol": symbol, "keys": keys if step == 1 else held(keys, 1, frames, step)}
    if name:
        p["name"] = name
    return p


# 1 speaking: the mouth moves, one hand talks along.
# Each shape is held for two to three frames: about nine changes a second, the pace of syllables.
TALK = ["talk", "talk", "open", "open", "open", "talk", "talk", "smile", "smile", "talk", "talk", "talk", "open",
        "open", "smile", "smile"]
# His mouth "gura" loops TALK by itself: frames 1-16, then frame 17 (never shown) goes back to 1. A mouth
# that follows the sentence's loudness shows "play" (frame 2) half open, frame 3 open and "stop" (frame 18)
# closed.
SPEAKING_MOUTH = TALK + [TALK[0], "smile"]
clip("ZoboSpeakingMouth", [{"symbol": f"zobo_mouth_{m}", "frames": i + 1} for i, m in enumerate(SPEAKING_MOUTH)],
     frames=len(SPEAKING_MOUTH), labels={"play": 2, "stop": len(SPEAKING_MOUTH)},
     scripts={str(len(TALK) + 1): {"gotoAndPlay": 1}, str(len(SPEAKING_MOUTH)): "stop"})
clip("ZoboSpeakingBody",
     Z.body_parts(shadow=False, arm_keys_r=[(1, {"rotation": -25, "tween": True, "ease": "quadInOut"}),
                                            (8, {"rotation": -55, "tween": True, "ease": "quadInOut"}),
                                            (16, {"rotation": -25})])
     + [{"symbol": "zobo_eyes_open"}, {"symbol": "ZoboSpeakingMouth", "name": "gura"}],
     frames=16)
clip("ZoboSpeaking", [{"symbol": "zobo_shadow"}, bob("ZoboSpeakingBody", 16, 2, name="body")], frames=16)

# 2 waiting: a slow float and a blink now and then, on fours (a pose every 4 frames) and in step with
# the stage: while the child thinks, he changes only on frames where the screen's own waiting loops do.
clip("ZoboWaitingBody",
     Z.body_parts(shadow=False)
     + seq_face("eyes", [(1, 68, "open"), (69, 72, "closed"), (73, 100, "open")])
     + [{"symbol": "zobo_mouth_smile"}], frames=100, in_step=True)
clip("ZoboWaiting", [{"symbol": "zobo_shadow"}, bob("ZoboWaitingBody", 100, 4, step=4)], frames=100, in_step=True)

# 11 resting: the waiting look, still.
clip("ZoboResting", Z.pose("open", "smile"))

# 3 right answer: happy jumps with arms up and sparkles.
clip("ZoboRightBody", Z.body_parts(shadow=False, arm_l=150, arm_r=-150,
                                   arm_keys_l=[(1, {"rotation": 140, "tween": True}), (12, {"rotation": 160, "tween": True}), (24, {"rotation": 140})],
                                   arm_keys_r=[(1, {"rotation": -140, "tween": True}), (12, {"rotation": -160, "tween": True}), (24, {"rotation": -140})])
     + Z.face("happy", "open"), frames=24)
clip("ZoboRight", [
    {"symbol": "zobo_shadow", "keys": [{"frame": 1, "tween": True, "ease": "quadOut"}, {"frame": 12, "scaleX": 0.7, "scaleY": 0.7, "tween": True, "ease": "quadIn"}, {"frame": 24, "scaleX": 1, "scaleY": 1}]},
    {"symbol": "ZoboRightBody", "keys": [{"frame": 1, "y": 0, "tween": True, "ease": "quadOut"}, {"frame": 12, "y": -26, "tween": True, "ease": "quadIn"}, {"frame": 24, "y": 0}]},
    {"symbol": "sparkle", "frames": "1-12", "x": -92, "y": -70, "keys": [{"frame": 1, "scale": 0.4, "tween": True}, {"frame": 12, "scale": 1.1}]},
    {"symbol": "sparkle", "frames": "13-24", "x": 96, "y": -40, "keys": [{"frame": 13, "scale": 0.4, "tween": True}, {"frame": 24, "scale": 1.1}]},
    {"symbol": "star", "frames": "6-20", "x": 84, "y": -98, "keys": [{"frame": 6, "scale": 0.3, "rotation": -20, "tween": True, "ease": "backOut"}, {"frame": 14, "scale": 0.9, "rotation": 10}]},
], frames=24)

# 4 wrong answer: a gentle "oops": head tilts, a hand scratches the bell.
clip("ZoboWrongBody", [{**p, "y": p.get("y", 0) - 100} for p in
                       Z.body_parts(shadow=False, arm_l=15, arm_r=-150,
                                    arm_keys_r=[(1, {"rotation": -150, "tween": True, "ease": "quadInOut"}), (10, {"rotation": -165, "tween": True, "ease": "quadInOut"}), (20, {"rotation": -150, "tween": True}), (30, {"rotation": -165, "tween": True}), (40, {"rotation": -150})])]
     + [{**p, "y": -100} for p in Z.face("open", "wobble", "worried")], frames=40)
clip("ZoboWrong", [
    {"symbol": "zobo_shadow"},
    {"symbol": "ZoboWrongBody", "y": 100, "keys": [{"frame": 1, "rotation": 0, "tween": True, "ease": "quadInOut"}, {"frame": 12, "rotation": -7, "tween": True, "ease": "quadInOut"}, {"frame": 40, "rotation": 0}]},
    {"symbol": "question", "x": 86, "y": -96, "keys": [{"frame": 1, "scale": 0.8, "tween": True, "ease": "quadInOut"}, {"frame": 20, "scale": 1, "tween": True, "ease": "quadInOut"}, {"frame": 40, "scale": 0.8}]},
], frames=40)

# 5 time expired: the bells ring, Zobo is startled.
ring_l = [(f, {"rotation": -36 + (14 if f % 4 < 2 else -10)}) for f in range(1, 11)]
ring_r = [(f, {"rotation": 36 + (-14 if f % 4 < 2 else 10)}) for f in range(1, 11)]
clip("ZoboTimeUpBody",
     Z.body_parts(shadow=False, arm_l=70, arm_r=-70, bell_keys_l=ring_l, bell_keys_r=ring_r)
     + Z.face("wide", "o", "raised"), frames=10)
clip("ZoboTimeUp", [
    {"symbol": "zobo_shadow"},
    {"symbol": "ZoboTimeUpBody", "keys": [{"frame": f, "x": (1.5 if f % 2 else -1.5)} for f in range(1, 11)]},
    {"symbol": "ring_lines", "x": -96, "y": -82, "scaleX": -1, "frames": "1-5"},
    {"symbol": "ring_lines", "x": 96, "y": -82, "frames": "1-5"},
    {"symbol": "ring_lines", "x": -102, "y": -76, "scaleX": -1.15, "scaleY": 1.15, "frames": "6-10"},
    {"symbol": "ring_lines", "x": 102, "y": -76, "scale": 1.15, "frames": "6-10"},
], frames=10)

# 6, 7 end options: Zobo points at two big buttons. "gura" is his mouth (frame 1 "stop": closed; frames
# 2-9 "play": a talking loop the labels play while they speak; a mouth that follows the sentence's
# loudness shows frame 2 half open and frame 3 open).
clip("ZoboMouth", [{"symbol": f"zobo_mouth_{m}", "frames": i + 1} for i, m in
                   enumerate(["smile", "talk", "open", "talk", "smile", "talk", "open", "open", "talk"])],
     frames=9, labels={"stop": 1, "play": 2}, scripts={"1": "stop", "9": {"gotoAndPlay": 2}})
clip("ZoboOptionsBody",
     Z.body_parts(shadow=False, arm_l=75, arm_r=-75,
                  arm_keys_l=[(1, {"rotation": 72, "tween": True, "ease": "quadInOut"}), (25, {"rotation": 80, "tween": True, "ease": "quadInOut"}), (50, {"rotation": 72})],
                  arm_keys_r=[(1, {"rotation": -72, "tween": True, "ease": "quadInOut"}), (25, {"rotation": -80, "tween": True, "ease": "quadInOut"}), (50, {"rotation": -72})])
     + seq_face("eyes", [(1, 40, "open"), (41, 43, "closed"), (44, 50, "open")])
     + [{"symbol": "ZoboMouth", "name": "gura"}], frames=50)
symbols.update(button_symbols("OptionRepeat", again, PALETTE["blue"], radius=46))
symbols.update(button_symbols("OptionNext", forward, PALETTE["green"], radius=46))
symbols.update(button_symbols("OptionGames", games, PALETTE["orange"], radius=46))
OPTION_FRAMES = {
    6: [("OptionRepeat", "bt_repeat", -158), ("OptionGames", "bt_main", 158)],
    7: [("OptionRepeat", "bt_repeat", -158), ("OptionNext", "bt_next", 158)],
}


# The knock sound taps three times, 0.23 s apart (about 6 frames); the fist hits the glass at each tap.
KNOCKS = (106, 126)
TAPS = (0, 6, 12)


def knock_bursts():
    out = []
    for k in KNOCKS:
        for t in TAPS:
            f = k + t
            out.append({"symbol": "knock", "frames": f"{f}-{f + 4}", "x": 40, "y": 14,
                        "keys": [{"frame": f, "scale": 0.6, "alpha": 1, "tween": True}, {"frame": f + 4, "scale": 1.3, "alpha": 0}]})
    return out


def fist_keys():
    # The fist is drawn at its hitting size: small (far) while it comes, full size on the glass.
    keys = [{"frame": 98, "x": 66, "y": 40, "scale": 0.45, "tween": True, "ease": "quadOut"}]
    for k in KNOCKS:
        for t in TAPS:
            keys.append({"frame": k + t - 3, "x": 46, "y": 26, "scale": 0.82, "tween": True, "ease": "quadIn"})
            keys.append({"frame": k + t, "x": 42, "y": 22, "scale": 1, "tween": True, "ease": "quadOut"})
    keys.append({"frame": 152, "x": 66, "y": 40, "scale": 0.45})
    # The first approach starts at 98: drop a wind-up key that would come before it.
    return sorted({k["frame"]: k for k in keys if k["frame"] >= 98}.values(), key=lambda k: k["frame"])


# 8 bored: looks around, yawns, then leans in and knocks twice on the glass (frames 106 and 126).
KN = 167
clip("ZoboKnockBody",
     Z.body_parts(shadow=False,
                  arm_keys_l=[(1, {"rotation": 20}), (65, {"rotation": 20, "tween": True, "ease": "quadOut"}),
                              (76, {"rotation": 155}), (84, {"rotation": 155, "tween": True, "ease": "quadIn"}), (94, {"rotation": 20})],
                  arm_keys_r=[(1, {"rotation": -20}), (65, {"rotation": -20, "tween": True, "ease": "quadOut"}),
                              (76, {"rotation": -155}), (84, {"rotation": -155, "tween": True, "ease": "quadIn"}), (94, {"rotation": -20}),
                              # while the fist knocks in front, this arm is the fist
                              (98, {"visible": False}), (153, {"visible": True})])
     + seq_face("eyes", [(1, 24, "half"), (25, 40, "look_left"), (41, 56, "look_right"), (57, 66, "half"),
                         (67, 88, "closed"), (89, 96, "half"), (97, 130, "open"), (131, 150, "wide"), (151, KN, "open")])
     + seq_face("mouth", [(1, 66, "flat"), (67, 86, "yawn"), (87, 96, "flat"), (97, 130, "smile"), (131, 150, "open"), (151, KN, "smile")])
     + seq_face("brows", [(97, 150, "raised")]),
     frames=KN)
clip("ZoboKnocking", [
    {"symbol": "zobo_shadow"},
    {"symbol": "ZoboKnockBody", "keys": [
        {"frame": 1}, {"frame": 90, "tween": True, "ease": "quadOut"},
        {"frame": 100, "scaleX": 1.12, "scaleY": 1.12, "y": 8},
        {"frame": 150, "scaleX": 1.12, "scaleY": 1.12, "y": 8, "tween": True, "ease": "quadInOut"},
        {"frame": 162, "scaleX": 1, "scaleY": 1, "y": 0}]},
    # Each "TIME_TO_KNOCK" plays a knock of three taps, so the fist taps three times there too.
    *knock_bursts(),
    # the knocking fist comes towards the child
    {"symbol": "zobo_fist", "frames": "98-152", "keys": fist_keys()},
], frames=KN, scripts={
    "106": {"dispatch": "TIME_TO_KNOCK", "bubbles": True},
    "126": {"dispatch": "TIME_TO_KNOCK", "bubbles": True},
    str(KN): ["stop", {"gotoAndStop": 2, "target": "parent"}],
})

# 13 the second bored animation: two big yawns; its mouth is the clip "gura".
clip("ZoboYawnMouth", seq_face("mouth", [(1, 40, "flat"), (41, 70, "yawn"), (71, 110, "flat"), (111, 140, "yawn"), (141, KN, "smile")]),
     frames=KN, scripts={str(KN): "stop"})
clip("ZoboYawning", [
    {"symbol": "zobo_shadow"},
    *Z.body_parts(shadow=False,
                  arm_keys_l=[(1, {"rotation": 20}), (40, {"rotation": 20, "tween": True}), (52, {"rotation": 150}), (62, {"rotation": 150, "tween": True}), (72, {"rotation": 20})],
                  arm_keys_r=[(1, {"rotation": -20}), (110, {"rotation": -20, "tween": True}), (122, {"rotation": -150}), (132, {"rotation": -150, "tween": True}), (142, {"rotation": -20})]),
    *seq_face("eyes", [(1, 40, "half"), (41, 72, "closed"), (73, 110, "half"), (111, 142, "closed"), (143, KN, "open")]),
    {"symbol": "ZoboYawnMouth", "name": "gura"},
], frames=KN, scripts={str(KN): ["stop", {"gotoAndStop": 2, "target": "parent"}]})

# 9 joyful: a little dance that ends in a happy pose; hearts float up.
JOY = 50
clip("ZoboJoyBody",
     Z.body_parts(shadow=False,
                  arm_keys_l=[(f, {"rotation": 150 if (f // 6) % 2 else 110, "tween": True, "ease": "quadInOut"}) for f in range(1, 49, 6)] + [(JOY, {"rotation": 145})],
                  arm_keys_r=[(f, {"rotation": -110 if (f // 6) % 2 else -150, "tween": True, "ease": "quadInOut"}) for f in range(1, 49, 6)] + [(JOY, {"rotation": -145})])
     + Z.face("happy", "open")[:-1], frames=JOY)
# Every "zobo" of the state clip carries its mouth "gura"; here it sways with the body.
clip("ZoboJoyMouth", [{"symbol": "zobo_mouth_open", "y": -100}])
SWAY = [{"frame": f, "y": 100 - (14 if (f // 6) % 2 else 0), "rotation": (8 if (f // 6) % 2 else -8), "tween": True, "ease": "quadInOut"} for f in range(1, 49, 6)] + [{"frame": JOY, "y": 100, "rotation": 0}]
clip("ZoboJoyDance", [
    {"symbol": "zobo_shadow"},
    {"symbol": "ZoboJoyBody", "y": 100, "keys": SWAY},
    {"symbol": "ZoboJoyMouth", "name": "gura", "y": 100, "keys": SWAY},
    {"symbol": "heart", "frames": "1-30", "keys": [{"frame": 1, "x": -90, "y": -20, "scale": 0.5, "alpha": 1, "tween": True}, {"frame": 30, "x": -110, "y": -130, "scale": 1, "alpha": 0}]},
    {"symbol": "heart", "frames": "12-42", "keys": [{"frame": 12, "x": 92, "y": -10, "scale": 0.5, "alpha": 1, "tween": True}, {"frame": 42, "x": 116, "y": -120, "scale": 1, "alpha": 0}]},
    {"symbol": "sparkle", "frames": "20-50", "keys": [{"frame": 20, "x": 0, "y": -118, "scale": 0.3, "tween": True, "ease": "backOut"}, {"frame": 30, "scale": 1}]},
], frames=JOY, scripts={str(JOY): "stop"})
# The joyful body is placed by its feet so that it sways about them.
for p in symbols["ZoboJoyBody"]["children"]:
    p["y"] = p.get("y", 0) - 100
    for k in p.get("keys", []):
        if "y" in k:
            k["y"] -= 100

# 10 bonus: Zobo holds up one reward per frame.
bonus_children = Z.body_parts(arm_l=160, arm_r=-160) + Z.face("happy", "open", name_mouth="gura")
bonus_children += [{"symbol": f"reward_{r}", "frames": i + 1, "x": 0, "y": -150} for i, r in enumerate(REWARDS)]
bonus_children += [{"symbol": "sparkle", "x": -80, "y": -150, "scale": 0.8}, {"symbol": "sparkle", "x": 84, "y": -120}]
clip("ZoboBonus", bonus_children, frames=len(REWARDS), scripts={"1": "stop"})

# 12 thinking: a hand at the chin, eyes up, a thought bubble.
# His right arm is the one at his chin: it is drawn in front of the body, and not also hanging behind it.
clip("ZoboThinking", [
    *[p for p in Z.body_parts() if not (p["symbol"] == "zobo_arm" and p["x"] == Z.SHOULDER_R[0])],
    *Z.face("up", "flat", "think"),
    {"symbol": "zobo_arm", "x": Z.SHOULDER_R[0] - 4, "y": Z.SHOULDER_R[1] + 4,
     "keys": [{"frame": 1, "rotation": 44, "tween": True, "ease": "quadInOut"},
              {"frame": 25, "rotation": 48, "tween": True, "ease": "quadInOut"}, {"frame": 50, "rotation": 44}]},
    {"symbol": "thought", "keys": [{"frame": 1, "x": 96, "y": -104, "scale": 1.1, "tween": True, "ease": "quadInOut"},
                                   {"frame": 25, "x": 98, "y": -108, "scale": 1.2, "tween": True, "ease": "quadInOut"},
                                   {"frame": 50, "x": 96, "y": -104, "scale": 1.1}]},
], frames=50)

STATE_FRAMES = [
    ("ZoboSpeaking", "speaking"), ("ZoboWaiting", None), ("ZoboRight", None), ("ZoboWrong", None),
    ("ZoboTimeUp", None), (None, None), (None, None), ("ZoboKnocking", None),
    ("ZoboJoyDance", "zobo"), ("ZoboBonus", "zobo"), ("ZoboResting", None), ("ZoboThinking", None),
    ("ZoboYawning", None),
]
LABELS = {"speaking": 1, "waiting": 2, "right": 3, "wrong": 4, "timeExpired": 5, "options": 6, "optionsNext": 7,
          "bored": 8, "joyful": 9, "bonus": 10, "thinking": 12}
state_children = []
for i, (sym, name) in enumerate(STATE_FRAMES):
    if sym is None:
        # The options frames hold their buttons and Zobo directly: the overlay finds them by name.
        f = i + 1
        state_children.append({"symbol": "zobo_shadow", "frames": f})
        state_children.append({"symbol": "ZoboOptionsBody", "name": "zobo", "frames": f})
        for btn, nm, x in OPTION_FRAMES[f]:
            state_children.append({"symbol": btn, "name": nm, "frames": f, "x": x, "y": 16})
        continue
    p = {"symbol": sym, "frames": i + 1}
    if name:
        p["name"] = name
    state_children.append(p)
clip("ZoboStateClip", state_children, frames=len(STATE_FRAMES), labels=LABELS,
     scripts={str(f): "stop" for f in range(1, len(STATE_FRAMES) + 1)})

clip("main", [{"symbol": "ZoboStateClip", "name": "zobo_states", "x": 700, "y": 408, "scale": 0.72}])

print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
