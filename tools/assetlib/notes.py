"""The note language of assets/music/*.notes (docs/assets.md): parsing and rendering to 16-bit WAV."""

import math
import re
import sys
import wave
from array import array
from dataclasses import dataclass, field

from .errors import AssetError

SAMPLE_RATE = 44100
INSTRUMENTS = ("sine", "triangle", "square", "pluck", "bell", "organ", "soft", "voice")
_SETTINGS = {"instrument", "attack", "release", "volume", "octave", "transpose"}
_GLOBALS = {"tempo", "loop", "seamless", "swing", "gain"} | _SETTINGS
_NOTE = re.compile(r"^([A-Ga-g])([#b]?)(-?\d)$")
_LENGTH = re.compile(r"^(1|2|4|8|16|32)(\.?)$")
# "#" starts a comment at the start of a line or after a blank; inside a token it is a sharp (C#5).
_COMMENT = re.compile(r"(^|\s)#.*$")
_SEMITONE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


@dataclass
class Note:
    start: float        # beats from the start of the tune
    length: float       # beats
    pitches: list       # MIDI numbers; empty for a rest


@dataclass
class Track:
    name: str
    instrument: str = "sine"
    attack: float = 0.01
    release: float = 0.15
    volume: float = 0.8
    transpose: int = 0
    notes: list = field(default_factory=list)
    cursor: float = 0.0


@dataclass
class Tune:
    tempo: float = 120.0
    loop: int = 1
    seamless: bool = False
    gain: float = 1.0
    tracks: list = field(default_factory=list)

    def beats(self):
        return max((t.cursor for t in self.tracks), default=0.0)

    def seconds(self):
        return self.beats() * 60.0 / self.tempo * self.loop


def midi_of(token):
    """MIDI number of a pitch like C4 (60), F#5 or Bb3; None when the token is no pitch."""
    m = _NOTE.match(token)
    if not m:
        return None
    letter, accidental, octave = m.groups()
    n = _SEMITONE[letter.upper()] + (1 if accidental == "#" else -1 if accidental == "b" else 0)
    return 12 * (int(octave) + 1) + n


def _length_of(token):
    m = _LENGTH.match(token)
    if not m:
        return None
    beats = 4.0 / int(m.group(1))
    return beats * 1.5 if m.group(2) else beats


def parse(text, source="notes"):
    """A Tune from the text of a .notes file; errors name the source and the line."""
    tune = Tune()
    defaults = Track(name="")
    current = None

    def fail(line_no, message):
        raise AssetError(source, f"line {line_no}: {message}")

    def setting(line_no, target, key, value, allowed):
        if key not in allowed:
            fail(line_no, f'unknown setting "{key}"')
        try:
            if key == "instrument":
                if value not in INSTRUMENTS:
                    fail(line_no, f'unknown instrument "{value}" (known: {", ".join(INSTRUMENTS)})')
                target.instrument = value
            elif key == "tempo":
                tune.tempo = float(value)
                if not 20 <= tune.tempo <= 400:
                    fail(line_no, "tempo must be within 20..400")
            elif key == "loop":
                tune.loop = int(value)
                if tune.loop < 1:
                    fail(line_no, "loop must be at least 1")
            elif key == "seamless":
                tune.seamless = value in ("on", "yes", "true", "1")
            elif key == "gain":
                tune.gain = float(value)
            elif key in ("attack", "release"):
                setattr(target, key, max(0.0, float(value)))
            elif key == "volume":
                target.volume = float(value)
            elif key in ("transpose", "octave"):
                target.transpose = int(value) * (12 if key == "octave" else 1)
        except ValueError:
            fail(line_no, f'bad value "{value}" for {key}')

    def pairs(line_no, words):
        if len(words) % 2:
            fail(line_no, f'setting "{words[-1]}" has no value')
        return [(words[i], words[i + 1]) for i in range(0, len(words), 2)]

    for line_no, raw in enumerate(text.splitlines(), 1):
        line = _COMMENT.sub("", raw).strip()
        if not line:
            continue
        words = line.split()
        head = words[0]
        if head == "track":
            if len(words) < 2:
                fail(line_no, "a track needs a name")
            current = Track(name=words[1], instrument=defaults.instrument, attack=defaults.attack,
                            release=defaults.release, volume=defaults.volume, transpose=defaults.transpose)
            for key, value in pairs(line_no, words[2:]):
                setting(line_no, current, key, value, _SETTINGS)
            tune.tracks.append(current)
            continue
        if head in _GLOBALS and current is None:
            for key, value in pairs(line_no, words):
                setting(line_no, defaults, key, value, _GLOBALS)
            continue
        if head in _SETTINGS:
            for key, value in pairs(line_no, words):
                setting(line_no, current, key, value, _SETTINGS)
            continue
        if current is None:
            fail(line_no, 'notes before the first "track" line')
        for token in re.findall(r"\[[^\]]*\]/\S+|\S+", line):
            current.notes.append(_note(token, current, fail, line_no))
            current.cursor += current.notes[-1].length
    if not tune.tracks or tune.beats() <= 0:
        raise AssetError(source, "the tune has no notes")
    return tune


def _note(token, track, fail, line_no):
    if "/" not in token:
        fail(line_no, f'"{token}" has no length (write it like C4/4)')
    pitch, length_text = token.rsplit("/", 1)
    length = _length_of(length_text)
    if length is None:
        fail(line_no, f'bad length "{length_text}" in "{token}" (1, 2, 4, 8, 16 or 32, maybe with a dot)')
    if pitch == "r":
        pitches = []
    elif pitch.startswith("[") and pitch.endswith("]"):
        pitches = [midi_of(p) for p in pitch[1:-1].split()]
        if not pitches or None in pitches:
            fail(line_no, f'bad chord "{token}"')
    else:
        pitches = [midi_of(pitch)]
        if pitches[0] is None:
            fail(line_no, f'bad pitch "{pitch}" (write C4, F#5, Bb3 or r)')
    return Note(start=track.cursor, length=length, pitches=[p + track.transpose for p in pitches])


# -- rendering ----------------------------------------------------------------------------------------

TABLE_SIZE = 4096
_MASK = TABLE_SIZE - 1


def _table(partials):
    """One period of a sum of harmonics [(harmonic, amplitude)], peak-normalised."""
    values = [sum(a * math.sin(2 * math.pi * h * i / TABLE_SIZE) for h, a in partials) for i in range(TABLE_SIZE)]
    peak = max(abs(v) for v in values) or 1.0
    return [v / peak for v in values]


_SINE = _table([(1, 1.0)])
# Each instrument is a few layers: (frequency ratio, wave table, level, decay per second). Layers with
# their own decay let a plucked or struck tone lose its brightness before its body.
_INSTRUMENTS = {
    "sine": [(1, _SINE, 1.0, 0.0)],
    "triangle": [(1, _table([(1, 1.0), (3, -1 / 9), (5, 1 / 25), (7, -1 / 49)]), 1.0, 0.0)],
    "square": [(1, _table([(1, 1.0), (3, 1 / 3), (5, 1 / 5), (7, 1 / 7), (9, 1 / 9)]), 0.8, 0.0)],
    "organ": [(1, _table([(1, 1.0), (2, 0.5), (3, 0.25), (4, 0.12)]), 1.0, 0.0)],
    "pluck": [(1, _SINE, 0.7, 2.5), (1, _table([(2, 0.5), (3, 0.25), (4, 0.15)]), 0.3, 8.0)],
    "soft": [(1, _table([(1, 1.0), (2, 0.15)]), 1.0, 0.6)],
    "bell": [(1, _SINE, 0.45, 1.2), (2.0, _SINE, 0.22, 1.8), (2.76, _SINE, 0.16, 2.6),
             (5.4, _SINE, 0.1, 4.0), (8.93, _SINE, 0.07, 6.0)],
}


# The sung "a" of a voice: the resonances of the mouth (frequency, width, weight), which stay where they
# are whatever the note, so each pitch gets a wave table of its own.
_VOWEL_A = [(730, 90, 1.0), (1090, 110, 0.55), (2440, 170, 0.22)]
_VOICE_TABLES = {}


def _voice_table(freq, rate):
    key = round(freq, 2)
    if key not in _VOICE_TABLES:
        partials = []
        h = 1
        while h * freq < min(5000, rate * 0.45):
            f = h * freq
            gain = 0.06 + sum(w / (1 + ((f - c) / bw) ** 2) for c, bw, w in _VOWEL_A)
            partials.append((h, gain / h ** 0.3))
            h += 1
        _VOICE_TABLES[key] = _table(partials)
    return _VOICE_TABLES[key]


def _voice(freq, n, rate):
    """A sung vowel: its own resonances over the note's harmonics, with a vibrato that sets in after the
    first tenth of a second, as a singer's does."""
    table = _voice_table(freq, rate)
    out = [0.0] * n
    phase = 0.0
    onset = int(0.12 * rate)
    grow = int(0.25 * rate)
    for i in range(n):
        depth = 0.0 if i < onset else 0.011 * min(1.0, (i - onset) / grow)
        f = freq * (1 + depth * math.sin(2 * math.pi * 5.4 * i / rate))
        phase += f * TABLE_SIZE / rate
        out[i] = table[int(phase) & _MASK]
    return out


def _render_note(out, offset, freq, seconds, track, rate):
    """Adds one pitch to `out` (a list of floats) starting at sample `offset`."""
    gate = max(1, int(seconds * rate))
    attack = max(1, int(track.attack * rate))
    release = max(1, int(track.release * rate))
    n = min(gate + release, len(out) - offset)
    if n <= 0:
        return
    # Attack ramp, hold, then a quadratic fall over the release: no clicks at either end.
    shape = [min(1.0, i / attack) if i < gate else (1.0 - (i - gate) / release) ** 2 for i in range(n)]
    mix = [0.0] * n
    if track.instrument == "voice":
        mix = [track.volume * v for v in _voice(freq, n, rate)]
    for ratio, table, level, decay in _INSTRUMENTS.get(track.instrument, []):
        f = freq * ratio
        if f >= rate * 0.45:
            continue
        inc = f * TABLE_SIZE / rate
        k = math.exp(-decay / rate)
        amp = level * track.volume
        mix = [m + amp * (k ** i) * table[int(i * inc) & _MASK] for i, m in enumerate(mix)]
    out[offset:offset + n] = [o + m * e for o, m, e in zip(out[offset:offset + n], mix, shape)]


def render(tune, rate=SAMPLE_RATE):
    """The tune as a list of float samples in -1..1 (peak normalised to 0.89, about -1 dBFS)."""
    seconds_per_beat = 60.0 / tune.tempo
    body = int(round(tune.beats() * seconds_per_beat * rate))
    longest_tail = max(t.release for t in tune.tracks) + 0.05
    out = [0.0] * (body + int(longest_tail * rate))
    for track in tune.tracks:
        for note in track.notes:
            for pitch in note.pitches:
                freq = 440.0 * 2 ** ((pitch - 69) / 12)
                _render_note(out, int(round(note.start * seconds_per_beat * rate)), freq,
                             note.length * seconds_per_beat * 0.92, track, rate)
    if tune.seamless:
        # Tails past the end sound again at the start, so the loop has no seam.
        for i in range(body, len(out)):
            out[i - body] += out[i]
        out = out[:body]
    else:
        while len(out) > body and abs(out[-1]) < 1e-5:
            out.pop()
    if tune.loop > 1:
        # Repetitions overlap: the tail of one rings on into the next.
        full = [0.0] * (body * (tune.loop - 1) + len(out))
        for r in range(tune.loop):
            base = r * body
            for i, v in enumerate(out):
                full[base + i] += v
        out = full
    peak = max((abs(v) for v in out), default=0.0)
    scale = 0.89 / peak * tune.gain if peak > 0 else 0.0
    return [v * scale for v in out]


def write_wav(samples, path, rate=SAMPLE_RATE):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        pcm = array("h", (max(-32767, min(32767, int(round(v * 32767)))) for v in samples))
        if sys.byteorder == "big":
            pcm.byteswap()
        w.writeframes(pcm.tobytes())
