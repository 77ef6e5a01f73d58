#!/usr/bin/env python3
"""Synthesises the game's sounds into assets/sounds/ as 16-bit mono WAV files.

Everything is in C major. Needs only the standard library, and every run writes the same bytes.
"""

import math
import random
import struct
import wave
from pathlib import Path

OUTPUT = Path(__file__).resolve().parent.parent / "assets" / "sounds"
EFFECT_RATE = 44100
MUSIC_RATE = 22050
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# A timbre lists its partials as (frequency ratio, level, how much faster than the first it dies away).
MARIMBA = ((1, 1.0, 1), (4, 0.22, 3), (10, 0.03, 7))
BELL = ((1, 1.0, 1), (2, 0.3, 1.5), (3, 0.1, 2.2), (5.4, 0.03, 4))
MELLOW = ((1, 1.0, 1), (2, 0.25, 1.4), (3, 0.08, 2))


def frequency(note):
    """The pitch in hertz of a note such as "A4"."""
    return 440 * 2 ** ((SEMITONES[note[0]] - 9) / 12 + int(note[1]) - 4)


def faded(samples, rate, attack, release):
    """The samples eased in from silence and out to it, so that neither end clicks."""

    def ease(position):
        return 0.5 - 0.5 * math.cos(math.pi * min(1, position))

    last = len(samples) - 1
    return [
        sample * ease(i / (attack * rate)) * ease((last - i) / (release * rate))
        for i, sample in enumerate(samples)
    ]


def times(seconds, rate=EFFECT_RATE):
    """The moment of each sample in a sound of this length."""
    return [i / rate for i in range(round(seconds * rate))]


def strike(note, seconds, timbre=MARIMBA, rate=EFFECT_RATE):
    """A struck note that dies away within its length."""
    pitch = frequency(note)
    partials = [
        (math.tau * pitch * ratio, level, 5 * decay / seconds)
        for ratio, level, decay in timbre
        if pitch * ratio < rate / 2
    ]
    samples = [
        sum(level * math.exp(-decay * t) * math.sin(speed * t) for speed, level, decay in partials)
        for t in times(seconds, rate)
    ]
    return faded(samples, rate, 0.004, seconds / 4)


def swell(note, seconds, rate):
    """A held note that comes and goes slowly; a slightly sharp twin makes it shimmer."""
    speed = math.tau * frequency(note)
    samples = [math.sin(speed * t) + 0.3 * math.sin(1.003 * speed * t) for t in times(seconds, rate)]
    return faded(samples, rate, seconds / 3, seconds / 3)


def bubble(start, end, seconds):
    """A drop of water: a short tone that glides from one frequency to another."""
    samples = [
        math.exp(-4 * t / seconds) * math.sin(math.tau * t * (start + (end - start) * t / (2 * seconds)))
        for t in times(seconds)
    ]
    return faded(samples, EFFECT_RATE, 0.003, seconds / 3)


def rush(seconds, start, end, chance):
    """Running water: noise through a band-pass filter whose centre glides between two frequencies."""
    samples = []
    low = band = 0.0
    for t in times(seconds):
        tuning = 2 * math.sin(math.pi * (start + (end - start) * t / seconds) / EFFECT_RATE)
        low += tuning * band
        band += tuning * (chance.uniform(-1, 1) - low - 0.4 * band)
        samples.append(band)
    return samples


def mix(parts, rate=EFFECT_RATE):
    """Adds up parts given as (start in seconds, level, samples)."""
    result = []
    for start, level, samples in parts:
        offset = round(start * rate)
        result.extend([0.0] * (offset + len(samples) - len(result)))
        for i, sample in enumerate(samples, offset):
            result[i] += level * sample
    return result


def run(notes, step, seconds, timbre=MARIMBA, start=0, level=1):
    """The parts that play notes one after another, a step apart."""
    return [(start + i * step, level, strike(note, seconds, timbre)) for i, note in enumerate(notes.split())]


def coffee_fill():
    """Pouring whose pitch rises as the cup fills."""
    chance = random.Random(1)
    seconds = 2.0
    parts = [(0, 0.35, rush(seconds, 450, 1300, chance))]
    for _ in range(110):
        start = chance.uniform(0, seconds - 0.07)
        pitch = (330 + 280 * start) * chance.uniform(0.8, 1.5)
        parts.append((start, chance.uniform(0.15, 0.5), bubble(pitch, 1.5 * pitch, chance.uniform(0.03, 0.07))))
    return faded(mix(parts), EFFECT_RATE, 0.1, 0.3)


def splash():
    """A plop, a burst of spray and a few drops falling back."""
    chance = random.Random(2)
    spray = faded(rush(0.42, 1900, 700, chance), EFFECT_RATE, 0.02, 0.4)
    parts = [(0, 1, bubble(frequency("G3"), frequency("C5"), 0.13)), (0.02, 0.4, spray)]
    for i, note in enumerate(("G5", "E5", "C6", "A5")):
        pitch = frequency(note)
        parts.append((0.14 + 0.08 * i, 0.35 - 0.06 * i, bubble(pitch, 1.5 * pitch, 0.07)))
    return mix(parts)


def music():
    """Four slow bars. Notes that ring past the end are folded onto the start, so the loop has no seam."""
    bar_seconds = 4
    step = bar_seconds / 8
    # Bass, chord and melody of each bar; a dash is a rest.
    bars = (
        ("C3", "C4 E4 G4", "E5 - G5 - D5 E5 - -"),
        ("A2", "A3 C4 E4", "C5 - E5 - A4 - C5 -"),
        ("F2", "A3 C4 F4", "A4 - C5 - G5 E5 - -"),
        ("G2", "B3 D4 G4", "D5 - - G4 A4 - D5 -"),
    )
    parts = []
    for index, (bass, chord, melody) in enumerate(bars):
        start = index * bar_seconds
        notes = chord.split()
        parts.append((start, 0.5, strike(bass, 5, MELLOW, MUSIC_RATE)))
        parts += [(start, 0.08, swell(note, 5, MUSIC_RATE)) for note in notes]
        for beat, voice in enumerate((0, 1, 2, 1) * 2):
            parts.append((start + beat * step, 0.2, strike(notes[voice], 1.1, MARIMBA, MUSIC_RATE)))
        for beat, note in enumerate(melody.split()):
            if note != "-":
                bell = strike(note, 2.2, BELL, MUSIC_RATE)
                parts += [(start + beat * step, 0.36, bell), (start + (beat + 1.5) * step, 0.08, bell)]
    samples = mix(parts, MUSIC_RATE)
    length = len(bars) * bar_seconds * MUSIC_RATE
    return mix([(0, 1, samples[:length]), (0, 1, samples[length:])], MUSIC_RATE)


def effects():
    """Each effect's peak, as a share of full scale, and its samples."""
    return {
        "start_counter": (0.4, strike("G5", 0.35, BELL)),
        "count_down": (0.35, strike("A5", 0.16)),
        "pieces_appear": (0.3, mix(run("G4 C5 D5", 0.045, 0.2))),
        "correct_answer": (0.45, mix(run("G5 C6", 0.08, 0.36, BELL))),
        "wrong_answer": (0.4, mix(run("E4 C4", 0.12, 0.32, MELLOW))),
        "game_start": (0.5, mix(run("C5 E5 G5", 0.07, 0.35) + run("C6", 0, 0.65, BELL, start=0.21))),
        "game_end": (0.5, mix(run("C6 G5 E5", 0.15, 0.5) + run("C4 G4 C5", 0.02, 1.1, BELL, start=0.45, level=0.6))),
        "level_complete": (
            0.5,
            mix(run("C5 E5 G5 A5", 0.09, 0.4) + run("E5 G5 C6", 0.025, 0.95, BELL, start=0.4, level=0.6)),
        ),
        "score_multiplier": (0.4, mix(run("G5 A5 C6 E6", 0.055, 0.38, BELL))),
        "coffee_fill": (0.35, coffee_fill()),
        "tap": (0.28, strike("C5", 0.08)),
        "splash": (0.4, splash()),
        "pop": (0.4, bubble(frequency("G4"), frequency("G6"), 0.09)),
    }


def write(name, peak, samples, rate):
    """Scales the samples to the peak and saves them."""
    scale = 32767 * peak / max(map(abs, samples))
    with wave.open(str(OUTPUT / f"{name}.wav"), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(rate)
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * scale) for sample in samples)))
    print(f"{name}.wav: {len(samples) / rate:.2f} s")


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name, (peak, samples) in effects().items():
        write(name, peak, samples, EFFECT_RATE)
    write("music", 0.3, music(), MUSIC_RATE)


if __name__ == "__main__":
    main()
