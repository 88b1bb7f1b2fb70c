// A static collider box in the current level, for tests that need a lever,
// a wall or a floor without a level file.
//
// Usage: GameObject* wall = MakeStaticBox("wall", {400, 200}, {40, 400}, "wall", false);
#pragma once

#include "Engine/Core/Vector.h"

#include <string>

class GameObject;

GameObject* MakeStaticBox(const std::string& name, Vec2 position, Vec2 size, const std::string& group, bool ghost);
