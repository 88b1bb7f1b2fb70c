"""Makes the level editor test's platforms level and the file its scripted
edits must save (tests/Editor/EditModeGLTest.cpp): platform A dragged by
(34, 6) onto the grid and hidden, B duplicated, then B itself deleted.

Usage: python3 tests/Fixtures/Editor/make_fixtures.py
"""
import copy
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "levels"))
from quiblevel import Level, transform, sprite, canonical  # noqa: E402


def save(root, name):
    with open(os.path.join(HERE, name), "w") as f:
        json.dump(canonical(root), f, indent=1)
        f.write("\n")


lvl = Level(first_id=100)
lvl.add("platformA", transform(600, 0, 400, 100), sprite("gl_white.png"))
lvl.add("platformB", transform(1000, 300, 200, 50), sprite("gl_red.png"))
root = lvl.to_json()
save(root, "platforms.level")

edited = copy.deepcopy(root)
a, b = edited["objects"]
a["components"][0]["data"]["mPosition"] = [630, 10]
a["components"][1]["data"]["mIsVisible"] = False
copy_of_b = copy.deepcopy(b)
next_id = 1 + max([o["ID"] for o in root["objects"]] + [c["ID"] for o in root["objects"] for c in o["components"]])
copy_of_b["ID"] = next_id
for i, component in enumerate(copy_of_b["components"]):
    component["ID"] = next_id + 1 + i
copy_of_b["components"][0]["data"]["mPosition"] = [1020, 280]
edited["objects"] = [a, copy_of_b]
save(edited, "platforms-edited.level")
