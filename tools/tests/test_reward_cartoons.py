"""The reward cartoons of the data folder: each loops for 5 to 10 seconds without a jump where it meets
itself, and the child can end it by tapping anywhere on the stage.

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


if __name__ == "__main__":
    unittest.main()
