"""No art of the built game is softened by a filter: librsvg draws a blur through layers and a pool of
threads, 8-23 ms for one small button, and a screen whose buttons appear together freezes a frame.
Shadows are gradients and faint copies of their shape instead (drop_shadow in graphics/lib).

The data folder is the build's (TIKOLO_DATA_DIR, set by the build); the test is skipped without it."""

import os
import re
import unittest
from pathlib import Path

DATA = Path(os.environ.get("TIKOLO_DATA_DIR", ""))
GRAPHICS = DATA / "graphics"
# The markup is plain in .svg files and JSON-escaped inside .anim files.
FILTERED = re.compile(r'feGaussianBlur|<filter\b|\bfilter\s*=\s*\\?"|\bfilter\s*:')


def filtered_art(folder):
    """The files under folder whose text uses an SVG filter."""
    found = []
    for path in sorted(folder.rglob("*")):
        if path.is_file() and path.suffix in (".svg", ".anim"):
            if FILTERED.search(path.read_text(encoding="utf-8", errors="replace")):
                found.append(str(path.relative_to(folder)))
    return found


@unittest.skipUnless(os.environ.get("TIKOLO_DATA_DIR") and GRAPHICS.is_dir(),
                     "needs the built data folder (TIKOLO_DATA_DIR)")
class SoftShadows(unittest.TestCase):
    def test_no_built_art_uses_a_filter(self):
        art = [p for p in GRAPHICS.rglob("*") if p.suffix in (".svg", ".anim")]
        self.assertGreater(len(art), 20, "the built art was not found")
        self.assertEqual(filtered_art(GRAPHICS), [], "art drawn through a filter (a blur costs a frame)")


if __name__ == "__main__":
    unittest.main()
