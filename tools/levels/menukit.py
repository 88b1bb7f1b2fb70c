"""Shared pieces of the menu levels: the five cameras, full-screen art and
buttons drawn at their texture's size (one texture pixel per world unit).

The menus are world-space levels seen by a still main camera at the origin,
so the view is 2560 x 1440 units centred on (0, 0).

Usage:
    from menukit import menu_level, picture, button
    lvl = menu_level()
    lvl.add("play", *button("Play.png", 0, 40, "class ChangeLevelButton", levelName="Tutorial.level"))
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from quiblevel import Level, Ref, comp, sprite, texture_size, transform  # noqa: E402

# The pulse the pause menu's buttons use.
PULSE = {"expansionLimits": 10.0, "expansionSpeed": 0.5}
# The menu colours every other button has: opaque at rest, lit up while
# hovered or focused, darker while pressed.
COLORS = {"originalColor": [1.0, 1.0, 1.0, 1.0], "buttonHoveredColor": [1.3, 1.2, 0.92, 1.0],
          "buttonClickedColor": [0.78, 0.72, 0.64, 1.0]}

MENU_MUSIC = "MUSIC MENU.wav"


def menu_level():
    """A level with "mainCamera" at the origin and the four layer cameras following it."""
    lvl = Level()
    lvl.add("mainCamera", transform(0, 0, 2560, 1440), comp("class Graphics::Camera", mLayer=1))
    for layer in (0, 2, 3, 4):
        lvl.add("cameraLayer%d" % layer, transform(0, 0, 2560, 1440), comp("class Graphics::Camera", mLayer=layer),
                comp("class Graphics::CameraParallax", cameraCogPath=Ref("mainCamera")))
    return lvl


def picture(texture, x, y, z, layer=1):
    w, h = texture_size(texture)
    return [transform(x, y, w, h, z=z), sprite(texture, layer=layer)]


def button(texture, x, y, button_type, z=20.0, **props):
    """Transform, renderable, then the button (it colours the first renderable)."""
    w, h = texture_size(texture)
    if button_type in ("class ChangeLevelButton", "class CloseButton"):
        props = dict(PULSE, **dict(COLORS, **props))
    return [transform(x, y, w, h, z=z), sprite(texture), comp(button_type, **props)]


def music(name):
    return comp("class SoundPlayer", soundName=name)


def output_path(file_name):
    out_dir = sys.argv[1] if len(sys.argv) > 1 else "Data/Levels"
    os.makedirs(out_dir, exist_ok=True)
    return os.path.join(out_dir, file_name)
