"""The levelcheck fixtures for objects a lever, a spawner or the pause menu
turns on: never-seen.level has one of each way such an object stays unseen
(a hidden renderable, a door whose alpha nothing raises, a pause shade at
alpha 0); seen.level has the same objects done right, plus a trap door that
starts transparent (it shows itself when on) and a spawner of drops.

Usage: python3 tools/levels/fixture_switched_on.py tests/Fixtures/LevelCheck
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from quiblevel import TOGGLE, Level, Ref, collider, comp, sprite, transform  # noqa: E402


def level(point_visible, door_alpha, shade_alpha, extra=None):
    lvl = Level()
    lvl.add("ground", transform(0, -100, 4000, 200), sprite("Ground.png"), collider("Floor"))
    lvl.add("point", transform(-400, 600, 110, 110, z=3), sprite("Propulsion point.png", visible=point_visible),
            collider("DisablePropulsion", ghost=True),
            comp("class PropulsionActiv", original_activate=False, m_textname="Propulsion point.png"))
    lvl.add("door", transform(400, 200, 120, 400, z=3), sprite("Door on.png", color=(1, 1, 1, door_alpha)),
            collider("WallCollisionGroup"),
            comp("class Door", original_activate=False, m_textname="Door on.png", m_textname_off="Door off.png"))
    targets = ["point", "door"] + (extra(lvl) if extra else [])
    lvl.add("lever", transform(0, 60, 80, 120, z=3), sprite("Palanca off.png"), collider("activable", ghost=True),
            comp("class Activable", m_activableCogPaths=[Ref(t) for t in targets],
                 m_activableObjectActions=[TOGGLE for _ in targets]))
    lvl.add("shade", transform(0, 0, 2560, 1440, z=1900), sprite("Default.png", layer=0, color=(0, 0, 0, shade_alpha)),
            mode=3)
    lvl.add("pause", transform(0, 0, 1, 1), comp("class PauseComponent", m_PauseCogPaths=[Ref("shade")], m_offsets=[[0, 0]]))
    return lvl


def done_right(lvl):
    lvl.add("trap door", transform(-1000, 0, 400, 60, z=3), sprite("Trap door.png", color=(1, 1, 1, 0)),
            collider("Floor"), comp("class TrapDoor", original_activate=False, m_textname="Trap door.png"))
    lvl.add("drops", transform(1000, 900, 40, 56),
            comp("class Spawner", TimeToSpawn=2.5, ObjectToSpawnName="Drop.archetype", Enabled=True))
    return ["trap door"]


out = sys.argv[1]
level(False, 0, 0).save(os.path.join(out, "never-seen.level"))
level(True, 1, 0.55, done_right).save(os.path.join(out, "seen.level"))
