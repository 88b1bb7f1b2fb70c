"""Grove.level: the sloth's and the bunny's grove at dusk, between the Meadow
and the Forest. It teaches hiding, one idea per stretch, a checkpoint before
each:

  start -> a lever on a ledge opens a gate for a few seconds only (hurry
  through before it shuts) -> two lamps that take turns to shine, ticked by
  a clock lever that flashes each time (walk past a lamp while it is dark:
  a lit one sends Quib back to the checkpoint) -> the camouflage page, the
  camouflage fly and the bunny, who stops and asks "?" of anyone it sees ->
  the sloth's hollow, shown whole by the camera until Quib is past it: a
  lever puts its lamp out for good, and the sloth's cone is dodged while it
  dozes, or crossed camouflaged -> a board counting the flies -> exit to
  Forest.level.

Its backdrop is the "grove" set: dusk, old round trees, fireflies.

The ground top is y 800 (the player's centre stands at 890). Five flies.

Usage: python3 tools/levels/level_grove.py Data/Levels
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from quiblevel import (from_archetype, TOGGLE, ZONE, Ref, anim, collider, comp, play_level, sprite,  # noqa: E402
                       texture_size, transform)

G = 800
W, H = 13200, 3000
# Switches that set their targets rather than flip them.
OFF = {"isToggle": False, "setValue": False}




def switch(name, x, y, targets, actions, **timer):
    """A lever at (x, feet y) driving targets with the given actions."""
    w, h = texture_size("Palanca off.png")
    lvl.add(name, transform(x, y + h / 2, w, h, z=3), sprite("Palanca off.png"),
            collider("activable", ghost=True),
            comp("class Activable", m_activableCogPaths=[Ref(t) for t in targets],
                 m_activableObjectActions=actions, **timer))


def shelf(x, top):
    """A shelf for a lever out of reach: a picture only, so the tongue on
    its way up to the lever passes through it."""
    w, h = texture_size("Platform wood.png")
    lvl.add(lvl._name("shelf"), transform(x, top - h / 2, w, h, z=2), sprite("Platform wood.png"))


def lamp(name, x, lit=True):
    lvl.add(name, transform(x, G + 260, 320, 520, z=3), sprite("Lampara tutorial.png"),
            collider("hazard", scale=(0.8, 1)), comp("class Light", original_activate=lit, is_active=lit))


lvl = play_level(W, H, "MUSIC LEVEL2.wav", start=(1450, G + 90), gloves=True, backdrop="grove")
lvl.ground(0, W, top=G)
lvl.wall(0, 300, G, H, climbable=False)
lvl.wall(W - 300, W, G, H, climbable=False)
lvl.fly(2100, G + 330)

# The gate: the lever up on its ledge opens it, and it shuts again by
# itself a few seconds later. Off the path, so only the tongue sets the
# lever's timer going (any touch of a timed lever restarts it).
lvl.checkpoint(2500, G)
shelf(3100, G + 330)
gate = lvl.door(3900, G)
switch("gate lever", 3100, G + 330, [gate], [TOGGLE], mbUseTimer=True, mTimerDuration=5.0)
lvl.fly(3350, G + 450)

# The lamps take turns to shine, flipped every three seconds by a clock
# lever that lights up each time it ticks; a lit lamp sends Quib back.
lvl.checkpoint(4400, G)
lamp("lamp 1", 5100, lit=True)
lamp("lamp 2", 5900, lit=False)
switch("lamp clock", 5500, G + 380, ["lamp 1", "lamp 2"], [TOGGLE, TOGGLE],
       mbUseTimer=True, mbTimerRepeat=True, mTimerDuration=3.0)
shelf(5500, G + 380)
lvl.fly(5350, G + 450)

# The bunny hops along its ledge over the path; it stops and asks "?" of
# anyone it sees near, and comes for whoever stays. The camouflage fly lies
# at the edge of its sight.
lvl.checkpoint(6500, G)
lvl.dialogue(6650, 6850, G, G + 400, ["Dialogue camouflage.png"])
lvl.add("camouflage fly", *from_archetype("CamoulageFly.archetype",
                                          **{"class Transform2D": {"mPosition": [7250, G + 330]},
                                             "class FlyComponent": {"InitialPosition": [7250, G + 330]}}))
lvl.add("bunny ledge", transform(8100, G + 275, 1200, 90, z=2), sprite("Platform.png"), collider("Floor"))
lvl.add("bunny", transform(7800, G + 410, 160, 180, z=4), anim("Rabbit walk 1st.png", 1, 6, 6, 0.5),
        collider("SheepCollisionGroup", ghost=True, scale=(0.7, 0.8)), comp("class BunnyStateMachine"))
for i, x in enumerate((7800, 8400)):
    lvl.add("bunny node %d" % (i + 1), transform(x, G + 410, 40, 40),
            comp("class BunnyNode", index=i + 1, bunnyCogPath=Ref("bunny"), jumpDuration=2.5, heightModifier=0.4))

# The sloth's hollow, shown whole from its edge until Quib is past the sloth.
lvl.checkpoint(9500, G)
lvl.add("hollow zoom", transform(9750, G + 300, 200, 600), collider(ZONE, ghost=True),
        comp("class CamZoom", end_pos=[10900, 1500], timerZoomOut=1.0, timerZoomIn=1.0, stand=True,
             XtoGoBack=12000, forTheScale=3800, greaterAxis=True))
# Its lamp goes out for good: the lever sets it off, however often it is hit.
switch("hollow lever", 10100, G + 330, ["lamp 3"], [OFF])
shelf(10100, G + 330)
lamp("lamp 3", 10500)
# The sloth dozes on its branch over the path; half awake, its cone sweeps
# the ground past it. Its "Z", cone and "!" are named, so it places these.
# The branch of its picture runs on to the right as a plank behind it.
lvl.add("branch", transform(11250, G + 265, 600, 40, z=2), sprite("Platform wood.png"))
lvl.add("Z", *from_archetype("SlothZ.archetype"))
lvl.add("detector", *from_archetype("SlothDetector.archetype"))
lvl.add("slothExclamation", *from_archetype("SlothExclamation.archetype"))
lvl.add("sloth", *from_archetype("Sloth.archetype", **{"class Transform2D": {"mPosition": [11000, G + 340]},
                                                     "class SlothStateMachine": {"a": Ref("slothExclamation"),
                                                                                 "b": Ref("detector"),
                                                                                 "c": Ref("Z")}}))
lvl.fly(10750, G + 500)

# The board counts the flies caught, in dark letters on its pale face (the
# text starts at its transform and runs right, 28 units a letter at scale 4).
lvl.add("counter board", transform(12100, G + 240, 820, 480, z=2), sprite("Summary board.png"))
lvl.add("CollectibleCounter", transform(12100 - 364, G + 222, 4, 4, z=3),
        comp("class Graphics::FontRenderer", text="Flies", originalColor=[0.3, 0.18, 0.08, 1.0]))
lvl.fly(12350, G + 330)
lvl.exit(12700, G, "Forest.level")

lvl.save(os.path.join(sys.argv[1], "Grove.level"))
