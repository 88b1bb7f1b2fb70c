// Spawner: makes an object from the archetype ObjectToSpawnName at its own
// object's position each time more than TimeToSpawn seconds have passed
// since the last spawn, while Enabled. Disabling it resets the count. A
// missing or empty archetype spawns nothing, and the log says so once.
//
// Spawned objects may carry spawners of their own, so a hostile archetype
// that makes itself would double the objects every other frame. While
// kSpawnedObjectLimit objects made by spawners are alive, spawners make no
// more; the first to meet the limit says so in the log, naming the archetype
// file, and no spawner says it again in that level.
//
// Usage (level file): { "Type": "class Spawner", "data": { "TimeToSpawn": 2.0, "ObjectToSpawnName": "Drop.archetype", "Enabled": true } }
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Serialization/PropertyList.h"

#include <cstddef>
#include <string>

// Spawned copies often overlap, and the contacts grow with the square of
// their number: at this many a frame stays near 10 ms, at 2,500 it took 70.
inline constexpr size_t kSpawnedObjectLimit = 1000;

class Spawner : public Component
{
public:
    Spawner() { m_name = "Spawner"; }
    PROPERTY_LIST("TimeToSpawn, ObjectToSpawnName, Enabled", TimeToSpawn, ObjectToSpawnName, Enabled)

    void Update() override;
    // Returns the new object, or null when the archetype is empty.
    GameObject* Spawn();

    float TimeToSpawn = 0.0f;
    std::string ObjectToSpawnName;
    bool Enabled = true;
    float mSpawnTimer = 0.0f;
    bool mReportedEmpty = false;
};

// Live objects made by spawners (killed ones count until they are destroyed).
size_t LiveSpawnedObjectCount();
