"""The note language of the tunes: what a line means, and where a mistake is."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from assetlib import notes  # noqa: E402
from assetlib.errors import AssetError  # noqa: E402


class NotesTest(unittest.TestCase):
    def test_pitches_lengths_chords_and_settings(self):
        self.assertEqual([notes.midi_of(p) for p in ("C4", "A4", "F#5", "Bb3", "c-1")], [60, 69, 78, 58, 0])
        tune = notes.parse(
            "# a tune\n"
            "tempo 90 loop 2\n"
            "instrument pluck release 0.3\n"
            "track melody volume 0.5   # the tune\n"
            "  C#5/4 r/8 [C4 E4 G4]/2. D5/16\n"
            "track bass instrument soft octave -1\n"
            "  C3/1\n", "t")
        self.assertEqual((tune.tempo, tune.loop), (90.0, 2))
        melody, bass = tune.tracks
        self.assertEqual((melody.instrument, melody.release, melody.volume), ("pluck", 0.3, 0.5))
        self.assertEqual([(n.start, n.length, n.pitches) for n in melody.notes],
                         [(0.0, 1.0, [73]), (1.0, 0.5, []), (1.5, 3.0, [60, 64, 67]), (4.5, 0.25, [74])])
        self.assertEqual((bass.instrument, bass.notes[0].pitches), ("soft", [36]))
        self.assertAlmostEqual(tune.seconds(), 4.75 * 60 / 90 * 2)

    def test_mistakes_name_the_line(self):
        cases = [
            ("tempo 90\nC4/4\n", "line 2", "before the first"),
            ("track a\n C4/3\n", "line 2", 'bad length "3"'),
            ("track a\n H4/4\n", "line 2", 'bad pitch "H4"'),
            ("track a instrument kazoo\n C4/4\n", "line 1", 'unknown instrument "kazoo"'),
            ("track a\n C4\n", "line 2", "no length"),
            ("tempo 90\n", "no notes"),
        ]
        for text, *fragments in cases:
            with self.subTest(text):
                with self.assertRaises(AssetError) as caught:
                    notes.parse(text, "song.notes")
                for fragment in ("song.notes",) + tuple(fragments):
                    self.assertIn(fragment, str(caught.exception))

    def test_render_is_deterministic_and_levelled(self):
        tune = notes.parse("tempo 240\ntrack a instrument bell\n A4/8 [C5 E5]/8\n", "t")
        first, second = notes.render(tune, rate=8000), notes.render(tune, rate=8000)
        self.assertEqual(first, second)
        self.assertAlmostEqual(max(abs(v) for v in first), 0.89, places=3)
        # No click: the sound starts from silence and fades to silence.
        self.assertLess(abs(first[0]), 1e-6)
        self.assertLess(abs(first[-1]), 0.01)

    def test_a_voice_sings_the_note_with_a_vibrato_that_sets_in_late(self):
        rate = 8000
        tune = notes.parse("tempo 60\ntrack a instrument voice attack 0.02\n A3/4\n", "t")
        samples = notes.render(tune, rate=rate)

        def pitch(start, length):
            # The fundamental: the lag (one period, 110 to 440 Hz) at which the wave best repeats itself.
            window = samples[start:start + length]

            def likeness(lag):
                return sum(a * b for a, b in zip(window, window[lag:]))
            lag = max(range(18, 73), key=likeness)
            # Between whole samples: the top of the parabola through the best lag and its neighbours.
            a, b, c = likeness(lag - 1), likeness(lag), likeness(lag + 1)
            return rate / (lag + 0.5 * (a - c) / (a - 2 * b + c))

        self.assertAlmostEqual(pitch(200, 700), 220, delta=3)  # before the vibrato: steady on A3
        wobble = [pitch(2000 + k * 150, 150) for k in range(20)]
        self.assertGreater(max(wobble) - min(wobble), 2)  # the vibrato moves it later on
        self.assertAlmostEqual(sum(wobble) / len(wobble), 220, delta=3)

    def test_seamless_loop_folds_the_tail_onto_the_start(self):
        tune = notes.parse("tempo 120\nseamless on\ntrack a release 0.5\n A4/4 A4/4\n", "t")
        samples = notes.render(tune, rate=8000)
        self.assertEqual(len(samples), 8000)  # exactly two beats at 120 bpm
        self.assertGreater(abs(samples[10]) + abs(samples[40]), 0.01)  # the last note's release rings here


if __name__ == "__main__":
    unittest.main()
