"""Tutorial.level: the first play level. One idea per screen, each taught by
doing right where a dialogue page shows its control:

  walk (A/D) -> tongue (click) on a fly -> jump (W) onto a step -> lever and
  door -> checkpoint -> gloves -> wall climb (W/S) up to a ceiling (A/D, S to
  let go) -> background climb over the wall -> plateau -> pause (Esc) -> exit
  to Meadow.level.

Ground top is y 800 (the player's centre stands at 890); the plateau past the
climb is at y 1500. Five flies: two on the way, three a little off it.

Usage: python3 tools/levels/level_tutorial.py Data/Levels
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from quiblevel import TOGGLE, comp, play_level, transform  # noqa: E402

G = 800          # ground top
PLATEAU = 1500   # top of the block beyond the climbing wall
W, H = 11600, 3200

lvl = play_level(W, H, "MUSIC LEVEL1.wav", start=(1450, G + 90), backdrop="tutorial")

# Quib greets the player with one flick of the tongue towards the cursor. It
# has no collider, so it touches nothing; it is gone after about 16 frames,
# before the first click can ask for a tongue of the player's own.
lvl.add("Tongue", transform(1450, G + 90 + 40, 60, 60, z=11), comp("class TongueComponent"))

# The way: ground to the climbing wall, then the plateau; walls at both ends.
lvl.ground(0, 8528, top=G)
lvl.wall(0, 300, G, H, climbable=False)
lvl.ground(8528, W, top=PLATEAU)
lvl.wall(W - 300, W, PLATEAU, H, climbable=False)

# Walking: the first page shows right at the start.
lvl.dialogue(1250, 1650, G, G + 400, ["Dialogue walk.png"])

# The tongue: a fly hovering just ahead, in reach from the ground.
lvl.dialogue(2200, 2400, G, G + 400, ["Dialogue tongue.png"])
lvl.fly(2750, G + 330)

# Jumping: a step one and a fifth body heights tall, a fly above it.
lvl.dialogue(3300, 3500, G, G + 400, ["Dialogue jump.png"])
lvl.ground(3900, 4500, top=G + 220, bottom=G)
lvl.fly(4200, G + 720)

# A lever opens the door that closes the way.
lvl.dialogue(5000, 5200, G, G + 400, ["Dialogue lever.png"])
# The lever is the first thing the tongue switches: it lights up under the
# cursor (a button that only records the click) and carries the action its
# list applies to the door.
door = lvl.door(6000, G)
lvl.lever(5500, G, [door], comp("class BoolButton"), comp("class ActivableObjectAction", **TOGGLE))
lvl.checkpoint(6450, G)

# Climbing: gloves first, then a wall up to a ceiling that leads left to a
# ledge, and a background to climb over the wall to the plateau.
lvl.dialogue(6700, 6900, G, G + 400, ["Dialogue climb.png"])
lvl.gloves(7100, G)
lvl.wall(8400, 8528, G, 2100)
lvl.dialogue(8150, 8390, 1500, 1900, ["Dialogue ceiling.png"])
lvl.ceiling(7200, 8400, 2000, 2096)
lvl.fly(7700, 1650)
lvl.ground(6800, 7300, top=1750, bottom=1650)
lvl.fly(7000, 2080)
lvl.background_climb(6850, 8950, 2150, 2750)

# The plateau: pausing, a last fly up high, the exit.
lvl.dialogue(9300, 9500, PLATEAU, PLATEAU + 400, ["Dialogue pause.png"], stop_game=False, seconds=4.0)
lvl.fly(10000, PLATEAU + 450)
lvl.exit(11000, PLATEAU, "Meadow.level")
lvl.add("meadow sign", transform(10400, PLATEAU + 300, 5, 5, z=3),
        comp("class Graphics::FontRenderer", text="To the meadow", originalColor=[0.25, 0.16, 0.08, 1.0]))

lvl.save(os.path.join(sys.argv[1], "Tutorial.level"))
