// Turning level and archetype files into live GameObjects.
//
// LoadObjects appends one object per entry of the file's "objects" (an array
// in index order or an object in key order), each initialised as it loads, so
// a component sees the earlier objects of the file but not the later ones.
// InstantiateArchetype makes one object from a cached archetype; the caller
// places it.
//
// Usage: GameObject* corpse = InstantiateArchetype("DeadPlayer.archetype");
#pragma once

#include <string>

class GameObject;

void LoadObjects(const std::string& fileName, const std::string& directory);
// Why the last LoadObjects found no level in its file (it could not be read,
// held no JSON object, or no "objects" list); "" when it found one.
const std::string& LevelLoadFailure();
GameObject* InstantiateArchetype(const std::string& fileName);
