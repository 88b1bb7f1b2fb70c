#!/usr/bin/env python3
"""Checks that every include in src/Engine points at its own layer or one below
(docs/architecture.md draws them). Prints each include that points up and
exits 1 when there is one.

Usage: check_engine_layers.py SOURCE_DIR
"""
import pathlib
import re
import sys

# From the bottom up, with each layer's height: a file may include its own
# layer and lower ones. Graphics and audio stand side by side: neither uses
# the other. A file belongs to the first entry that names it, by its path
# without extension or by its folder.
LAYERS = [
    ("base", 0, ["Core/Application", "Core/FileReads", "Core/FrameRateController", "Core/Gamepad", "Core/Globals",
                 "Core/Log", "Core/Matrix", "Core/ScreenNotes", "Core/Singleton", "Core/Stopwatch", "Core/Vector",
                 "Core/Version", "Levels/JsonCheck", "Levels/JsonFile", "Serialization/LoadContext", "Platform/"]),
    ("objects", 1, ["Physics/Transform2D", "Objects/", "Serialization/", "Messaging/"]),
    ("input and content", 2, ["Core/Input", "Levels/ResourceManager"]),
    ("physics", 3, ["Physics/"]),
    ("graphics", 4, ["Graphics/"]),
    ("audio", 4, ["Audio/"]),
    ("levels", 5, ["Levels/"]),
    ("shell", 6, ["Core/"]),
]


def layer_of(path):
    stem = path.rsplit(".", 1)[0]
    for name, height, members in LAYERS:
        for member in members:
            if stem == member or (member.endswith("/") and stem.startswith(member)):
                return name, height
    raise SystemExit(f"{path}: in no layer; add it to {__file__}")


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    engine = pathlib.Path(sys.argv[1]) / "src" / "Engine"
    upward = []
    for source in sorted(engine.rglob("*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        own = source.relative_to(engine).as_posix()
        name, rank = layer_of(own)
        for number, line in enumerate(source.read_text().splitlines(), 1):
            match = re.match(r'\s*#\s*include\s+"Engine/([^"]+)"', line)
            if not match:
                continue
            target_name, target_rank = layer_of(match.group(1))
            if target_rank > rank or (target_rank == rank and target_name != name):
                upward.append(f"src/Engine/{own}:{number}: {name} includes {target_name}: {match.group(1)}")
    for line in upward:
        print(line)
    print(f"{len(upward)} include(s) point up")
    return 1 if upward else 0


if __name__ == "__main__":
    sys.exit(main())
