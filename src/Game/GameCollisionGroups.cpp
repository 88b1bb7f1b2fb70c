#include "Game/GameCollisionGroups.h"

#include "Engine/Physics/CollisionGroup.h"

void RegisterGameCollisionGroups()
{
    static const char* const kGameGroups[] = {
        "Floor", "Player", "Checkpoint", "Detector", "ClimbableObj", "ZClimbableObj", "PropulsionObj",
        "TongueCollisionGroup", "SheepCollisionGroup", "SlothCollisionGroup", "activable", "hazard",
        "FlyCollisionGroup", "CamouflageFlyCollisionGroup", "CollectibleCollisionGroup", "PipeCollisionGroup",
        "FakeTongueCollisionGroup", "DropCollisionGroup", "DisablePropulsion", "TriggerOnCollision", "Dialogue",
        "WallCollisionGroup"};
    struct PairRelation
    {
        const char* mA;
        const char* mB;
        CollisionRelation mRelation;
    };
    static const PairRelation kPairs[] = {
        {"Player", "Checkpoint", CollisionRelation::Overlap},
        {"Player", "Detector", CollisionRelation::Overlap},
        {"Player", "ZClimbableObj", CollisionRelation::Overlap},
        {"Player", "SheepCollisionGroup", CollisionRelation::Overlap},
        {"Player", "activable", CollisionRelation::Overlap},
        {"Player", "hazard", CollisionRelation::Overlap},
        {"Player", "CollectibleCollisionGroup", CollisionRelation::Overlap},
        {"Player", "Dialogue", CollisionRelation::Overlap},
        {"TongueCollisionGroup", "PipeCollisionGroup", CollisionRelation::Overlap},
        {"activable", "FakeTongueCollisionGroup", CollisionRelation::Overlap},
        {"CamouflageFlyCollisionGroup", "FakeTongueCollisionGroup", CollisionRelation::Overlap},
        {"Player", "Player", CollisionRelation::Ignore},
        {"Player", "PropulsionObj", CollisionRelation::Ignore},
        {"Player", "TongueCollisionGroup", CollisionRelation::Ignore},
        {"Player", "FlyCollisionGroup", CollisionRelation::Ignore},
        {"Player", "CamouflageFlyCollisionGroup", CollisionRelation::Ignore},
        {"Player", "DisablePropulsion", CollisionRelation::Ignore},
        {"Checkpoint", "TongueCollisionGroup", CollisionRelation::Ignore},
        {"Detector", "TongueCollisionGroup", CollisionRelation::Ignore},
        {"Detector", "SlothCollisionGroup", CollisionRelation::Ignore},
        {"TongueCollisionGroup", "TongueCollisionGroup", CollisionRelation::Ignore},
        {"TongueCollisionGroup", "hazard", CollisionRelation::Ignore},
        {"TongueCollisionGroup", "DisablePropulsion", CollisionRelation::Ignore},
        {"TongueCollisionGroup", "Dialogue", CollisionRelation::Ignore},
        {"SheepCollisionGroup", "CollectibleCollisionGroup", CollisionRelation::Ignore},
        {"PipeCollisionGroup", "FakeTongueCollisionGroup", CollisionRelation::Ignore},
        {"FakeTongueCollisionGroup", "Dialogue", CollisionRelation::Ignore},
    };

    for (const char* name : kGameGroups)
        RegisterCollisionGroup(name);
    for (const PairRelation& pair : kPairs)
        SetRelation(GetCollisionGroup(pair.mA), GetCollisionGroup(pair.mB), pair.mRelation);
}
