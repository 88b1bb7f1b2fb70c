"""Makes the desktop icon from the game's own art: the first idle frame of Quib
(body sheet, then head sheet on top) on a rounded tile in the game's sky colour.

Usage: make_icon.py <texture dir> <out.png> [size]
"""
import os
import sys

from PIL import Image, ImageDraw

CELL_W, CELL_H = 105, 180          # the idle sheets' cell, as player.sheet_table() lays them
SKY = (114, 144, 154, 255)         # the frame's clear colour


def first_cell(path):
    return Image.open(path).convert("RGBA").crop((0, 0, CELL_W, CELL_H))


def make_icon(textures, size):
    quib = first_cell(os.path.join(textures, "Idle body.png"))
    quib.alpha_composite(first_cell(os.path.join(textures, "Idle head.png")))
    quib = quib.crop(quib.getbbox())
    tile = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    ImageDraw.Draw(tile).rounded_rectangle((0, 0, size - 1, size - 1), radius=size // 6, fill=SKY)
    scale = min(size * 0.8 / quib.width, size * 0.8 / quib.height)
    quib = quib.resize((max(1, round(quib.width * scale)), max(1, round(quib.height * scale))), Image.LANCZOS)
    tile.alpha_composite(quib, ((size - quib.width) // 2, (size - quib.height) // 2))
    return tile


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    make_icon(sys.argv[1], int(sys.argv[3]) if len(sys.argv) > 3 else 256).save(sys.argv[2])
