#!/usr/bin/env python3
"""Measures the baked file of every row of the sound table. Usage: check_sound.py BAKED_ASSETS"""

import json
import sys
from pathlib import Path

import sound_samples as pcm


def largest_step(samples):
    return max(abs(a - b) for a, b in zip(samples, samples[pcm.CHANNELS:]))


def measure_loop(samples):
    """A click is a step at the seam that is larger than those near it; a gap is a hush just there."""
    near, close = pcm.count(0.02), pcm.CHANNELS
    seam = largest_step(samples[-close:] + samples[:close])
    usual = max(largest_step(samples[-near:]), largest_step(samples[:near]))
    return {"seam step": (seam / usual, 0, 1.5),
            "seam dB": (min(pcm.rms(samples[-near:]), pcm.rms(samples[:near])), -45, 0)}


def measure(file, is_theme, listed_seconds):
    """Each figure with the least and the most that it may be."""
    samples = pcm.decode(file)
    seconds = pcm.duration(samples)
    figures = {"seconds": (seconds, 45, 180) if is_theme else (seconds, 0.1, 2.5),
               "index error ms": (1000 * abs(seconds - listed_seconds), 0, 1),
               "loudness dB": (pcm.loudness(samples, is_theme), pcm.LOUDNESS - 1.5, pcm.LOUDNESS + 1.5),
               "peak dB": (pcm.peak(samples), -20, -2),
               "lead ms": (1000 * pcm.duration(samples[:pcm.onset(samples)]), 0, 5)}
    ending = measure_loop(samples) if is_theme else {"end dB": (pcm.peak(samples[-pcm.count(0.002):]), -200, -55)}
    return figures | ending


def main(assets):
    lengths = json.loads((assets / "Sound/Index.json").read_text())
    rows = json.loads((assets / "Config/Sound.json").read_text())
    faults = [f"{path} is baked or in the table, but not both" for path in set(lengths) ^ {r["SoundPath"] for r in rows}]
    for row in rows:
        if (path := row["SoundPath"]) not in lengths:
            continue
        figures = measure(assets / f"{path}.ogg", row["SoundGroup"] == "music", lengths[path])
        print(f"{path:28}", "  ".join(f"{name} {value:6.2f}" for name, (value, _, _) in figures.items()))
        faults += [f"{path}: {name} is {value:.2f}, not from {least} to {most}"
                   for name, (value, least, most) in figures.items() if not least <= value <= most]
    return "\n".join(faults) or None


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
