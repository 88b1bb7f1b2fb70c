"""Renders every texture into one labelled overview image.

Usage: contact_sheet.py <texture dir> <out png>
Animated sheets get their cell grid drawn over them.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "art"))

from PIL import Image, ImageDraw, ImageFont  # noqa: E402

from layouts import LAYOUTS  # noqa: E402

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def checker(w, h, s=10):
    im = Image.new("RGBA", (w, h), (205, 214, 205, 255))
    d = ImageDraw.Draw(im)
    for y in range(0, h, s):
        for x in range(0, w, s):
            if (x // s + y // s) % 2:
                d.rectangle([x, y, x + s - 1, y + s - 1], fill=(186, 198, 188, 255))
    return im


def main():
    src, out = sys.argv[1], sys.argv[2]
    names = sorted(n for n in os.listdir(src) if n.endswith(".png"))
    font = ImageFont.truetype(FONT, 13)
    small, wide = 230, 700  # thumbnail widths: single images, long sheets
    tiles = []
    for n in names:
        im = Image.open(os.path.join(src, n)).convert("RGBA")
        rows, cols = LAYOUTS.get(n, (1, 1))
        tw = wide if cols >= 4 else small
        th = 170
        scale = min(tw / im.width, th / im.height, 1.0)
        iw, ih = max(1, int(im.width * scale)), max(1, int(im.height * scale))
        thumb = im.resize((iw, ih), Image.LANCZOS)
        tile = Image.new("RGBA", (tw + 10, th + 40), (250, 250, 246, 255))
        bg = checker(iw, ih)
        bg.alpha_composite(thumb)
        d = ImageDraw.Draw(bg)
        if (rows, cols) != (1, 1):
            for c in range(1, cols):
                x = int(c * iw / cols)
                d.line([(x, 0), (x, ih)], fill=(220, 40, 40, 255), width=1)
            for r in range(1, rows):
                y = int(r * ih / rows)
                d.line([(0, y), (iw, y)], fill=(220, 40, 40, 255), width=1)
            d.rectangle([0, 0, iw - 1, ih - 1], outline=(220, 40, 40, 255))
        tile.paste(bg, (5 + (tw - iw) // 2, 5 + (th - ih) // 2))
        td = ImageDraw.Draw(tile)
        label = "%s  %dx%d" % (n, im.width, im.height)
        if (rows, cols) != (1, 1):
            label += "  [%dx%d cells]" % (rows, cols)
        td.text((5, th + 12), label, font=font, fill=(30, 30, 30, 255))
        tiles.append(tile)
    width = 2200
    x = y = 0
    rowh = 0
    pos = []
    for t in tiles:
        if x + t.width > width:
            x, y = 0, y + rowh
            rowh = 0
        pos.append((x, y))
        x += t.width
        rowh = max(rowh, t.height)
    sheet = Image.new("RGB", (width, y + rowh), (250, 250, 246))
    for t, p in zip(tiles, pos):
        sheet.paste(t.convert("RGB"), p)
    sheet.save(out, optimize=True)
    print("contact sheet: %d textures, %dx%d" % (len(tiles), sheet.width, sheet.height))


if __name__ == "__main__":
    main()
