"""Every sentence of the narration tables as the speech engine will read it: the words below carry their
stress where Romanian puts it, whether the engine finds it alone or through a phoneme hint, and every hint
stresses one syllable.

The engine prints the phonemes it will say (espeak-ng -x): a primary stress mark ' stands before the
stressed vowel. The test is skipped where espeak-ng is not installed."""

import re
import shutil
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from assetlib import audio  # noqa: E402

ASSETS = Path(__file__).resolve().parents[2] / "assets"

# word → how its phonemes go on from the primary stress mark (the stressed vowel, a little of what follows).
# Among them the words the engine stresses wrongly by itself (bunicul, bucurie, cifrele, minutele, sferturi,
# unsprezece, Verifică, viețile, adică, ura, ambalajele, florile, numele) and some a wrong hint would spoil (douăsprezece).
KNOWN_STRESS = {
    "adică": "ad",          # Á-di-că
    "ambalajele": "aZ",     # am-ba-LA-je-le
    "artificii": "itS",     # ar-ti-FI-cii
    "amândouă": "oU",       # a-mân-DOU-ă
    "bucurie": "ie",        # bu-cu-RI-e
    "bunicul": "ik",        # bu-NI-cul
    "ceasul": "ea",
    "cifrele": "if",        # CI-fre-le
    "dealuri": "ea",        # DEA-luri
    "deșteptător": "or",
    "două": "ou",
    "douăsprezece": "ou",   # DOUĂ-spre-ze-ce
    "florile": "o",         # FLO-ri-le
    "iepurașul": "aS",
    "jumătate": "at",
    "magică": "adZ",        # MA-gi-că
    "minute": "ut",
    "minutele": "ut",       # mi-NU-te-le
    "nouă": "ou",
    "numele": "um",         # NU-me-le
    "ora": "o",
    "potrivește": "eS",
    "sferturi": "er",       # SFER-turi
    "sferturile": "er",
    "stelele": "el",        # STE-le-le
    "unsprezece": "un",     # UN-spre-ze-ce
    "ura": "a",             # u-RA
    "verifică": "if",       # ve-RI-fi-că
    "viețile": "ets",       # VIE-ți-le
}

# A hint is one token; a plain word may carry hyphens (Ajută-l, s-a).
TOKEN = re.compile(r"\[\[(.*?)\]\]|([^\W\d_]+(?:-[^\W\d_]+)*)")
PAUSES = re.compile(r"_[:!]?")


def _phonemes(text, flags=(), voice="ro"):
    done = subprocess.run(["espeak-ng", "-q", "-x", *flags, "-v", voice, "--", text], capture_output=True,
                          check=True)
    tokens = (PAUSES.sub("", token) for token in done.stdout.decode("utf-8").split())
    return [token for token in tokens if token]


def _stressed(phonemes):
    """What follows the first primary stress mark, or None without one."""
    at = phonemes.find("'")
    return None if at < 0 else phonemes[at + 1:]


def _read_words(row):
    """(word as written, phonemes the engine says for it) for every word of the row."""
    words = [w for _, w in TOKEN.findall(row["text"])]
    # A hint of pauses alone ([[_:_:]]) stands for no word.
    spoken = [t for t in TOKEN.findall(row["spoken"] or row["text"]) if not t[0] or PAUSES.sub("", t[0])]
    if len(spoken) != len(words):
        raise AssertionError(f'{row["file"]}: "spoken" does not have one token for each word of "text"')
    # What the build gives the engine: the row's voice, the style's markup.
    words_in, flags = audio.espeak_input(row) if "style" in row else (row["spoken"] or row["text"], [])
    said = _phonemes(words_in, flags, row.get("voice") or "ro")
    # The engine joins some pairs of small words ("de la"); then each word is read alone.
    in_sentence = len(said) == len(words)
    out = []
    for i, (hint, word) in enumerate(spoken):
        if hint:
            out.append((words[i], hint))
        else:
            out.append((words[i], said[i] if in_sentence else "".join(_phonemes(word))))
    return out


@unittest.skipUnless(shutil.which("espeak-ng"), "needs espeak-ng")
class NarrationStress(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rows = [row for table in sorted((ASSETS / "narration").glob("*.tsv"))
                    for row in audio.parse_narration(table.read_text(encoding="utf-8"), str(table))]

    def test_known_words_are_stressed_where_romanian_stresses_them(self):
        wrong = []
        for row in self.rows:
            for word, phonemes in _read_words(row):
                expected = KNOWN_STRESS.get(word.lower())
                if expected is None:
                    continue
                after = _stressed(phonemes)
                if after is None or not after.startswith(expected):
                    wrong.append(f'{row["file"]}: "{word}" read [{phonemes}]')
        self.assertFalse(wrong, "\n" + "\n".join(wrong))

    def test_every_hint_stresses_one_syllable(self):
        for row in self.rows:
            for hint in filter(lambda h: PAUSES.sub("", h), re.findall(r"\[\[(.*?)\]\]", row["spoken"])):
                with self.subTest(sentence=row["file"], hint=hint):
                    self.assertEqual(hint.count("'"), 1)

    def test_a_misplaced_stress_is_caught(self):
        # The engine alone says BU-ni-cul; a hint that stresses the wrong syllable is caught as well.
        self.assertFalse(_stressed(_phonemes("bunicul")[0]).startswith(KNOWN_STRESS["bunicul"]))
        row = {"file": "x.mp3", "text": "la douăsprezece", "spoken": "la [[d,ou@sp@-*'ezetSe]]"}
        (_, _), (_, said) = _read_words(row)
        self.assertFalse(_stressed(said).startswith(KNOWN_STRESS["douăsprezece"]))


if __name__ == "__main__":
    unittest.main()
