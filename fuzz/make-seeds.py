#!/usr/bin/env python3
"""Writes the small image and sound seeds of the png and wav fuzz targets.

Each seed is a tiny file in one of the layouts the decoders handle, so the
fuzzer starts from every branch instead of finding each header by chance.
Usage: fuzz/make-seeds.py   (from anywhere; writes fuzz/corpus/png and fuzz/corpus/wav)
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def png(width, height, color_type, depth, rows, extra=b"", interlace=0):
    header = struct.pack(">IIBBBBB", width, height, depth, color_type, 0, 0, interlace)
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra + chunk(b"IDAT", zlib.compress(raw))
            + chunk(b"IEND", b""))


def png_seeds():
    w, h = 4, 3
    yield "rgba8.png", png(w, h, 6, 8, [bytes(c for x in range(w) for c in (x * 60, y * 80, 128, 255))
                                        for y in range(h)])
    yield "rgb8.png", png(w, h, 2, 8, [bytes(range(y, y + 3 * w)) for y in range(h)])
    yield "grey8.png", png(w, h, 0, 8, [bytes(range(y * 10, y * 10 + w)) for y in range(h)])
    yield "greyalpha8.png", png(w, h, 4, 8, [bytes(2 * w) for _ in range(h)])
    yield "rgba16.png", png(2, 2, 6, 16, [bytes(16) for _ in range(2)])
    yield "grey1.png", png(8, 2, 0, 1, [b"\xaa", b"\x55"])
    palette = chunk(b"PLTE", bytes((255, 0, 0, 0, 255, 0, 0, 0, 255))) + chunk(b"tRNS", b"\x80")
    yield "palette4.png", png(4, 2, 3, 4, [b"\x01\x20", b"\x12\x00"], extra=palette)
    yield "interlaced.png", png(w, h, 6, 8, [bytes(4 * w) for _ in range(h)], interlace=1)
    # A header far beyond the loader's size cap, with no pixels behind it.
    yield "huge-header.png", (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 100000, 100000, 8, 6, 0, 0, 0))
                              + chunk(b"IEND", b""))


def wav(channels, rate, bits, frames, fmt_tag=1, sample=None):
    block = channels * bits // 8
    data = b"".join(sample(i) for i in range(frames * channels))
    fmt = struct.pack("<HHIIHH", fmt_tag, channels, rate, rate * block, block, bits)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def wav_seeds():
    tone = [math.sin(i * 0.3) for i in range(64)]
    yield "mono8.wav", wav(1, 11025, 8, 32, sample=lambda i: bytes((int(128 + 100 * tone[i % 64]),)))
    yield "stereo16.wav", wav(2, 22050, 16, 32, sample=lambda i: struct.pack("<h", int(8000 * tone[i % 64])))
    yield "mono24.wav", wav(1, 44100, 24, 16, sample=lambda i: struct.pack("<i", int(800000 * tone[i % 64]))[:3])
    yield "float32.wav", wav(1, 44100, 32, 16, fmt_tag=3, sample=lambda i: struct.pack("<f", 0.5 * tone[i % 64]))
    yield "alaw.wav", wav(1, 8000, 8, 32, fmt_tag=6, sample=lambda i: bytes((0xD5 ^ i,)))
    yield "mulaw.wav", wav(1, 8000, 8, 32, fmt_tag=7, sample=lambda i: bytes((0xFF - i,)))


def main():
    for folder, seeds in (("png", png_seeds()), ("wav", wav_seeds())):
        target = os.path.join(HERE, "corpus", folder)
        os.makedirs(target, exist_ok=True)
        for name, data in seeds:
            with open(os.path.join(target, name), "wb") as out:
                out.write(data)


if __name__ == "__main__":
    main()
