"""Every piece of art stays inside its own box: each SVG of the game (drawn or generated, alone or
embedded in a manifest) is rendered with a wider view box, and paint in the margin fails the test."""

import sys
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from assetlib import bounds, manifest  # noqa: E402
from assetlib.sources import GENERATOR_SUFFIX, SourceReader  # noqa: E402

GRAPHICS = Path(__file__).resolve().parents[2] / "assets" / "graphics"
MISSING = bounds.tools_missing()


def _art():
    """(where, svg text) of every SVG file, generated SVG and shape symbol below assets/graphics."""
    reader = SourceReader(GRAPHICS)
    pieces = []
    for path in sorted(GRAPHICS.rglob("*")):
        rel = path.relative_to(GRAPHICS)
        if rel.parts[0] == "lib" or not path.is_file():
            continue
        if path.name.endswith(".svg"):
            pieces.append((str(rel), path.read_text(encoding="utf-8")))
        elif path.name.endswith(".svg" + GENERATOR_SUFFIX):
            pieces.append((str(rel), reader.run_generator(path)))
        elif path.name.endswith((".manifest.json", ".manifest" + GENERATOR_SUFFIX)):
            text = reader.run_generator(path) if path.name.endswith(GENERATOR_SUFFIX) else None
            anim = manifest.compile_manifest(path, GRAPHICS, reader, text)
            for name, symbol in sorted(anim["symbols"].items()):
                if symbol.get("kind") == "shape" and "svg" in symbol:
                    pieces.append((f'{rel}: symbol "{name}"', symbol["svg"]))
    # A file embedded by several manifests is looked at once.
    seen, unique = set(), []
    for where, text in pieces:
        if text not in seen:
            seen.add(text)
            unique.append((where, text))
    return unique


def _report(where, sides):
    names = ("left", "top", "right", "bottom")
    return where + ": paints " + ", ".join(f"{v:.1f} px past the {n}" for n, v in zip(names, sides) if v)


class OverflowCheck(unittest.TestCase):
    def test_art_that_leaves_its_box_is_found(self):
        if MISSING:
            self.skipTest(f"{', '.join(MISSING)} not installed")
        # A piece drawn at (0, 0) in a box that starts at (-8, -5): only a quarter of it shows.
        shifted = ('<svg xmlns="http://www.w3.org/2000/svg" width="16" height="10" viewBox="-8 -5 16 10">'
                   '<rect width="16" height="10" fill="#f00"/></svg>')
        self.assertEqual(bounds.overflow(shifted), (0, 0, 7, 4))
        centred = shifted.replace('<rect ', '<rect x="-8" y="-5" ')
        self.assertIsNone(bounds.overflow(centred))
        # A faint blur tail below the threshold is no paint; a strong one is.
        blur = ('<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><defs><filter id="b" '
                'x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="{s}"/></filter></defs>'
                '<circle cx="20" cy="20" r="14" filter="url(#b)"/></svg>')
        self.assertIsNone(bounds.overflow(blur.format(s=0.5)))
        self.assertIsNotNone(bounds.overflow(blur.format(s=6)))


class GameArt(unittest.TestCase):
    def test_every_piece_of_art_stays_in_its_box(self):
        if MISSING:
            self.skipTest(f"{', '.join(MISSING)} not installed")
        art = _art()
        self.assertGreater(len(art), 50, "the art of the game was not found")
        with ThreadPoolExecutor(max_workers=3) as pool:
            results = list(pool.map(lambda piece: bounds.overflow(piece[1]), art))
        problems = [_report(where, sides) for (where, _), sides in zip(art, results) if sides]
        self.assertFalse(problems, "\n" + "\n".join(problems))


if __name__ == "__main__":
    unittest.main()
