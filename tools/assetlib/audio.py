"""Turning narration rows, effect recipes and tunes into MP3 files (espeak-ng, sox, lame)."""

import array
import math
import subprocess
import tempfile
import wave
from pathlib import Path
from xml.sax.saxutils import escape

from . import notes as notes_lib
from .errors import AssetError

RATE = 44100
# Voices and ways of speaking, chosen per row by the "style" column. Zobo speaks with one voice in every
# style; the styles only change his pitch, range and pace (espeak's own prosody markup). "child" is the
# voice of the child's own first-person words (the labels of the choices offered to the child).
ZOBO_VOICE = {"voice": "ro+m3", "pitch": "85", "speed": "135"}
STYLES = {
    # Zobo is a cheerful character: a wide pitch range (espeak caps it near twice the voice's own) and a
    # lively pace; praise rises higher and faster, a question a little higher and slower, regret stays
    # low, narrower and slow. docs/style-guide.md gives the ranges measured.
    "zobo": dict(ZOBO_VOICE, prosody='range="200%" rate="+5%"'),
    "praise": dict(ZOBO_VOICE, prosody='pitch="+20%" range="200%" rate="+12%"'),
    "regret": dict(ZOBO_VOICE, prosody='pitch="-8%" range="120%" rate="-10%"'),
    "question": dict(ZOBO_VOICE, prosody='pitch="+6%" range="200%" rate="-4%"'),
    "child": {"voice": "ro+f4", "pitch": "90", "speed": "140", "prosody": ""},
}
DEFAULT_STYLE = "zobo"
# Empty voice, speed and pitch cells take the style's values.
NARRATION_DEFAULTS = {"voice": "", "speed": "", "pitch": "", "gap": "1", "style": DEFAULT_STYLE,
                      "lead": "0.05", "tail": "0.15", "length": "", "spoken": ""}
NARRATION_COLUMNS = ("file", "text") + tuple(NARRATION_DEFAULTS)
PEAK_DB = -3.0
# Every sentence is made equally loud (see loudness_db); the stings that come before a kind sentence are
# set some 7 dB below it in effects.json.
SPEECH_LOUDNESS_DB = -20.0
LOUDNESS_TOLERANCE_DB = 1.5
MP3_BITRATE = {"speech": "64", "effect": "96", "music": "96", "ambient": "48"}
# A soft loop under the rest (a snore) is low and dull: half the rate is plenty, and half as much to
# decode for as long as it plays.
MP3_RATE_KHZ = {"speech": "44.1", "effect": "44.1", "music": "44.1", "ambient": "22.05"}
# The loudness envelope stored beside each spoken MP3: one value per step, for the talking mouth.
ENVELOPE_SUFFIX = ".envelope"
ENVELOPE_STEP_MS = 10
ENVELOPE_FLOOR_DB = -90


def _run(args, source, what):
    try:
        done = subprocess.run(args, capture_output=True, timeout=300)
    except FileNotFoundError:
        raise AssetError(source, f"{what}: {args[0]} is not installed (run tools/install-deps.sh)") from None
    except subprocess.TimeoutExpired:
        raise AssetError(source, f"{what}: {args[0]} took longer than 300 s") from None
    if done.returncode != 0:
        err = done.stderr.decode("utf-8", "replace").strip().splitlines()
        raise AssetError(source, f"{what}: {args[0]} failed: {err[-1] if err else done.returncode}")
    return done.stdout


def seconds_of(wav, source):
    return float(_run(["soxi", "-D", str(wav)], source, "measuring").decode().strip())


def encode_mp3(wav, out, source, kind):
    out.parent.mkdir(parents=True, exist_ok=True)
    tmp = out.with_name(out.name + ".part")
    _run(["lame", "--quiet", "--noreplaygain", "-m", "m", "-b", MP3_BITRATE[kind], "--resample", MP3_RATE_KHZ[kind],
          str(wav), str(tmp)], source, "encoding")
    tmp.replace(out)


def read_samples(wav):
    """The samples of a 16-bit mono WAV as floats in -1..1, and its rate."""
    with wave.open(str(wav), "rb") as w:
        if w.getsampwidth() != 2 or w.getnchannels() != 1:
            raise ValueError(f"{wav}: not 16-bit mono")
        data = array.array("h", w.readframes(w.getnframes()))
        return [v / 32768.0 for v in data], w.getframerate()


def _window_powers(samples, rate, ms):
    n = max(1, int(rate * ms / 1000))
    return [sum(v * v for v in samples[i:i + n]) / len(samples[i:i + n]) for i in range(0, len(samples), n)]


def loudness_db(samples, rate):
    """How loud a sound is, in dBFS: the mean power of its 50 ms windows, without silence and pauses.

    Windows below -50 dBFS, and those 10 dB below the mean of the rest, are left out (a gated measure
    like broadcast loudness, without its weighting), so a sentence with pauses or a long tail of silence
    measures as loud as the same words said without them. None for silence."""
    powers = [p for p in _window_powers(samples, rate, 50) if p > 1e-5]
    if not powers:
        return None
    gate = sum(powers) / len(powers) / 10
    loud = [p for p in powers if p >= gate]
    return 10 * math.log10(sum(loud) / len(loud))


def pitch_track(samples, rate, low_hz=70, high_hz=450, window_ms=40, hop_ms=10):
    """The voice's pitch, in Hz, in each voiced window of a sound (YIN: the first dip of the cumulative
    mean normalised difference under 0.15). Slow in pure Python: give it a sound resampled to 8 kHz."""
    n, hop = int(rate * window_ms / 1000), int(rate * hop_ms / 1000)
    shortest, longest = int(rate / high_hz), int(rate / low_hz)
    out = []
    for start in range(0, len(samples) - n - longest, hop):
        frame = samples[start:start + n + longest]
        if sum(v * v for v in frame[:n]) / n < 1e-4:
            continue
        running, normalised = 0.0, [1.0] * (longest + 1)
        for lag in range(1, longest + 1):
            d = sum((frame[i] - frame[i + lag]) ** 2 for i in range(n))
            running += d
            normalised[lag] = d * lag / running if running > 0 else 1.0
        lag = shortest
        while lag < longest and normalised[lag] > 0.15:
            lag += 1
        if lag >= longest:
            continue
        while lag + 1 < longest and normalised[lag + 1] < normalised[lag]:
            lag += 1
        out.append(rate / lag)
    return out


def pitch_range_semitones(samples, rate):
    """How far the pitch moves within a sound: from its 10th to its 90th percentile, in semitones (so a
    stray octave error does not count). None with too little voice to tell."""
    pitches = sorted(pitch_track(samples, rate))
    if len(pitches) < 10:
        return None
    return 12 * math.log2(pitches[int(len(pitches) * 0.9)] / pitches[int(len(pitches) * 0.1)])


def envelope_of(samples, rate):
    """The loudness of each 10 ms of a sound, in whole dBFS (floored at -90)."""
    out = []
    for p in _window_powers(samples, rate, ENVELOPE_STEP_MS):
        out.append(ENVELOPE_FLOOR_DB if p <= 0 else max(ENVELOPE_FLOOR_DB, min(0, round(10 * math.log10(p)))))
    return out


def envelope_path(mp3):
    return Path(mp3).with_suffix(ENVELOPE_SUFFIX)


def write_envelope(levels, path):
    """The sidecar format: a header line, the step in ms, then the levels, 25 to a line."""
    lines = ["tikolo-envelope 1", f"step {ENVELOPE_STEP_MS}"]
    lines += [" ".join(str(v) for v in levels[i:i + 25]) for i in range(0, len(levels), 25)]
    tmp = path.with_name(path.name + ".part")
    tmp.write_text("\n".join(lines) + "\n", encoding="ascii")
    tmp.replace(path)


def set_loudness(wav, out, target_db, where):
    """Gains the sound to the loudness target; a limiter keeps the peaks below full scale."""
    samples, rate = read_samples(wav)
    have = loudness_db(samples, rate)
    if have is None:
        raise AssetError(where, "the sound is silent")
    change = target_db - have
    peak = max((abs(v) for v in samples), default=0)
    # sox's limiter also lowers what is not a peak, so it is used only when the peaks would clip.
    clips = peak > 0 and 20 * math.log10(peak) + change > -0.5
    _run(["sox", "-R", str(wav), str(out), "gain"] + (["-l"] if clips else []) + [f"{change:.2f}"],
         where, "levelling")


# -- narration ----------------------------------------------------------------------------------------

def parse_narration(text, source):
    """Rows of the narration table as dicts with every column filled (defaults for empty cells)."""
    rows, header = [], None
    seen = {}
    for line_no, raw in enumerate(text.splitlines(), 1):
        if not raw.strip() or raw.lstrip().startswith("#"):
            continue
        cells = [c.strip() for c in raw.split("\t")]
        if header is None:
            header = cells
            unknown = [c for c in header if c not in NARRATION_COLUMNS]
            if unknown:
                raise AssetError(source, f'line {line_no}: unknown column "{unknown[0]}"')
            if header[:2] != ["file", "text"]:
                raise AssetError(source, f'line {line_no}: the first columns must be "file" and "text"')
            continue
        if len(cells) > len(header):
            raise AssetError(source, f"line {line_no}: {len(cells)} cells but {len(header)} columns")
        row = dict(NARRATION_DEFAULTS)
        row.update({k: v for k, v in zip(header, cells) if v})
        row["line"] = line_no
        if not row.get("file") or not row.get("text"):
            raise AssetError(source, f"line {line_no}: a row needs a file and a text")
        if not row["file"].endswith(".mp3") or row["file"].startswith("/") or ".." in row["file"].split("/"):
            raise AssetError(source, f'line {line_no}: "{row["file"]}" must be a relative path ending in .mp3')
        if row["file"] in seen:
            raise AssetError(source, f'line {line_no}: "{row["file"]}" is already on line {seen[row["file"]]}')
        bad = [c for c in row["text"] + row["spoken"] if c in "şţŞŢ"]
        if bad:
            raise AssetError(source, f'line {line_no}: "{bad[0]}" has a cedilla; write ș/ț (comma below)')
        if row["style"] not in STYLES:
            raise AssetError(source, f'line {line_no}: unknown style "{row["style"]}" '
                                     f'(one of {", ".join(STYLES)})')
        for key in ("voice", "speed", "pitch"):
            row[key] = row[key] or STYLES[row["style"]][key]
        for key in ("speed", "pitch", "gap", "lead", "tail") + (("length",) if row["length"] else ()):
            try:
                float(row[key])
            except ValueError:
                raise AssetError(source, f'line {line_no}: {key} "{row[key]}" is not a number') from None
        seen[row["file"]] = line_no
        rows.append(row)
    if header is None:
        raise AssetError(source, "the table has no header row")
    return rows


def narration_params(row):
    """What decides the sound of a row (its hash input): everything but the line number."""
    return {k: row[k] for k in NARRATION_COLUMNS}


def espeak_input(row):
    """What espeak reads: the spoken text, wrapped in the style's prosody markup when it has one."""
    words = row["spoken"] or row["text"]
    prosody = STYLES[row["style"]]["prosody"]
    if not prosody:
        return words, []
    return f"<speak><prosody {prosody}>{escape(words)}</prosody></speak>", ["-m"]


def render_narration(row, out, source):
    where = f"{source}: line {row['line']}"
    with tempfile.TemporaryDirectory(prefix="tikolo-voice-") as tmp:
        raw, shaped, wav = Path(tmp) / "raw.wav", Path(tmp) / "shaped.wav", Path(tmp) / "out.wav"
        words, markup = espeak_input(row)
        _run(["espeak-ng"] + markup + ["-v", row["voice"], "-s", row["speed"], "-p", row["pitch"], "-g", row["gap"],
              "-w", str(raw), "--", words], where, "speaking")
        # Trim espeak's own silence, then add ours; a low-pass and a touch of warmth soften the voice.
        effects = ["silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%", "reverse",
                   "lowpass", "7000", "bass", "+2", "200",
                   "pad", row["lead"], row["tail"], "rate", "-v", str(RATE), "gain", "-n", str(PEAK_DB - 6)]
        _run(["sox", "-R", str(raw), "-b", "16", "-c", "1", str(shaped)] + effects, where, "shaping")
        set_loudness(shaped, wav, SPEECH_LOUDNESS_DB, where)
        if row["length"]:
            have, want = seconds_of(wav, where), float(row["length"])
            if have > want + 1e-3:
                raise AssetError(source, f"line {row['line']}: speech lasts {have:.2f} s, longer than the "
                                         f"length {want:g} s")
            padded = Path(tmp) / "padded.wav"
            _run(["sox", "-R", str(wav), str(padded), "pad", "0", f"{want - have:.4f}", "trim", "0", f"{want:.4f}"],
                 where, "padding")
            wav = padded
        samples, rate = read_samples(wav)
        encode_mp3(wav, out, where, "speech")
        write_envelope(envelope_of(samples, rate), envelope_path(out))


# -- effects ------------------------------------------------------------------------------------------

def render_effect(name, recipe, out, source, music_dir):
    """One entry of effects.json: sox synth layers mixed, or a tune; levelled and encoded."""
    where = f'{source}: "{name}"'
    if not isinstance(recipe, dict):
        raise AssetError(source, f'"{name}" must be an object')
    unknown = set(recipe) - {"layers", "notes", "post", "peak", "loudness", "kind", "#"}
    if unknown:
        raise AssetError(source, f'"{name}": unknown field "{sorted(unknown)[0]}"')
    peak = float(recipe.get("peak", PEAK_DB))
    loudness = recipe.get("loudness")
    if loudness is not None and not isinstance(loudness, (int, float)):
        raise AssetError(source, f'"{name}": loudness must be a number (dBFS)')
    kind = recipe.get("kind", "effect")
    if kind not in MP3_BITRATE:
        raise AssetError(source, f'"{name}": kind must be one of {", ".join(MP3_BITRATE)}')
    with tempfile.TemporaryDirectory(prefix="tikolo-sfx-") as tmp:
        parts = []
        if "notes" in recipe:
            path = Path(music_dir) / f"{recipe['notes']}.notes"
            if not path.is_file():
                raise AssetError(source, f'"{name}": no tune {path}')
            tune = notes_lib.parse(path.read_text(encoding="utf-8"), str(path))
            parts.append(Path(tmp) / "tune.wav")
            notes_lib.write_wav(notes_lib.render(tune), parts[-1])
        for i, layer in enumerate(recipe.get("layers", []), 1):
            if not isinstance(layer, list) or not all(isinstance(a, (str, int, float)) for a in layer):
                raise AssetError(source, f'"{name}" layer {i}: a layer is a list of sox effect arguments')
            parts.append(Path(tmp) / f"layer{i}.wav")
            _run(["sox", "-R", "-n", "-r", str(RATE), "-c", "1", "-b", "16", str(parts[-1])]
                 + [str(a) for a in layer], where, f"layer {i}")
        if not parts:
            raise AssetError(source, f'"{name}": needs "layers" or "notes"')
        mixed, levelled = Path(tmp) / "mix.wav", Path(tmp) / "levelled.wav"
        post = [str(a) for a in recipe.get("post", [])]
        inputs = (["-m"] + [str(p) for p in parts]) if len(parts) > 1 else [str(parts[0])]
        _run(["sox", "-R"] + inputs + ["-b", "16", str(mixed)] + post, where, "mixing")
        # A second pass: the fade needs the final length, which effects like reverb change.
        _run(["sox", "-R", str(mixed), str(levelled), "fade", "t", "0.003", "-0", "0.01", "gain", "-n", f"{peak}"],
             where, "levelling")
        if loudness is not None:
            # Set by how loud it sounds, not by its peak (a sting heard next to speech).
            at_loudness = Path(tmp) / "loudness.wav"
            set_loudness(levelled, at_loudness, float(loudness), where)
            levelled = at_loudness
        encode_mp3(levelled, out, where, kind)
