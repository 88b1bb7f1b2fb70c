"""Forest.level: the third and hardest play level, the enemies' forest.

  gloves -> a lever that switches off two lasers (their emitters go dark)
  and a lamp -> a beam that
  flashes on its own (wait for it) -> checkpoint -> a wolf's ground, crossed
  high on a climbable background -> checkpoint -> the camouflage fly ->
  a lit lamp, a sloth on its branch and a bunny on a ledge, all passed
  camouflaged -> exit to credits.level.

Ground top is y 800 (the player's centre stands at 890). Five flies, one
per stretch; the tongue catches the last only once the camouflage fly has
been sent away (a click while camouflaged launches it). The invisible zones
are in the tongue-free zone group, so flies may sit behind them.

Usage: python3 tools/levels/level_forest.py Data/Levels
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from quiblevel import ZONE, from_archetype, Ref, anim, collider, comp, play_level, sprite, texture_size, transform  # noqa: E402

G = 800
W, H = 16400, 3200




lvl = play_level(W, H, "MUSIC LEVEL2.wav", start=(1450, G + 90), backdrop="forest")
# The scaffold's player carries no marker component; this level adds one.
player = next(o for o in lvl._objects if o["Name"] == "player")
player["components"].append(dict(comp("class Player"), ID=lvl._take_id()))
lvl.ground(0, W, top=G)
lvl.wall(0, 300, G, H, climbable=False)
lvl.wall(W - 300, W, G, H, climbable=False)

# The forest is played with gloves; a pair lies at the start for a run begun here.
lvl.gloves(1800, G)
lvl.fly(2500, G + 330)

# One lever: two lasers along the ground and the lamp beyond them go dark.
for i, x in enumerate((3900, 4500)):
    lvl.add("laser %d" % (i + 1), transform(x, G + 60, 600, 40, z=3), sprite("Laser.png"),
            collider("hazard"), comp("class Laser", original_activate=True, is_active=True))
# The emitters go dark with their beams: driven as doors, whose textures are
# the lit and the unlit emitter; their box is a zone, so it stops nothing.
for i, x in enumerate((3560, 4840)):
    lvl.add("laser emitter %d" % (i + 1), transform(x, G + 60, 80, 80, z=3.5), sprite("Laser emitter.png"),
            collider(ZONE, ghost=True),
            comp("class Door", original_activate=True, is_active=True, m_textname="Laser emitter.png",
                 m_textname_off="Laser emitter off.png"))
lvl.add("lamp 1", transform(5400, G + 260, 320, 520, z=3), sprite("Lampara tutorial.png"),
        collider("hazard", scale=(0.8, 1)), comp("class Light", original_activate=True, is_active=True))
lvl.lever(3100, G, ["laser 1", "laser 2", "lamp 1", "laser emitter 1", "laser emitter 2"])
lvl.fly(4200, G + 450)

# A beam no lever drives: deadly 4 s in every 10.
# Its outline buffer is declared after the sprite, so the beam's first
# renderable stays the picture; the collider writes its box into it.
lvl.add("flashing laser", transform(6400, G + 60, 600, 40, z=3), sprite("Laser.png"),
        collider("hazard", ghost=True), comp("class Graphics::LineRenderer"), comp("class Laser2"))
# Its emitters carry a blink for code that wants to warn of the beam.
for i, x in enumerate((6060, 6740)):
    lvl.add("laser emitter %d" % (i + 3), transform(x, G + 60, 80, 80, z=3.5), sprite("Laser emitter.png"),
            comp("class TimerBlink", blinks=[0.3, 0.3]))
lvl.checkpoint(7100, G)

# The wolf's ground: it leaps at whoever walks by, so cross it high up on
# the climbable background over its patrol.
lvl.add("wolf", *from_archetype("Wolf.archetype",
                                **{"class Transform2D": {"mPosition": [8700, G + 95]},
                                   "class WolfStateMachine": {"mInitGen": [8700, G + 95], "mMaxMovingRange": 400.0}}))
lvl.background_climb(7600, 9900, G + 330, G + 930)
lvl.fly(7350, G + 330)
lvl.fly(10700, G + 330)
lvl.checkpoint(10950, G)

# Camouflage: the fly hides Quib from the lamp, the sloth and the bunny.
lvl.dialogue(11150, 11350, G, G + 400, ["Dialogue camouflage.png"])
lvl.add("camouflage fly", *from_archetype("CamoulageFly.archetype",
                                          **{"class Transform2D": {"mPosition": [11700, G + 330]},
                                             "class FlyComponent": {"InitialPosition": [11700, G + 330]}}))
lvl.add("lamp 2", transform(12200, G + 260, 320, 520, z=3), sprite("Lampara tutorial.png"),
        collider("hazard", scale=(0.8, 1)), comp("class Light", original_activate=True, is_active=True))

# The sloth sleeps on its branch over the path; its cone sweeps the ground beside it.
# Its "Z", cone and "!" are named here, so the sloth places these rather than making its own.
lvl.add("Z", *from_archetype("SlothZ.archetype"))
lvl.add("detector", *from_archetype("SlothDetector.archetype"))
lvl.add("slothExclamation", *from_archetype("SlothExclamation.archetype"))
lvl.add("sloth", *from_archetype("Sloth.archetype", **{"class Transform2D": {"mPosition": [12850, G + 340]},
                                                     "class SlothStateMachine": {"a": Ref("slothExclamation"),
                                                                                 "b": Ref("detector"),
                                                                                 "c": Ref("Z")}}))

# The bunny hops along a ledge over the path, watching the ground below.
lvl.add("bunny ledge", transform(13900, G + 275, 1200, 90, z=2), sprite("Platform.png"), collider("Floor"))
lvl.add("bunny", transform(13500, G + 410, 160, 180, z=4), anim("Rabbit walk 1st.png", 1, 6, 6, 0.5),
        collider("SheepCollisionGroup", ghost=True, scale=(0.7, 0.8)), comp("class BunnyStateMachine"))
for i, x in enumerate((13500, 14300)):
    lvl.add("bunny node %d" % (i + 1), transform(x, G + 410, 40, 40),
            comp("class BunnyNode", index=i + 1, bunnyCogPath=Ref("bunny"), jumpDuration=1.5, heightModifier=1.0))
lvl.fly(15150, G + 330)

# Leaves in front of the last stretch clear while Quib walks behind them.
lvl.add("front leaves", transform(15600, G + 120, 700, 300, z=20), sprite("FG leaves.png"))
lvl.add("front leaves zone", transform(15600, G + 150, 600, 300), collider(ZONE, ghost=True),
        comp("class AlphaReducer", object=Ref("front leaves")))
# A marker that goes wherever Quib goes.
lvl.add("player marker", transform(1450, G + 90, 1, 1), comp("class ParallaxComponent"))
lvl.exit(15900, G, "credits.level")
lvl.add("exit arrival", transform(15900, G + 200, 200, 400), collider(ZONE, ghost=True),
        comp("class TriggerOnCollision"))

# A quit button parked by the exit: disabled (mode 3), it is neither drawn
# nor pressed, so a click meant for the tongue never ends the program.
w, h = texture_size("Quit  2 .png")
lvl.add("quit button", transform(15900, G + 700, w, h, z=3), sprite("Quit  2 .png"),
        comp("class CloseButton", m_name="CloseButton", originalScale=[w, h]), mode=3)

lvl.save(os.path.join(sys.argv[1], "Forest.level"))
