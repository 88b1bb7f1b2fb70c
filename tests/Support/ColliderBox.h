// Boxes made in code: an object with a transform (position and size), a body
// and a collider in a group, for tests and benchmarks that need a floor, a
// wall, a lever or a falling box without a level file.
//
// Usage: GameObject* box = MakeBox("box", {0, 100}, {10, 10}, false, "Floor");
//        GameObject* wall = MakeStaticBox("wall", {400, 200}, {40, 400}, "wall", false);
#pragma once

#include "Engine/Core/Vector.h"

#include <string>

class GameObject;

// A dynamic body unless isStatic.
GameObject* MakeBox(const std::string& name, Vec2 position, Vec2 size, bool isStatic,
                    const std::string& group = "default");
// A static box; its collider a ghost if asked.
GameObject* MakeStaticBox(const std::string& name, Vec2 position, Vec2 size, const std::string& group,
                          bool ghost = false);
