#!/usr/bin/env python3
"""Writes the program's short sounds (Bip, Msg, Silence) as 16-bit mono WAV files."""
import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def tone(freq, seconds, volume=0.5, attack=0.004, decay=6.0):
    """A sine with a short attack and an exponential fade, free of clicks."""
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t)
        # fade the last 5 ms to exactly zero
        tail = min(1.0, (n - i) / (0.005 * RATE))
        # a quiet octave above makes it less harsh than a bare sine
        s = math.sin(2 * math.pi * freq * t) + 0.25 * math.sin(4 * math.pi * freq * t)
        out.append(volume * env * tail * s / 1.25)
    return out


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def write(path, samples):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * 32767))) for s in samples))


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "sounds")
    folder.mkdir(parents=True, exist_ok=True)
    # Bip: one short high note.
    write(folder / "Bip.wav", tone(1320.0, 0.14, decay=18.0))
    # Msg: two rising notes, the "saved" confirmation.
    write(folder / "Msg.wav", tone(784.0, 0.11, decay=14.0) + tone(1175.0, 0.22, decay=10.0))
    # Silence: a quarter second of nothing, played when a card has no sound of its own.
    write(folder / "Silence.wav", silence(0.25))


if __name__ == "__main__":
    main()
