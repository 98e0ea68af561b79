"""The made sounds of the data folder, measured: every sentence is as loud as the others, the stings
sit under speech, and every sentence has its loudness envelope for the talking mouth.

The data folder is the build's (TIKOLO_DATA_DIR, set by the build); the test is skipped without it."""

import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from assetlib import audio  # noqa: E402

ASSETS = Path(__file__).resolve().parents[2] / "assets"
DATA = Path(os.environ.get("TIKOLO_DATA_DIR", ""))
SOUND = DATA / "sound"


def _decoded(mp3, tmp):
    wav = Path(tmp) / (mp3.name + ".wav")
    subprocess.run(["sox", str(mp3), "-b", "16", "-c", "1", str(wav)], check=True, capture_output=True)
    return audio.read_samples(wav)


def _loudness(mp3):
    with tempfile.TemporaryDirectory() as tmp:
        samples, rate = _decoded(mp3, tmp)
        return audio.loudness_db(samples, rate), len(samples) / rate


@unittest.skipUnless(os.environ.get("TIKOLO_DATA_DIR") and SOUND.is_dir() and shutil.which("sox"),
                     "needs the built data folder (TIKOLO_DATA_DIR) and sox")
class MadeSounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rows = [row for table in sorted((ASSETS / "narration").glob("*.tsv"))
                    for row in audio.parse_narration(table.read_text(encoding="utf-8"), str(table))]
        with ThreadPoolExecutor(max_workers=3) as pool:
            cls.speech = dict(zip([r["file"] for r in cls.rows],
                                  pool.map(lambda r: _loudness(SOUND / r["file"]), cls.rows)))

    def test_every_sentence_is_at_the_speech_loudness(self):
        off = {f: round(l, 1) for f, (l, _) in self.speech.items()
               if l is None or abs(l - audio.SPEECH_LOUDNESS_DB) > audio.LOUDNESS_TOLERANCE_DB}
        self.assertFalse(off, f"not within {audio.LOUDNESS_TOLERANCE_DB} dB of {audio.SPEECH_LOUDNESS_DB} dBFS")

    def test_stings_sit_well_under_speech(self):
        recipes = {name: recipe for effects in sorted((ASSETS / "sounds").glob("*.json"))
                   for name, recipe in json.loads(effects.read_text(encoding="utf-8")).items()}
        # A sting is set well under speech; the effects levelled with the speech are the next test's.
        stings = {name: r["loudness"] for name, r in recipes.items()
                  if isinstance(r, dict) and r.get("loudness", 0) < audio.SPEECH_LOUDNESS_DB - 5}
        self.assertIn("common/wrongAnswer2.mp3", stings)
        self.assertIn("common/timeExpired2.mp3", stings)
        for name, target in stings.items():
            with self.subTest(sting=name):
                have, _ = _loudness(SOUND / name)
                self.assertAlmostEqual(have, target, delta=audio.LOUDNESS_TOLERANCE_DB)
                self.assertTrue(6 <= audio.SPEECH_LOUDNESS_DB - have <= 8.5, f"{name}: {have:.1f} dBFS")

    def test_no_effect_sounds_more_than_2_LU_over_the_speech_around_it(self):
        # As heard: each file's loudness with the volume the game plays it at. The alarm clock's ring and
        # rooster play at AudioObject's default volume (0.5), its sigh at 0.5 on its own channel; the
        # framework's praise, regret and end song are flow sounds, at AudioObject's default as well.
        praise = (0.5, ["d2_21_c1.mp3", "d2_21_c2.mp3", "d2_21_c3.mp3", "common/corect_1.mp3"])
        regret = (0.5, ["d2_21_g1.mp3", "d2_21_g2.mp3", "d2_22_g1.mp3", "common/gresit_1.mp3"])
        around = {
            "d2_21_zc.mp3": (0.5, praise),
            "d2_21_cocos.mp3": (0.5, praise),
            "d2_11_oftat.mp3": (0.5, regret),
            "common/zobo_song_short.mp3": (0.5, praise),
        }
        # The sound rewards play at the default volume in the sequence that names the object rewards.
        rewards = (0.5, [f"c_rec_o{n}.mp3" for n in range(1, 11)])
        around.update({f"c_rec_l{n}.mp3": (0.5, rewards) for n in range(1, 11)})
        for effect, (volume, (speech_volume, sentences)) in around.items():
            with self.subTest(effect=effect):
                heard = _loudness(SOUND / effect)[0] + 20 * math.log10(volume)
                speech = max(self.speech[s][0] for s in sentences) + 20 * math.log10(speech_volume)
                self.assertLessEqual(heard - speech, 2.0, f"{effect}: {heard:.1f} dB against speech at {speech:.1f}")

    def test_every_sentence_has_an_envelope_as_long_as_it(self):
        for row in self.rows:
            mp3 = SOUND / row["file"]
            with self.subTest(sentence=row["file"]):
                lines = audio.envelope_path(mp3).read_text(encoding="ascii").split("\n")
                self.assertEqual(lines[:2], ["tikolo-envelope 1", f"step {audio.ENVELOPE_STEP_MS}"])
                levels = [int(v) for line in lines[2:] for v in line.split()]
                seconds = self.speech[row["file"]][1]
                # The encoder pads the end by up to one frame (26 ms) and a little more.
                self.assertAlmostEqual(len(levels) * audio.ENVELOPE_STEP_MS / 1000, seconds, delta=0.08)
                self.assertTrue(all(audio.ENVELOPE_FLOOR_DB <= v <= 0 for v in levels))


if __name__ == "__main__":
    unittest.main()
