// Turning level and archetype files into live GameObjects.
//
// LoadObjects appends one object per entry of the file's "objects" (an array
// in index order or an object in key order), each initialised as it loads, so
// a component sees the earlier objects of the file but not the later ones.
// InstantiateArchetype makes one object from a cached archetype; the caller
// places it.
//
// The level editor works on the file's data, not on the live objects: the
// last level load keeps the root it read and, per entry of "objects", the
// object made from it. SetNextLevelContents hands the next load a root to use
// instead of reading the file (the editor rebuilds the level from its edits).
//
// Usage: GameObject* corpse = InstantiateArchetype("DeadPlayer.archetype");
#pragma once

#include "Engine/Objects/WeakRef.h"

#include <json/value.h>

#include <cstdint>
#include <string>
#include <vector>

class GameObject;

void LoadObjects(const std::string& fileName, const std::string& directory);
// Why the last LoadObjects found no level in its file (it could not be read,
// held no JSON object, or no "objects" list); "" when it found one.
const std::string& LevelLoadFailure();
void SetNextLevelContents(Json::Value root);
// What the last LoadObjects read, and the object made from each entry (null where none was).
const Json::Value& LoadedLevelRoot();
const std::vector<WeakRef<GameObject>>& LoadedLevelObjects();
// Counts loads, so a holder of the above knows when they changed.
uint64_t LevelLoadCount();
GameObject* InstantiateArchetype(const std::string& fileName);
