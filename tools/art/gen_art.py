"""Draws every texture of the game into Data/Textures (and the two cursors).

Usage: gen_art.py <texture dir>
"""
import os
import struct
import sys
from multiprocessing import Pool

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image  # noqa: E402

import backgrounds  # noqa: E402
import enemies  # noqa: E402
import ending  # noqa: E402
import objects  # noqa: E402
import player  # noqa: E402
import ui  # noqa: E402
from canvas import Canvas, E, OUTLINE, P  # noqa: E402


def default_png():
    im = Image.new("RGBA", (64, 64), (255, 255, 255, 255))
    for y in range(64):
        for x in range(64):
            if ((x // 8) + (y // 8)) % 2 == 0:
                im.putpixel((x, y), (255, 0, 255, 255))
    return im


def cursor_image():
    """A 32 x 32 arrow with a pink tongue-tip dot; hotspot at the tip (1, 1)."""
    c = Canvas(32, 32)
    c.part([P([(2, 2), (2, 26), (8, 20), (12, 29), (16, 27), (12, 18), (20, 18)])], (255, 250, 236), ow=1.6)
    c.part([E(24, 25, 5, 5)], (238, 108, 150), ow=1.4, shadow=0.8, light=0, sd=1)
    return c.result()


REACH_HOTSPOT = (16, 16)


def reach_cursor_image():
    """32 x 32: a pink ring with a dot in the middle (the hotspot), shown over
    something the tongue reaches from where Quib stands."""
    c = Canvas(32, 32)
    c.arc(16, 16, 11.5, 11.5, 0, 360, 5.2, OUTLINE)
    c.arc(16, 16, 11.5, 11.5, 0, 360, 2.8, (238, 108, 150))
    c.part([E(16, 16, 2.4, 2.4)], (255, 250, 236), ow=1.2, shadow=1.0, light=1.0)
    # four short ticks outside the ring read as "on target"
    for (x0, y0, x1, y1) in ((16, 0.8, 16, 3.2), (16, 28.8, 16, 31.2), (0.8, 16, 3.2, 16), (28.8, 16, 31.2, 16)):
        c.line([(x0, y0), (x1, y1)], 3.4, OUTLINE)
        c.line([(x0, y0), (x1, y1)], 1.6, (255, 250, 236))
    return c.result()


def write_cur(img, path, hotspot=(1, 1)):
    """Windows .cur: one 32-bit BMP image with its AND mask (SDL_image reads it)."""
    w, h = img.size
    px = img.load()
    xor = bytearray()
    for y in range(h - 1, -1, -1):
        for x in range(w):
            r, g, b, a = px[x, y]
            xor += bytes((b, g, r, a))
    row_bytes = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        bits = bytearray(row_bytes)
        for x in range(w):
            if px[x, y][3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    payload = header + xor + mask
    icondir = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", w & 0xFF, h & 0xFF, 0, 0, hotspot[0], hotspot[1], len(payload), 6 + 16)
    with open(path, "wb") as f:
        f.write(icondir + entry + payload)


def _run(job):
    kind, arg = job
    if kind == "player":
        return player.build_sheet(arg)
    if kind == "enemies":
        return enemies.build_part(arg)
    if kind == "bgset":
        return backgrounds.build_level_set(arg)
    return {
        "player_extras": player.build_extras,
        "objects": lambda: objects.build(None),
        "ui": lambda: ui.build(None),
        "bg": lambda: backgrounds.build(None),
        "ending": lambda: ending.build(None),
    }[kind]()


def _save(args):
    name, img, out = args
    img.save(os.path.join(out, name), optimize=True)
    return name


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    jobs = [("player", s) for s in player.sheet_table()]
    jobs += [("enemies", i) for i in range(len(enemies.PARTS))]
    jobs += [("player_extras", None), ("objects", None), ("ui", None), ("bg", None), ("ending", None)]
    jobs += [("bgset", name) for name in backgrounds.LEVEL_SETS]
    # the slow ones first so the pool stays busy
    jobs.sort(key=lambda j: 0 if j[0] in ("enemies", "bg", "bgset", "ui") else 1)
    res = {"Default.png": default_png()}
    with Pool(min(len(jobs), os.cpu_count() or 2)) as pool:
        for part in pool.imap_unordered(_run, jobs):
            for k in part:
                assert k not in res, "texture drawn twice: " + k
            res.update(part)
        names = pool.map(_save, [(k, v, out) for k, v in res.items()])
    write_cur(cursor_image(), os.path.join(out, "cursor.cur"))
    write_cur(reach_cursor_image(), os.path.join(out, "cursor-reach.cur"), REACH_HOTSPOT)
    print("textures: %d (+ cursor.cur, cursor-reach.cur)" % len(names))


if __name__ == "__main__":
    main()
