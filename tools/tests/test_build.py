"""The whole build on a small assets folder: what it makes, what a second run skips, how it fails."""

import io
import json
import shutil
import subprocess
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import build_assets  # noqa: E402
from assetlib import audio  # noqa: E402
from assetlib.errors import AssetError  # noqa: E402

HAVE_AUDIO_TOOLS = all(shutil.which(t) for t in ("espeak-ng", "sox", "lame"))
SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>'


class BuildFixture(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        base = Path(self.tmp.name)
        self.src, self.out = base / "assets", base / "build" / "data"
        (self.src / "graphics" / "common" / "menu").mkdir(parents=True)
        (self.src / "graphics" / "common" / "menu" / "box.svg").write_text(SVG)
        self.write("graphics/common/menu.manifest.json",
                   {"symbols": {"main": {"children": [{"svg": "menu/box.svg", "name": "box"}]}}})
        self.write("text/help/help_1_1.xml", "<game/>")
        if HAVE_AUDIO_TOOLS:
            self.write("narration/narration.tsv", "file\ttext\tspeed\ncommon/da.mp3\tDa!\t150\n")
            self.write("sounds/effects.json", {"common/tick.mp3": {"layers": [["synth", "0.05", "sine", "1000"]]}})

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, rel, content):
        path = self.src / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(content if isinstance(content, str) else json.dumps(content), encoding="utf-8")

    def build(self, *extra):
        out, err = io.StringIO(), io.StringIO()
        with redirect_stdout(out), redirect_stderr(err):
            code = build_assets.main(["--src", str(self.src), "--out", str(self.out)] + list(extra))
        return code, out.getvalue(), err.getvalue()


class BuildTest(BuildFixture):
    def test_builds_then_skips_what_is_up_to_date(self):
        code, out, _ = self.build()
        self.assertEqual(code, 0)
        anim = json.loads((self.out / "graphics" / "common" / "menu.anim").read_text())
        self.assertEqual(anim["symbols"]["main"]["children"][0]["name"], "box")
        self.assertEqual((self.out / "text" / "help" / "help_1_1.xml").read_text(), "<game/>")
        if HAVE_AUDIO_TOOLS:
            self.assertGreater((self.out / "sound" / "common" / "da.mp3").stat().st_size, 500)
            self.assertGreater((self.out / "sound" / "common" / "tick.mp3").stat().st_size, 100)

        code, out, _ = self.build()
        self.assertEqual(code, 0)
        self.assertNotIn("made ", out)
        self.assertIn(" 0 of ", out)

        # A referenced SVG is an input of its manifest: changing it remakes that file only.
        (self.src / "graphics" / "common" / "menu" / "box.svg").write_text(SVG.replace('width="10"', 'width="12"', 1))
        code, out, _ = self.build()
        self.assertEqual([line for line in out.splitlines() if line.startswith("made")],
                         ["made graphics/common/menu.anim"])

    def test_removed_source_removes_its_output(self):
        self.build()
        (self.src / "text" / "help" / "help_1_1.xml").unlink()
        code, out, _ = self.build()
        self.assertEqual(code, 0)
        self.assertFalse((self.out / "text" / "help" / "help_1_1.xml").exists())
        self.assertIn("removed text/help/help_1_1.xml", out)

    @unittest.skipUnless(HAVE_AUDIO_TOOLS, "needs espeak-ng, sox and lame")
    def test_a_sentence_comes_with_its_envelope_which_goes_with_it(self):
        self.build()
        envelope = self.out / "sound" / "common" / "da.envelope"
        self.assertTrue(envelope.is_file())
        # A lost sidecar is made again, even though the sound itself is up to date.
        envelope.unlink()
        self.build()
        self.assertTrue(envelope.is_file())
        self.write("narration/narration.tsv", "file\ttext\n")
        code, out, _ = self.build()
        self.assertEqual(code, 0)
        self.assertFalse(envelope.exists())
        self.assertIn("removed sound/common/da.envelope", out)

    def test_a_sound_is_made_by_one_table_only(self):
        self.write("narration/a.tsv", "file\ttext\ncommon/ba.mp3\tBa!\n")
        self.write("narration/b.tsv", "file\ttext\ncommon/ba.mp3\tBe!\n")
        code, _, err = self.build()
        self.assertEqual(code, 1)
        self.assertIn("narration/b.tsv", err)
        self.assertIn("common/ba.mp3", err)

    def test_error_names_the_source_and_leaves_no_stale_output(self):
        self.build()
        self.write("graphics/common/menu.manifest.json", {"symbols": {"main": {"children": [{"symbol": "gone"}]}}})
        code, _, err = self.build()
        self.assertEqual(code, 1)
        self.assertIn("menu.manifest.json", err)
        self.assertIn('unknown symbol "gone"', err)
        self.assertFalse((self.out / "graphics" / "common" / "menu.anim").exists())


class NarrationTableTest(unittest.TestCase):
    def test_rows_take_defaults_and_mistakes_are_caught(self):
        rows = audio.parse_narration("# c\nfile\ttext\tspoken\tlength\na.mp3\tAcasă\t\t2.5\n", "n.tsv")
        self.assertEqual((rows[0]["text"], rows[0]["spoken"], rows[0]["length"], rows[0]["voice"], rows[0]["style"]),
                         ("Acasă", "", "2.5", audio.STYLES["zobo"]["voice"], "zobo"))
        # A style picks the voice, pitch and pace; a cell of the row still overrides it.
        rows = audio.parse_narration("file\ttext\tpitch\tstyle\na.mp3\tAleg\t\tchild\nb.mp3\tAleg\t40\tchild\n"
                                     "c.mp3\tBravo\t\tpraise\n", "n.tsv")
        self.assertEqual([(r["voice"], r["pitch"]) for r in rows],
                         [(audio.STYLES["child"]["voice"], audio.STYLES["child"]["pitch"]),
                          (audio.STYLES["child"]["voice"], "40"), (audio.STYLES["zobo"]["voice"], audio.STYLES["zobo"]["pitch"])])
        # The styled text goes to espeak as markup: the text's own "<" and "&" must not break it.
        words, flags = audio.espeak_input(dict(rows[2], text="Tu & eu <3"))
        self.assertEqual(flags, ["-m"])
        self.assertIn(">Tu &amp; eu &lt;3</prosody>", words)
        cases = [
            ("file\ttext\na.mp3\tŞi\n", "cedilla"),
            ("file\ttext\na.mp3\tDa\na.mp3\tNu\n", "already on line 2"),
            ("file\ttext\na.wav\tDa\n", "ending in .mp3"),
            ("file\ttext\tcolour\n", 'unknown column "colour"'),
            ("file\ttext\tspeed\na.mp3\tDa\tfast\n", 'speed "fast"'),
            ("file\ttext\tstyle\na.mp3\tDa\tshouting\n", 'unknown style "shouting"'),
        ]
        for text, fragment in cases:
            with self.subTest(fragment):
                with self.assertRaises(AssetError) as caught:
                    audio.parse_narration(text, "n.tsv")
                self.assertIn(fragment, str(caught.exception))


@unittest.skipUnless(shutil.which("sox"), "needs sox")
class PitchRangeTest(unittest.TestCase):
    def _range_of(self, *synth):
        with tempfile.TemporaryDirectory() as tmp:
            wav = Path(tmp) / "tone.wav"
            subprocess.run(["sox", "-n", "-r", "8000", "-b", "16", "-c", "1", str(wav), "synth", *synth],
                           check=True, capture_output=True)
            return audio.pitch_range_semitones(*audio.read_samples(wav))

    def test_a_steady_tone_has_no_range_and_a_glide_the_range_it_covers(self):
        self.assertAlmostEqual(self._range_of("1", "sine", "180"), 0, delta=0.3)
        # 150 to 200 Hz in a straight line: its 10th to 90th percentile, 155 to 195 Hz, is 3.97 semitones.
        self.assertAlmostEqual(self._range_of("1", "sine", "150-200"), 3.97, delta=0.4)
        self.assertIsNone(self._range_of("1", "sine", "180", "vol", "0"), "silence has no pitch")


if __name__ == "__main__":
    unittest.main()
