#!/usr/bin/env python3
"""Bakes the scores and recipes of assets/Sound to Ogg files, and lists their lengths in Index.json."""

import argparse
import json
import os
import re
import sys
from array import array
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path
from typing import NamedTuple

import sound_samples as pcm
import sound_score
from cache import Cache, digest

# General MIDI programs.
INSTRUMENTS = {"celesta": 8, "glockenspiel": 9, "vibraphone": 11, "marimba": 12, "pizzicato": 45, "harp": 46,
               "strings": 48, "voice": 53, "horn": 59, "flute": 73, "kalimba": 108, "woodblock": 115}
# A recipe's notes have no bars, and their unit lasts a twentieth of a second.
PHRASE = "X:1\nM:none\nL:1/32\nQ:1/4=150\nK:C\n%%MIDI program {}\n%%MIDI beat 88 88 88 1\n{}\n"
LAYER_PEAK = -18
QUALITY = 4


class Sound(NamedTuple):
    name: str
    is_theme: bool
    source: str


def read_sounds(folder):
    sounds = [Sound(file.stem, True, file.read_text()) for file in sorted(folder.glob("*.abc"))]
    for file in sorted(folder.glob("*.txt")):
        _, *pieces = re.split(r"^\[(\w+)\]", re.sub("#.*", "", file.read_text()), flags=re.MULTILINE)
        sounds += [Sound(name, False, recipe.strip()) for name, recipe in zip(pieces[::2], pieces[1::2])]
    return sounds


def render_theme(score, sound_font):
    """What rings on past the last bar is laid over the first, so that the loop has no seam."""
    midi = sound_score.to_midi(score)
    played = sound_score.play(midi, sound_font)
    end = pcm.count(sound_score.loop_seconds(midi))
    loop = played[:end]
    pcm.mix_into(loop, played[end:])
    return loop


def render_layer(kind, text, sound_font):
    if kind == "synth":
        return pcm.sox("-r", pcm.RATE, "-n", *pcm.RAW, "-", "synth", *text.split())
    if kind not in INSTRUMENTS:
        raise pcm.SoundError(f'there is no instrument "{kind}"')
    return sound_score.play(sound_score.to_midi(PHRASE.format(INSTRUMENTS[kind], text)), sound_font)


def render_effect(recipe, sound_font):
    first_line, *layers = filter(str.strip, recipe.splitlines())
    seconds = float(first_line)
    mixed = array("f")
    for layer in layers:
        start, level, kind, text = layer.split(maxsplit=3)
        samples = render_layer(kind, text, sound_font)[:pcm.count(seconds)]
        pcm.mix_into(mixed, samples, pcm.count(float(start)), LAYER_PEAK + float(level) - pcm.peak(samples))
    softened = ["highpass", 60, "lowpass", 9000, "pad", 0, seconds, "fade", "h", 0, seconds, seconds * 0.4]
    return pcm.process(mixed[pcm.onset(mixed):], *softened, "fade", "t", 0.001)


def encode(sound, sound_font):
    samples = (render_theme if sound.is_theme else render_effect)(sound.source, sound_font)
    gain = min(pcm.LOUDNESS - pcm.loudness(samples, sound.is_theme), pcm.CEILING - pcm.peak(samples))
    return pcm.run("sox", "-R", *pcm.RAW, "-", "-t", "ogg", "-C", QUALITY, "-", "gain", gain, data=samples.tobytes())


def bake(sound, sound_font, cache):
    """Returns the sound's file in the cache."""
    scripts = [Path(script).read_text() for script in (__file__, pcm.__file__, sound_score.__file__)]
    key = digest(scripts, sound_font.name, sound_font.stat().st_size, sound)
    try:
        return cache.get(key, lambda folder: (folder / "sound.ogg").write_bytes(encode(sound, sound_font))) / "sound.ogg"
    except (pcm.SoundError, ValueError) as error:
        raise pcm.SoundError(f"{sound.name}: {error}") from None


def ogg_seconds(data):
    """The last page's header counts the frames."""
    page = data.rfind(b"OggS\0\4")
    return int.from_bytes(data[page + 6:page + 14], "little") / pcm.RATE


def install(files, output):
    """Old files are removed, not overwritten: a running game may be streaming one."""
    output.mkdir(parents=True, exist_ok=True)
    for old in output.glob("*.ogg"):
        old.unlink()
    lengths = {}
    for name, file in files.items():
        data = file.read_bytes()
        (output / f"{name}.ogg").write_bytes(data)
        lengths[f"Sound/{name}"] = round(ogg_seconds(data), 4)
    (output / "Index.json").write_text(json.dumps(lengths, indent=0))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for argument in ("sources", "sound_font", "output"):
        parser.add_argument(argument, type=Path)
    parser.add_argument("--spare-cache", type=Path, required=True, help="for when the user's cache cannot be written")
    arguments = parser.parse_args()

    cache = Cache("sound", arguments.spare_cache)
    with ProcessPoolExecutor(min(os.cpu_count() or 1, 4)) as pool:
        jobs = {sound.name: pool.submit(bake, sound, arguments.sound_font, cache)
                for sound in read_sounds(arguments.sources)}
    install({name: job.result() for name, job in jobs.items()}, arguments.output)
    cache.prune()


if __name__ == "__main__":
    try:
        main()
    except pcm.SoundError as failure:
        sys.exit(f"error: {failure}")
