"""Synthesises every sound and music track into Data/Sounds.

Usage: gen_sounds.py <sound dir>
All files are 16-bit PCM mono at 22050 Hz. Loops are rendered into a buffer
of exactly the loop length with note tails wrapped to the start, so the last
sample flows into the first without a click. Music peaks lower than effects.
"""
import math
import os
import random
import sys
import wave

import numpy as np

RATE = 22050


def t_axis(sec):
    return np.arange(int(sec * RATE)) / RATE


def env(n, attack=0.005, release=0.05, sec=None):
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    e = np.ones(n)
    e[:a] = np.linspace(0, 1, a)
    e[-r:] *= np.linspace(1, 0, r)
    return e


def lowpass(x, cutoff):
    """One-pole low-pass, run forwards and backwards for a softer slope."""
    k = math.exp(-2 * math.pi * cutoff / RATE)
    y = np.empty_like(x)
    acc = 0.0
    for i in range(len(x)):
        acc = (1 - k) * x[i] + k * acc
        y[i] = acc
    acc = 0.0
    for i in range(len(y) - 1, -1, -1):
        acc = (1 - k) * y[i] + k * acc
        y[i] = acc
    return y


def lowpass_fast(x, cutoff):
    # FFT brick-ish low-pass with a smooth roll-off; treats x as periodic,
    # which is exactly right for loops.
    X = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1 / RATE)
    X *= 1 / (1 + (f / cutoff) ** 4)
    return np.fft.irfft(X, len(x))


def bandpass_fast(x, lo, hi):
    X = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1 / RATE)
    X *= (1 / (1 + (f / hi) ** 4)) * (1 / (1 + (lo / np.maximum(f, 1)) ** 4))
    return np.fft.irfft(X, len(x))


def noise(n, seed):
    return np.random.default_rng(seed).standard_normal(n)


def normalize(x, peak):
    m = np.max(np.abs(x))
    return x * (peak / m) if m > 0 else x


def write(path, x):
    x = np.clip(x, -1, 1)
    pcm = (x * 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def fade_edges(x, ms=4):
    n = int(ms / 1000 * RATE)
    x = x.copy()
    x[:n] *= np.linspace(0, 1, n)
    x[-n:] *= np.linspace(1, 0, n)
    return x


def add_wrapped(buf, sig, start):
    """Mix sig into a loop buffer at start, wrapping past the end."""
    n = len(buf)
    i = start % n
    while len(sig):
        take = min(len(sig), n - i)
        buf[i:i + take] += sig[:take]
        sig = sig[take:]
        i = 0


# ------------------------------------------------------------------ effects

def thump(sec, f0, f1, decay, seed, noise_amt=0.3, noise_cut=900):
    t = t_axis(sec)
    f = f1 + (f0 - f1) * np.exp(-t * 25)
    ph = 2 * np.pi * np.cumsum(f) / RATE
    body = np.sin(ph) * np.exp(-t * decay)
    n = lowpass_fast(noise(len(t), seed), noise_cut) * np.exp(-t * decay * 1.6)
    return body + noise_amt * normalize(n, 1.0)


def landing():
    x = thump(0.32, 170, 55, 16, 1, noise_amt=0.5, noise_cut=1400)
    t = t_axis(0.32)
    splat = bandpass_fast(noise(len(t), 2), 600, 2600) * np.exp(-((t - 0.02) ** 2) / 0.0004)
    return fade_edges(normalize(x + 0.6 * normalize(splat, 1), 0.8))


def damage():
    t = t_axis(0.38)
    f = 650 + 700 * np.sin(np.pi * np.minimum(t / 0.22, 1.0)) * np.exp(-t * 3) + 30 * np.sin(2 * np.pi * 28 * t)
    ph = 2 * np.pi * np.cumsum(f) / RATE
    tone = np.sin(ph) + 0.3 * np.sin(2 * ph) + 0.12 * np.sin(3 * ph)
    e = env(len(t), 0.01, 0.12) * np.exp(-t * 4)
    return fade_edges(normalize(tone * e, 0.7))


def laser_warning():
    # A hum that swells and climbs over the beam's warning, with a flutter
    # that matches its flicker; it stops short, as the beam comes on.
    sec = 0.7
    t = t_axis(sec)
    f = 110 + 110 * (t / sec) ** 2
    ph = 2 * np.pi * np.cumsum(f) / RATE
    tone = np.sin(ph) + 0.5 * np.sin(2 * ph) + 0.25 * np.sin(3 * ph) + 0.15 * np.sin(5 * ph)
    flutter = 0.75 + 0.25 * np.sign(np.sin(2 * np.pi * 14 * t))
    swell = 0.25 + 0.75 * (t / sec)
    return fade_edges(normalize(lowpass_fast(tone * flutter, 2500) * swell * env(len(t), 0.03, 0.02), 0.6))


def wolf_catch():
    # A snap of jaws and a short growl under it.
    sec = 0.5
    t = t_axis(sec)
    snap = bandpass_fast(noise(len(t), 7), 900, 4000) * np.exp(-((t - 0.015) ** 2) / 0.00005)
    f = 95 + 20 * np.sin(2 * np.pi * 7 * t)
    ph = 2 * np.pi * np.cumsum(f) / RATE
    rough = 1 + 0.5 * lowpass_fast(noise(len(t), 8), 60)
    growl = (np.sin(ph) + 0.6 * np.sin(2 * ph) + 0.3 * np.sin(3 * ph)) * rough
    growl *= np.minimum(t / 0.04, 1.0) * np.exp(-t * 4)
    return fade_edges(normalize(normalize(snap, 1) + 0.7 * normalize(growl, 1), 0.75))


def pluck(freq, sec, bright=0.5, decay=3.0):
    t = t_axis(sec)
    ph = 2 * np.pi * freq * t
    tri = 2 / np.pi * np.arcsin(np.sin(ph))
    sq = np.sign(np.sin(ph)) * 0.25
    sig = tri * (1 - bright * 0.5) + sq * bright + 0.2 * np.sin(2 * ph)
    return sig * np.exp(-t * decay) * env(len(t), 0.004, min(0.08, sec / 3))


def note_hz(n):
    return 440.0 * 2 ** ((n - 69) / 12)


def death_tune():
    # a slow sigh down a minor scale, then a low resolving note
    seq = [(69, 0.3), (68, 0.3), (67, 0.3), (66, 0.45), (64, 0.3), (62, 0.3), (57, 1.2)]
    total = sum(d for _, d in seq) + 0.4
    out = np.zeros(int(total * RATE))
    pos = 0.0
    for n, d in seq:
        s = pluck(note_hz(n), d + 0.3, bright=0.2, decay=2.5)
        vib = 1.0
        i = int(pos * RATE)
        out[i:i + len(s)] += s[:len(out) - i] * vib
        b = pluck(note_hz(n - 12), d + 0.3, bright=0.0, decay=2.0) * 0.5
        out[i:i + len(b)] += b[:len(out) - i]
        pos += d
    return fade_edges(normalize(out, 0.6), 20)


def exit_chime():
    # a bright rising arpeggio that rings out: the level is done
    seq = [(72, 0.11), (76, 0.11), (79, 0.11), (84, 0.9)]
    total = sum(d for _, d in seq) + 0.5
    out = np.zeros(int(total * RATE))
    pos = 0.0
    for n, d in seq:
        s = pluck(note_hz(n), d + 0.4, bright=0.35, decay=3.5)
        i = int(pos * RATE)
        out[i:i + len(s)] += s[:len(out) - i]
        pos += d
    return fade_edges(normalize(out, 0.6), 20)


def steps_loop(sec, hits, seed, f0, f1, decay, cut, amp):
    buf = np.zeros(int(sec * RATE))
    rng = random.Random(seed)
    for k, (when, vel) in enumerate(hits):
        s = thump(0.16, f0 * rng.uniform(0.95, 1.05), f1, decay, seed + k, noise_amt=0.8, noise_cut=cut)
        add_wrapped(buf, fade_edges(s, 2) * vel, int(when * RATE))
    return normalize(buf, amp)


def walk_loop():
    return steps_loop(0.5, [(0.02, 1.0), (0.27, 0.85)], 10, 140, 60, 30, 700, 0.55)


def wall_loop():
    # sticky pads: a wet squelch for each of four grips
    sec = 0.64
    buf = np.zeros(int(sec * RATE))
    for k in range(4):
        t = t_axis(0.12)
        n = bandpass_fast(noise(len(t), 20 + k), 300 + 120 * k, 1600)
        f = 300 + 500 * t / 0.12
        chirp = np.sin(2 * np.pi * np.cumsum(f) / RATE) * 0.5
        s = (normalize(n, 1) + chirp) * np.exp(-t * 30) * env(len(t), 0.006, 0.03)
        add_wrapped(buf, s * (1.0 if k % 2 == 0 else 0.8), int(k * sec / 4 * RATE))
    return normalize(buf, 0.5)


def hooves_loop():
    sec = 0.8
    buf = np.zeros(int(sec * RATE))
    for k, when in enumerate((0.0, 0.12, 0.4, 0.52)):
        t = t_axis(0.09)
        click = bandpass_fast(noise(len(t), 40 + k), 900, 3200) * np.exp(-t * 70)
        knock = np.sin(2 * np.pi * (520 + 60 * (k % 2)) * t) * np.exp(-t * 55)
        add_wrapped(buf, fade_edges(normalize(click, 1) * 0.6 + knock, 1), int(when * RATE))
    return normalize(buf, 0.6)


def steam_loop():
    sec = 2.0
    n = int(sec * RATE)
    hiss = bandpass_fast(noise(n, 50), 1800, 7000)  # periodic: loops by construction
    t = np.arange(n) / RATE
    wob = 1 + 0.15 * np.sin(2 * np.pi * 2.0 * t) + 0.08 * np.sin(2 * np.pi * 5.0 * t)
    return normalize(hiss * wob, 0.5)


# -------------------------------------------------------------------- music

SCALES = {"major": [0, 2, 4, 5, 7, 9, 11], "minor": [0, 2, 3, 5, 7, 8, 10], "dorian": [0, 2, 3, 5, 7, 9, 10]}


def song(root, scale, chords, bpm, seed, bars_per_chord=1, bright=0.45, swing=0.0, peak=0.35):
    beat = 60.0 / bpm
    bars = len(chords) * bars_per_chord
    total = bars * 4 * beat
    n = int(round(total * RATE))
    buf = np.zeros(n)
    rng = random.Random(seed)
    sc = SCALES[scale]

    def deg(d, octave=0):
        return root + sc[d % 7] + 12 * (d // 7) + 12 * octave

    motif = [rng.choice([0, 2, 4, 2, 4, 5, 7, 4]) for _ in range(8)]
    for b in range(bars):
        ch = chords[b // bars_per_chord]
        t0 = b * 4 * beat
        # bass on one and three, fifth on the off-beats
        for k, (off, dd) in enumerate(((0, 0), (1, 4), (2, 0), (3, 4))):
            f = note_hz(deg(ch + dd, -2))
            s = pluck(f, beat * 0.95, bright=0.05, decay=4.0) * (0.8 if off % 2 == 0 else 0.5)
            add_wrapped(buf, s, int((t0 + off * beat) * RATE))
        # arpeggio in eighths
        for k in range(8):
            d = ch + (0, 2, 4, 7, 4, 2, 4, 2)[k]
            when = t0 + k * beat / 2 + (swing * beat / 2 if k % 2 else 0)
            s = pluck(note_hz(deg(d, 0)), beat * 0.6, bright=bright * 0.6, decay=6.0) * 0.32
            add_wrapped(buf, s, int(when * RATE))
        # melody: the motif varied around the chord
        for k in range(4 if b % 2 else 6):
            step = motif[(b * 3 + k) % 8]
            d = ch + step + (rng.choice([0, 0, 1, -1]))
            length = beat * (1.0 if b % 2 else 0.66)
            when = t0 + k * length
            s = pluck(note_hz(deg(d, 1)), length * 1.4, bright=bright, decay=3.0) * 0.5
            add_wrapped(buf, s, int(when * RATE))
        # soft shaker on every beat
        for k in range(4):
            tt = t_axis(0.05)
            hat = bandpass_fast(noise(len(tt), seed * 100 + b * 4 + k), 5000, 9000) * np.exp(-tt * 80)
            add_wrapped(buf, normalize(hat, 1) * 0.08, int((t0 + k * beat + beat / 2) * RATE))
    return normalize(buf, peak)


def build():
    res = {
        "LANDING.wav": landing(),
        "damage.wav": damage(),
        "MUSICA MUERTE.wav": death_tune(),
        "EXIT CHIME.wav": exit_chime(),
        "CAMINARBLOQUE.wav": walk_loop(),
        "CAMINAPAREDLOOP.wav": wall_loop(),
        "PASOS OVEJA.wav": hooves_loop(),
        "VAPOR LOOP.wav": steam_loop(),
        "LASER WARNING.wav": laser_warning(),
        "WOLF CATCH.wav": wolf_catch(),
        "MUSIC MENU.wav": song(60, "major", [0, 4, 5, 3, 0, 4, 3, 4], 96, 1, bright=0.35, peak=0.4),
        "MUSIC LEVEL1.wav": song(55, "major", [0, 3, 4, 0, 5, 3, 4, 4], 116, 2, bright=0.45, swing=0.3),
        "MUSIC LEVEL2.wav": song(62, "dorian", [0, 6, 3, 4, 0, 6, 2, 4], 104, 3, bright=0.4),
        "MUSIC CREDITS.wav": song(57, "major", [0, 5, 3, 4, 0, 5, 3, 4], 88, 4, bright=0.3, peak=0.4),
    }
    return res


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, x in build().items():
        write(os.path.join(out, name), x)
    print("sounds: %d" % len(os.listdir(out)))


if __name__ == "__main__":
    main()
