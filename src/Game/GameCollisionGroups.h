// The game's collision groups: the 22 gameplay groups every level has, after
// the engine's "default" and before the camera's, in a fixed order that gives
// each its bit, and the pairs of them that only overlap or ignore each other
// (every other pair collides). The level hooks register them at each level
// set-up (GameLevelHooks.h).
//
// Gameplay code names a group only through these constants and compares ids;
// the spellings are those of the level files, whose names match in any case.
//
// Usage: if (Collider* player = event->ColliderIn(GameGroups::kPlayer.Id())) ...
//        collider->SetCollisionGroup(GameGroups::kTongue.Group());
#pragma once

#include "Engine/Physics/NamedCollisionGroup.h"

namespace GameGroups
{
inline constinit NamedCollisionGroup kFloor{"Floor"};
inline constinit NamedCollisionGroup kPlayer{"Player"};
inline constinit NamedCollisionGroup kCheckpoint{"Checkpoint"};
inline constinit NamedCollisionGroup kDetector{"Detector"};
inline constinit NamedCollisionGroup kClimbable{"ClimbableObj"};
inline constinit NamedCollisionGroup kZClimbable{"ZClimbableObj"};
inline constinit NamedCollisionGroup kPropulsion{"PropulsionObj"};
inline constinit NamedCollisionGroup kTongue{"TongueCollisionGroup"};
inline constinit NamedCollisionGroup kSheep{"SheepCollisionGroup"};
inline constinit NamedCollisionGroup kSloth{"SlothCollisionGroup"};
inline constinit NamedCollisionGroup kActivable{"activable"};
inline constinit NamedCollisionGroup kHazard{"hazard"};
inline constinit NamedCollisionGroup kFly{"FlyCollisionGroup"};
inline constinit NamedCollisionGroup kCamouflageFly{"CamouflageFlyCollisionGroup"};
inline constinit NamedCollisionGroup kCollectible{"CollectibleCollisionGroup"};
inline constinit NamedCollisionGroup kPipe{"PipeCollisionGroup"};
inline constinit NamedCollisionGroup kFakeTongue{"FakeTongueCollisionGroup"};
inline constinit NamedCollisionGroup kDrop{"DropCollisionGroup"};
inline constinit NamedCollisionGroup kDisablePropulsion{"DisablePropulsion"};
inline constinit NamedCollisionGroup kTriggerOnCollision{"TriggerOnCollision"};
inline constinit NamedCollisionGroup kDialogue{"Dialogue"};
inline constinit NamedCollisionGroup kWall{"WallCollisionGroup"};
}

void RegisterGameCollisionGroups();
