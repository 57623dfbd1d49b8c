"""Sound as arrays of interleaved stereo floats, and the tools that make and measure them."""

import math
import operator
import subprocess
from array import array

RATE = 44100
CHANNELS = 2
RAW = ["-t", "f32", "-r", str(RATE), "-c", str(CHANNELS)]

# What every baked sound is levelled to, and what none exceeds, in decibels below full scale.
LOUDNESS = -20
CEILING = -3
# What counts as the start of a sound.
AUDIBLE = -50


class SoundError(Exception):
    pass


def run(*command, data=None):
    result = subprocess.run([str(word) for word in command], input=data, capture_output=True)
    if result.returncode != 0:
        raise SoundError(f"{command[0]} failed: {(result.stdout + result.stderr).decode(errors='replace')[-500:]}")
    return result.stdout


def sox(*arguments, samples=None):
    """Runs sox with the same noise every time."""
    return array("f", run("sox", "-R", *arguments, data=samples and samples.tobytes()))


def process(samples, *effects):
    return sox(*RAW, "-", *RAW, "-", *effects, samples=samples)


def decode(file):
    return sox(file, *RAW, "-")


def count(seconds):
    return round(seconds * RATE) * CHANNELS


def duration(samples):
    return len(samples) / CHANNELS / RATE


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def amplitude(level):
    return 10 ** (level / 20)


def peak(samples):
    return decibels(max(max(samples), -min(samples)))


def rms(samples):
    return decibels(math.sqrt(sum(map(operator.mul, samples, samples)) / len(samples)))


def onset(samples):
    """The index of the first audible frame."""
    threshold = amplitude(AUDIBLE)
    first = next((i for i, sample in enumerate(samples) if abs(sample) > threshold), len(samples))
    return first - first % CHANNELS


def loudness(samples, is_theme):
    """Weighted roughly as the ear does: a theme's average, or an effect's loudest tenth of a second."""
    headroom = 12
    heard = process(samples, "gain", -headroom, "highpass", 100, "treble", 4, 1500)
    if is_theme:
        return rms(heard) + headroom
    return max(rms(heard[i:i + count(0.1)]) for i in range(0, max(len(heard) - count(0.1), 1), count(0.01))) + headroom


def mix_into(target, samples, start=0, gain=0):
    end = start + len(samples)
    target.extend([0] * (end - len(target)))
    factor = amplitude(gain)
    target[start:end] = array("f", (old + new * factor for old, new in zip(target[start:end], samples)))
