// BunnyNode: a marker of a bunny's route. It names its bunny (bunnyCogPath),
// its place in the route (index, ascending) and the shape of the hop that
// starts here. Once its bunny exists it hands itself over (AddNode) and is
// then only read by the bunny, which drops it when it dies.
//
// gBunnyNodeCount counts the live nodes; a node made without an "index" takes
// the count after its own arrival, so unnumbered nodes run 1, 2, 3, ...
//
// Usage: in a level, { "Type": "class BunnyNode", "data": { "index": 2, "bunnyCogPath": 40 } }
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/ObjectRef.h"
#include "Engine/Serialization/PropertyList.h"

#include <cstdint>

extern int32_t gBunnyNodeCount;

class BunnyNode : public Component
{
public:
    BunnyNode();
    ~BunnyNode() override;
    BunnyNode(const BunnyNode&) = delete;
    BunnyNode& operator=(const BunnyNode&) = delete;
    PROPERTY_LIST("index, bunnyCogPath, jumpDuration, heightModifier", index, bunnyCogPath, jumpDuration,
                  heightModifier)

    void Initialize() override;
    void Update() override;

    ObjectRef bunnyCogPath{UINT64_MAX};
    bool mRegistered = false;
    int32_t index = 0;
    float jumpDuration = 2.0f;
    float heightModifier = 1.0f;
};
