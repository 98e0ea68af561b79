"""Compiling graphics manifests: the shorthand forms, and errors that point at the source."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from assetlib.errors import AssetError  # noqa: E402
from assetlib.manifest import compile_manifest, dump_anim  # noqa: E402
from assetlib.sources import SourceReader  # noqa: E402

DOT_SVG = '<?xml version="1.0"?>\n<!-- dot -->\n<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20"><circle cx="10" cy="10" r="9"/></svg>\n'


class ManifestFixture(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = Path(self.tmp.name) / "graphics"
        (self.root / "common" / "bar").mkdir(parents=True)
        (self.root / "common" / "bar" / "dot.svg").write_text(DOT_SVG)

    def tearDown(self):
        self.tmp.cleanup()

    def compile(self, doc):
        path = self.root / "common" / "bar.manifest.json"
        path.write_text(json.dumps(doc) if not isinstance(doc, str) else doc)
        reader = SourceReader(self.root)
        return compile_manifest(path, self.root, reader), reader

    def assertFails(self, doc, *fragments):
        with self.assertRaises(AssetError) as caught:
            self.compile(doc)
        message = str(caught.exception)
        self.assertIn("bar.manifest.json", message)
        for fragment in fragments:
            self.assertIn(fragment, message)


class CompileTest(ManifestFixture):
    def test_shorthands_become_explicit_anim_fields(self):
        anim, reader = self.compile({
            "symbols": {
                "Dot": {"svg": "bar/dot.svg", "pivot": "center"},
                "cap": {"text": {"text": "Acasă", "color": "#FFFFFF"}},
                "Button": {
                    "labels": {"out": 1, "over": 2, "down": 3},
                    "children": [
                        {"svg": "bar/dot.svg", "frames": "over-down", "scale": 2},
                        {"symbol": "cap", "name": "label_txt", "y": 30},
                    ],
                    "scripts": {"out": "stop", "2-3": {"dispatch": "hover", "bubbles": True}},
                },
                "main": {
                    "defaults": {"alpha": 0.5},
                    "sequence": [None, "Dot"],
                    "children": [{"symbol": "Button", "name": "bt", "frames": "3-",
                                  "keys": [{"frame": 3, "x": 10, "tween": True, "ease": "quadOut"},
                                           {"frame": 6, "x": 50}, {"frame": 8, "alpha": 1}]}],
                    "frames": 8,
                },
            }
        })
        self.assertEqual((anim["format"], anim["version"], anim["root"]), ("tikolo-anim", 1, "main"))
        syms = anim["symbols"]
        # The SVG: embedded without prolog, size from the viewBox, origin at the pivot.
        self.assertTrue(syms["Dot"]["svg"].startswith("<svg"))
        self.assertEqual(syms["Dot"]["bounds"], {"x": -20, "y": -10, "width": 40, "height": 20})
        self.assertEqual(syms["Dot"]["svgOrigin"], {"x": -20, "y": -10})
        # A placed SVG gets one symbol named after its path; the colour is normalised.
        self.assertEqual(syms["bar/dot"]["bounds"]["x"], 0)
        self.assertEqual(syms["cap"], {"kind": "text", "text": "Acasă", "color": "#ffffff"})
        button = syms["Button"]
        self.assertEqual(button["totalFrames"], 3)  # from the labels
        self.assertEqual(button["children"][0],
                         {"symbol": "bar/dot", "firstFrame": 2, "keys": [{"frame": 2, "scaleX": 2, "scaleY": 2}]})
        self.assertEqual(button["scripts"], [
            {"frame": 1, "actions": [{"action": "stop"}]},
            {"frame": 2, "actions": [{"action": "dispatch", "event": "hover", "bubbles": True}]},
            {"frame": 3, "actions": [{"action": "dispatch", "event": "hover", "bubbles": True}]}])
        main = syms["main"]
        self.assertEqual(main["children"][0], {"symbol": "Dot", "firstFrame": 2, "lastFrame": 2,
                                               "keys": [{"frame": 2, "alpha": 0.5}]})
        # Keys inherit what they don't change; the tween belongs to the first key only.
        self.assertEqual(main["children"][1]["keys"], [
            {"frame": 3, "x": 10, "alpha": 0.5, "tweenToNext": True, "easing": "quadOut"},
            {"frame": 6, "x": 50, "alpha": 0.5},
            {"frame": 8, "x": 50}])
        self.assertIn(str(self.root / "common" / "bar" / "dot.svg"), {str(p) for p in reader.deps})

    def test_output_is_deterministic(self):
        doc = {"symbols": {"main": {"children": [{"svg": "bar/dot.svg"}], "scripts": {"1": "stop"}}}}
        first, _ = self.compile(doc)
        second, _ = self.compile(doc)
        self.assertEqual(dump_anim(first), dump_anim(second))

    def test_generated_svg_stands_for_its_file(self):
        gen = self.root / "common" / "bar" / "ring.svg.gen.py"
        gen.write_text("print('<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"6\"/>')\n")
        anim, reader = self.compile({"symbols": {"main": {"children": [{"svg": "bar/ring.svg"}]}}})
        self.assertEqual(anim["symbols"]["bar/ring"]["bounds"]["width"], 8)
        self.assertIn(gen, reader.deps)

    def test_errors_name_the_source_and_the_place(self):
        cases = [
            ('{"symbols": ', "invalid JSON at line 1"),
            ({"symbols": {"x": {}}}, 'root symbol "main"'),
            ({"symbols": {"main": {"children": [{"symbol": "nope"}]}}}, 'symbol "main", child 1', 'unknown symbol "nope"'),
            ({"symbols": {"main": {"frames": 2, "children": [{"svg": "bar/dot.svg", "frames": "1-5"}]}}},
             "past the clip's last frame 2"),
            ({"symbols": {"main": {"labels": {"a": 1}, "children": [{"svg": "bar/dot.svg", "frames": "b"}]}}},
             '"b" is neither a frame number nor a label'),
            ({"symbols": {"main": {"children": [{"svg": "bar/missing.svg"}]}}}, "file not found", "missing.svg"),
            ({"symbols": {"main": {"children": [{"svg": "bar/dot.svg", "frames": "1-4",
                                                 "keys": [{"frame": 3, "x": 1}, {"frame": 2}]}]}}},
             "key 2", "keys go forward"),
            ({"symbols": {"main": {"frames": 3, "scripts": {"1": {"gotoAndStop": "nowhere"}}}}}, 'no label "nowhere"'),
            ({"symbols": {"main": {"frames": 3, "scripts": {"2": {"play": True, "target": "bt"}}}}},
             'no child named "bt" on frame 2'),
            ({"symbols": {"main": {"children": [{"symbol": "a"}]}, "a": {"children": [{"symbol": "main"}]}}},
             "loop", "a → main → a"),
            ({"symbols": {"main": {"children": [{"svg": "bar/dot.svg", "alpah": 1}]}}}, 'unknown field "alpah"'),
        ]
        for doc, *fragments in cases:
            with self.subTest(fragments[0]):
                self.assertFails(doc, *fragments)


if __name__ == "__main__":
    unittest.main()
