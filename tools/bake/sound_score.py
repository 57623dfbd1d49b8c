"""Plays an ABC score on the instruments of a General MIDI sound font."""

import re
import tempfile
from array import array
from pathlib import Path

from sound_samples import RATE, SoundError, run

ROOM = {"room-size": 0.6, "damp": 0.4, "width": 0.9, "level": 0.7}


def to_midi(score):
    with tempfile.TemporaryDirectory() as folder:
        source, midi = Path(folder, "score.abc"), Path(folder, "score.mid")
        source.write_text(score)
        report = run("abc2midi", source, "-o", midi).decode()
        # A bar of the wrong length is only a warning to abc2midi.
        if re.search("Error|Warning", report):
            raise SoundError(report)
        return midi.read_bytes()


def play(midi, sound_font):
    """The whole performance, with the ring of its last notes."""
    settings = {f"reverb.{name}": value for name, value in ROOM.items()}
    settings.update({"chorus.active": 0, "dynamic-sample-loading": 1, "lock-memory": 0})
    options = [word for name, value in settings.items() for word in ("-o", f"synth.{name}={value}")]
    with tempfile.TemporaryDirectory() as folder:
        source, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        source.write_bytes(midi)
        run("fluidsynth", "-niq", "-g", 0.4, "-r", RATE, *options, "-T", "raw", "-O", "float", "-F", raw,
            sound_font, source)
        return array("f", raw.read_bytes())


def read_number(stream):
    number = 0
    for byte in stream:
        number = number << 7 | byte & 0x7F
        if byte < 0x80:
            return number
    return None


def events(midi):
    """Yields (tick, kind, data) for each track in turn. The kind is a status byte, or 0xFF00 + a meta type."""
    position = 14
    while position < len(midi):
        end = position + 8 + int.from_bytes(midi[position + 4:position + 8], "big")
        stream, tick = iter(midi[position + 8:end]), 0
        while (wait := read_number(stream)) is not None:
            tick += wait
            kind = next(stream)  # abc2midi writes every status byte.
            if kind == 0xFF:
                kind, size = 0xFF00 + next(stream), read_number(stream)
            else:
                size = 1 if kind >> 4 in (0xC, 0xD) else 2
            yield tick, kind, bytes(next(stream) for _ in range(size))
        position = end


def loop_seconds(midi):
    """Up to the end of the last bar in which a note begins. The tempo and the metre must not change."""
    ticks_per_quarter = int.from_bytes(midi[12:14], "big")
    last_note = 0
    for tick, kind, data in events(midi):
        if kind == 0xFF51:
            quarter_seconds = int.from_bytes(data, "big") / 1e6
        elif kind == 0xFF58:
            bar_quarters = 4 * data[0] / 2 ** data[1]
        elif kind >> 4 == 0x9:
            last_note = max(last_note, tick)
    bars = last_note // (bar_quarters * ticks_per_quarter) + 1
    return bars * bar_quarters * quarter_seconds
