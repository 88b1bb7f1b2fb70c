"""The course of the playthrough tests: the play-level scaffold on flat
ground with a laser behind the start, one fly above the way, a checkpoint
and an exit.

Usage: python3 tools/levels/course_playthrough.py tests/Fixtures/Levels
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from quiblevel import collider, comp, play_level, sprite, transform  # noqa: E402

lvl = play_level(6000, 2000, "MUSIC LEVEL1.wav", start=(1500, 390))
lvl.ground(0, 6000, top=300)
lvl.wall(0, 200, 300, 2000, climbable=False)
lvl.wall(5800, 6000, 300, 2000, climbable=False)
lvl.add("laser", transform(1100, 500, 40, 400), sprite("Laser.png"), collider("hazard"),
        comp("class Laser", original_activate=True, is_active=True))
lvl.fly(1850, 650)
lvl.checkpoint(2800, 300)
lvl.exit(4000, 300, "Meadow.level")
lvl.save(os.path.join(sys.argv[1], "playthrough-course.level"))
