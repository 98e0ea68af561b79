"""The reward cartoons of the data folder: each loops for 5 to 10 seconds without a jump where it meets
itself (no clip out of step with its parent's loop, nothing away from where it started), and the child
can end it by tapping anywhere on the stage.

The data folder is the build's (TIKOLO_DATA_DIR, set by the build); the test is skipped without it."""

import json
import os
import unittest
from pathlib import Path

DATA = Path(os.environ.get("TIKOLO_DATA_DIR", ""))
CARTOONS = DATA / "graphics" / "rewards_animations"
FPS = 25


def seams(symbols, name, path=""):
    """Clips that jump when their parent loops: a child clip on every frame of its parent whose own loop
    does not fit a whole number of times into the parent's."""
    clip = symbols[name]
    total = clip.get("totalFrames", 1)
    out = []
    for child in clip.get("children", []):
        sub = symbols[child["symbol"]]
        if sub["kind"] != "clip" or child.get("firstFrame", 1) != 1 or child.get("lastFrame", total) != total:
            continue
        if total % sub.get("totalFrames", 1):
            out.append(f"{path}{name} > {child['symbol']} ({sub.get('totalFrames', 1)} frames in {total})")
        out += seams(symbols, child["symbol"], f"{path}{name} > ")
    return out


DEFAULTS = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "alpha": 1}
TOLERANCE = {"x": 0.5, "y": 0.5, "rotation": 0.5, "scaleX": 0.01, "scaleY": 0.01, "alpha": 0.01}


def looks(keys, prop, total):
    """The property on every frame 1..total (tweens taken as linear: enough to see a jump)."""
    out = []
    for f in range(1, total + 1):
        k = max((k for k in keys if k["frame"] <= f), key=lambda k: k["frame"])
        v = k.get(prop, DEFAULTS[prop])
        after = [n for n in keys if n["frame"] > f]
        if k.get("tweenToNext") and after:
            n = min(after, key=lambda n: n["frame"])
            v += (n.get(prop, DEFAULTS[prop]) - v) * (f - k["frame"]) / (n["frame"] - k["frame"])
        out.append(v)
    return out


def jumps(symbols, name, path=""):
    """Children on every frame of a clip whose looks at its last frame do not lead on to its first: where
    the clip loops they would jump further than they move in most of its frames."""
    clip = symbols[name]
    total = clip.get("totalFrames", 1)
    out = []
    for child in clip.get("children", []):
        if child.get("firstFrame", 1) != 1 or child.get("lastFrame", total) != total:
            continue
        keys = child.get("keys", [])
        for prop in DEFAULTS if len(keys) > 1 else ():
            values = looks(keys, prop, total)
            steps = sorted(abs(b - a) for a, b in zip(values, values[1:]))
            seam = abs(values[0] - values[-1])
            if prop == "rotation":
                seam = min(seam % 360, 360 - seam % 360)
            if seam > 2 * steps[int(0.9 * (len(steps) - 1))] + TOLERANCE[prop]:
                out.append(f"{path}{name} > {child['symbol']}: {prop} {values[-1]:g} at the end, {values[0]:g} at the start")
        if symbols[child["symbol"]]["kind"] == "clip":
            out += jumps(symbols, child["symbol"], f"{path}{name} > ")
    return out


def covers_stage(symbols, placement, total):
    shape = symbols[placement["symbol"]]
    key = placement.get("keys", [{}])[0]
    placed_plain = (key.get("x", 0), key.get("y", 0), key.get("scaleX", 1), key.get("scaleY", 1)) == (0, 0, 1, 1)
    whole_time = placement.get("firstFrame", 1) == 1 and placement.get("lastFrame", total) == total
    rects = [c for c in shape.get("commands", []) if c["cmd"] == "rect"] if shape["kind"] == "shape" else []
    return placed_plain and whole_time and any(
        r["x"] <= 0 and r["y"] <= 0 and r["x"] + r["width"] >= 800 and r["y"] + r["height"] >= 600 for r in rects)


class SeamCheck(unittest.TestCase):
    def test_a_clip_that_does_not_fit_its_parents_loop_is_found(self):
        symbols = {"main": {"kind": "clip", "totalFrames": 200, "children": [{"symbol": "wave"}, {"symbol": "ok"}]},
                   "wave": {"kind": "clip", "totalFrames": 30, "children": []},
                   "ok": {"kind": "clip", "totalFrames": 50, "children": []}}
        self.assertEqual(seams(symbols, "main"), ["main > wave (30 frames in 200)"])

    def test_a_child_that_does_not_come_back_where_it_started_is_found(self):
        drift = [{"frame": 1, "x": 0, "tweenToNext": True}, {"frame": 100, "x": 99}]
        back = [{"frame": 1, "x": 0, "tweenToNext": True}, {"frame": 50, "x": 49, "tweenToNext": True}, {"frame": 100, "x": 1}]
        symbols = {"main": {"kind": "clip", "totalFrames": 100,
                            "children": [{"symbol": "dot", "keys": drift}, {"symbol": "dot", "keys": back}]},
                   "dot": {"kind": "shape", "commands": []}}
        self.assertEqual(jumps(symbols, "main"), ["main > dot: x 99 at the end, 0 at the start"])


@unittest.skipUnless(os.environ.get("TIKOLO_DATA_DIR") and DATA.is_dir(), "needs the built data folder (TIKOLO_DATA_DIR)")
class RewardCartoons(unittest.TestCase):
    def test_each_loops_smoothly_and_ends_on_a_tap_anywhere(self):
        for n in range(1, 11):
            path = CARTOONS / f"animation_{n}.anim"
            with self.subTest(cartoon=path.name):
                self.assertTrue(path.is_file(), f"{path} was not made")
                anim = json.loads(path.read_text(encoding="utf-8"))
                symbols, root = anim["symbols"], anim["root"]
                main = symbols[root]
                total = main.get("totalFrames", 1)
                self.assertTrue(5 * FPS <= total <= 10 * FPS, f"{total} frames")
                self.assertFalse(main.get("scripts"), "the main timeline must loop by itself")
                self.assertTrue(any(covers_stage(symbols, p, total) for p in main.get("children", [])),
                                "no tap area over the whole stage")
                self.assertEqual(seams(symbols, root), [])
                self.assertEqual(jumps(symbols, root), [])


if __name__ == "__main__":
    unittest.main()
