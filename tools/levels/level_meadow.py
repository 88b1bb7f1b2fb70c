"""Meadow.level: the second play level. It takes the tutorial's moves further
and brings in one new idea per stretch, with a checkpoint before each hard one
(the pond, the cliff, the sheep meadow, the bridge):

  start -> propulsion point over a fish pond (drops falling into it) ->
  pipe: the tongue goes in, comes out on the plateau and flips the lever that
  lights a propulsion point up the cliff -> steam vent a lever shuts off ->
  camera zoom over the sheep meadow -> climb and cross the meadow on a ceiling
  high over a sheep -> walk under a sheep on a bridge -> a lever opens the
  trap door down to the exit to Grove.level.

The ground top is y 800 (the player's centre stands at 890); the plateau past
the cliff is at y 1250. A propulsion pull keeps its speed after the point, so
an overhang past each point stops the flight. Five flies, each a little off
the way.

Usage: python3 tools/levels/level_meadow.py Data/Levels
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from quiblevel import TOGGLE, ZONE, Ref, anim, collider, comp, play_level, sprite, texture_size, transform  # noqa: E402

G = 800           # ground top
POND = 400        # pond floor top
UP = 1250         # plateau top
CEILING = 2100    # underside of the ceiling over the sheep meadow
W, H = 14200, 3000

lvl = play_level(W, H, "MUSIC LEVEL1.wav", start=(1450, G + 90), gloves=True, backdrop="meadow")
lvl.wall(0, 300, G, H, climbable=False)


def sheep(name, x, y, span):
    """A sheep patrolling span either side of x, its feet at y."""
    lvl.add(name, transform(x, y + 80, 200, 160, z=5),
            anim("Sheep Idle.png", 1, 5, 5, 0.6),
            collider("SheepCollisionGroup", scale=(0.8, 0.8)),
            comp("class SheepStateMachine", mInitGen=[x, y + 80], mInitialPos=[x, y + 80], mMaxMovingRange=span))


def lever(name, x, y, targets):
    """A lever on the ground at y; the tongue or a fake tongue flips it."""
    w, h = texture_size("Palanca off.png")
    lvl.add(name, transform(x, y + h / 2, w, h, z=3), sprite("Palanca off.png"),
            collider("activable", ghost=True),
            comp("class Activable", m_activableCogPaths=[Ref(t) for t in targets],
                 m_activableObjectActions=[TOGGLE for _ in targets]))


# Warm-up: a fly on the way and one on a platform above it.
lvl.ground(0, 3500, top=G)
lvl.fly(2100, G + 330)
lvl.platform(2700, G + 220)
lvl.fly(2700, G + 680)

# Propulsion: a point over the pond pulls the player across. A fall lands in
# the pond, left by a step back up.
# Clear of the platform: from its end a walk would seem to go on over the
# sign (the walking body is wider than it looks).
lvl.checkpoint(3150, G)
lvl.dialogue(3050, 3250, G, G + 400, ["Dialogue propel.png"])
lvl.ground(3500, 4500, top=POND)
lvl._tiles("water", "Water.png", 3500, 4500, POND, POND + 256, z=4)
# The water's surface: the drops splash on it (their archetype ends them on
# this zone's group).
lvl.add("pond surface", transform(4000, POND + 236, 1000, 40), collider("TriggerOnCollision", ghost=True))
lvl.platform(3650, 600, texture="Platform small.png")
# Its catch area is wider than the ring, so a shot from anywhere on the bank past
# the page takes it.
lvl.add("propulsion point", transform(3900, 1130, 110, 110, z=3), sprite("Propulsion point.png"),
        collider("PropulsionObj", ghost=True, scale=(1.6, 1.6)), comp("class PropulsionObject"))
# A leg of a fish moves it by about sin(Speed x Max) / Speed^2; past a
# quarter turn (Speed x Max > pi / 2) the leg swings back beyond its start.
# Each fish keeps within a quarter turn, in the water clear of the step.
for index, (x, y, reach_x, reach_y, speed) in enumerate([(3850, 470, 19, 3, 0.08), (4150, 570, 15, 3, 0.1)]):
    lvl.add("fish %d" % (index + 1), transform(x, y, 120, 70, z=3), sprite("Fish.png"),
            comp("class FishMovement", InitialPosition=[x, y], MaxMovementX=reach_x, MaxMovementY=reach_y,
                 Speed=speed))
lvl.add("drops", transform(4250, 1900, 40, 56), comp("class Spawner", TimeToSpawn=2.5,
                                                     ObjectToSpawnName="Drop.archetype", Enabled=True))
lvl.fly(4380, 900)
lvl.ground(4500, 6000, top=G)
# The pull keeps its speed: an overhang past the pond stops the flight.
lvl.wall(4900, 5028, G + 200, H, climbable=False)

# The pipe: the tongue goes into its mouth under the cliff's lip and comes
# out on the plateau, next to the lever that lights the propulsion point.
lvl.checkpoint(5150, G)
lvl.dialogue(5250, 5450, G, G + 400, ["Dialogue pipe.png"])
lvl.ground(6000, 13000, top=UP)
lvl.add("pipe exit", transform(6150, UP + 70, 160, 140, z=3), sprite("Pipe exit.png"))
# The corner's picture fills the top left 147 x 147 of its 200 x 200 texture.
# Turned upside down, it stands against the cliff face (x 6000) on the ground,
# the mouth turned to the player; its collider covers the picture alone, clear
# of the pull up the cliff face.
lvl.add("pipe", transform(6000 - 47, G + 100, 200, -200, z=3), sprite("Pipe corner.png"),
        collider("PipeCollisionGroup", offset=(-26.5, -26.5), scale=(0.735, 0.735)),
        comp("class Pipe", exitCogPath=Ref("pipe exit")))
# Visible: the switch shows it by its alpha, which it keeps at 0 until then.
lvl.add("cliff point", transform(5850, 1380, 110, 110, z=3), sprite("Propulsion point.png"),
        collider("DisablePropulsion", ghost=True),
        comp("class PropulsionActiv", original_activate=False, m_textname="Propulsion point.png"))
lvl.wall(6200, 6328, UP + 200, H, climbable=False)
lever("cliff lever", 6400, UP, ["cliff point"])

# Steam: a vent across the plateau, shut off by the lever before it.
# The vent is scenery; its machine has no states (a bare one does nothing).
lvl.add("vent", transform(7100, UP + 30, 180, 60, z=3), sprite("Steam vent.png"), comp("class StateMachine"))
lvl.add("steam", transform(7100, UP + 180, 160, 360, z=4), anim("Smoke Ani.png", 1, 9, 9, 0.9),
        collider("hazard"), comp("class Steam", original_activate=True))
lever("steam lever", 6750, UP, ["steam"])
lvl.platform(7600, UP + 220)
lvl.fly(7600, UP + 650)

# The sheep meadow, shown whole once the player steps out of the zone; the
# way over it is two steps and a ceiling too high for the sheep to see.
lvl.add("meadow zoom", transform(7950, UP + 300, 200, 600), collider(ZONE, ghost=True),
        comp("class CamZoom", end_pos=[9600, 1700], timerZoomOut=1.0, timerZoomIn=1.0, timerStand=2.0,
             forTheScale=4800, greaterAxis=True))
# Midway between the two platforms, clear of both ends.
lvl.checkpoint(8025, UP)
lvl.platform(8450, UP + 220)
lvl.platform(8750, UP + 440, texture="Platform small.png")
lvl.ceiling(8650, 10800, CEILING, CEILING + 96)
sheep("meadow sheep", 9600, UP, 500)

# A second sheep on a bridge; the way passes under it, where it cannot see.
lvl.checkpoint(11000, UP)
for x in (11350, 11650, 11950, 12250):
    lvl.platform(x, 1700, texture="Platform wood.png")
sheep("bridge sheep", 11800, 1700, 400)

# The trap door: a lever opens it, and the player drops to the exit below.
lvl.add("trap door", transform(13200, UP - 30, 400, 60, z=3), sprite("Trap door.png"), collider("Floor"),
        comp("class TrapDoor", original_activate=True, m_textname="Trap door.png"))
lever("trap door lever", 12800, UP, ["trap door"])
lvl.wall(13400, W, -200, H, climbable=False)
lvl.ground(13000, 13400, top=G)
lvl.fly(12600, UP + 480)
lvl.exit(13200, G, "Grove.level", size=(200, 250))

lvl.save(os.path.join(sys.argv[1], "Meadow.level"))
