"""Turning narration rows, effect recipes and tunes into MP3 files (espeak-ng, sox, lame)."""

import subprocess
import tempfile
from pathlib import Path

from . import notes as notes_lib
from .errors import AssetError

RATE = 44100
NARRATION_DEFAULTS = {"voice": "ro+f3", "speed": "130", "pitch": "60", "gap": "1",
                      "lead": "0.05", "tail": "0.15", "length": "", "spoken": ""}
NARRATION_COLUMNS = ("file", "text") + tuple(NARRATION_DEFAULTS)
PEAK_DB = -3.0
MP3_BITRATE = {"speech": "64", "effect": "96", "music": "96"}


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
    _run(["lame", "--quiet", "--noreplaygain", "-m", "m", "-b", MP3_BITRATE[kind], "--resample", "44.1",
          str(wav), str(tmp)], source, "encoding")
    tmp.replace(out)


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


def render_narration(row, out, source):
    where = f"{source}: line {row['line']}"
    with tempfile.TemporaryDirectory(prefix="tikolo-voice-") as tmp:
        raw, wav = Path(tmp) / "raw.wav", Path(tmp) / "out.wav"
        _run(["espeak-ng", "-v", row["voice"], "-s", row["speed"], "-p", row["pitch"], "-g", row["gap"],
              "-w", str(raw), "--", row["spoken"] or row["text"]], where, "speaking")
        # Trim espeak's own silence, then add ours; a low-pass and a touch of warmth soften the voice.
        effects = ["silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%", "reverse",
                   "lowpass", "7000", "bass", "+2", "200",
                   "pad", row["lead"], row["tail"], "rate", "-v", str(RATE), "gain", "-n", str(PEAK_DB)]
        _run(["sox", "-R", str(raw), "-b", "16", "-c", "1", str(wav)] + effects, where, "levelling")
        if row["length"]:
            have, want = seconds_of(wav, where), float(row["length"])
            if have > want + 1e-3:
                raise AssetError(source, f"line {row['line']}: speech lasts {have:.2f} s, longer than the "
                                         f"length {want:g} s")
            padded = Path(tmp) / "padded.wav"
            _run(["sox", "-R", str(wav), str(padded), "pad", "0", f"{want - have:.4f}", "trim", "0", f"{want:.4f}"],
                 where, "padding")
            wav = padded
        encode_mp3(wav, out, where, "speech")


# -- effects ------------------------------------------------------------------------------------------

def render_effect(name, recipe, out, source, music_dir):
    """One entry of effects.json: sox synth layers mixed, or a tune; levelled and encoded."""
    where = f'{source}: "{name}"'
    if not isinstance(recipe, dict):
        raise AssetError(source, f'"{name}" must be an object')
    unknown = set(recipe) - {"layers", "notes", "post", "peak", "kind", "#"}
    if unknown:
        raise AssetError(source, f'"{name}": unknown field "{sorted(unknown)[0]}"')
    peak = float(recipe.get("peak", PEAK_DB))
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
        encode_mp3(levelled, out, where, kind)
