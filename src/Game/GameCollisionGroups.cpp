/*
 * Registers the game's collision groups with the engine, then sets how chosen pairs of them treat
 * each other. Both steps walk fixed tables that point at the constants in GameGroups, so the
 * function can run again at each level set-up without rebuilding them.
 */
#include "Game/GameCollisionGroups.h"

void RegisterGameCollisionGroups()
{
    using namespace GameGroups;
    // Position in this list decides a group's bit, so inserting or moving an entry shifts the
    // groups after it; a new group belongs at the end.
    static const NamedCollisionGroup* const kInOrder[] = {
        &kFloor, &kPlayer, &kCheckpoint, &kDetector, &kClimbable, &kZClimbable, &kPropulsion, &kTongue, &kSheep,
        &kSloth, &kActivable, &kHazard, &kFly, &kCamouflageFly, &kCollectible, &kPipe, &kFakeTongue, &kDrop,
        &kDisablePropulsion, &kTriggerOnCollision, &kDialogue, &kWall};
    struct PairRelation
    {
        const NamedCollisionGroup* mA;
        const NamedCollisionGroup* mB;
        CollisionRelation mRelation;
    };
    // Each pair is listed once, in one direction. Floor, climbable, drop, trigger and wall groups
    // appear in none, so they keep the default relation with every group here.
    static const PairRelation kPairs[] = {
        {&kPlayer, &kCheckpoint, CollisionRelation::Overlap},
        {&kPlayer, &kDetector, CollisionRelation::Overlap},
        {&kPlayer, &kZClimbable, CollisionRelation::Overlap},
        {&kPlayer, &kSheep, CollisionRelation::Overlap},
        {&kPlayer, &kActivable, CollisionRelation::Overlap},
        {&kPlayer, &kHazard, CollisionRelation::Overlap},
        {&kPlayer, &kCollectible, CollisionRelation::Overlap},
        {&kPlayer, &kDialogue, CollisionRelation::Overlap},
        {&kTongue, &kPipe, CollisionRelation::Overlap},
        {&kActivable, &kFakeTongue, CollisionRelation::Overlap},
        {&kCamouflageFly, &kFakeTongue, CollisionRelation::Overlap},
        {&kPlayer, &kPlayer, CollisionRelation::Ignore},
        {&kPlayer, &kPropulsion, CollisionRelation::Ignore},
        {&kPlayer, &kTongue, CollisionRelation::Ignore},
        {&kPlayer, &kFly, CollisionRelation::Ignore},
        {&kPlayer, &kCamouflageFly, CollisionRelation::Ignore},
        {&kPlayer, &kDisablePropulsion, CollisionRelation::Ignore},
        {&kCheckpoint, &kTongue, CollisionRelation::Ignore},
        {&kDetector, &kTongue, CollisionRelation::Ignore},
        {&kDetector, &kSloth, CollisionRelation::Ignore},
        {&kTongue, &kTongue, CollisionRelation::Ignore},
        {&kTongue, &kHazard, CollisionRelation::Ignore},
        {&kTongue, &kDisablePropulsion, CollisionRelation::Ignore},
        {&kTongue, &kDialogue, CollisionRelation::Ignore},
        {&kSheep, &kCollectible, CollisionRelation::Ignore},
        {&kPipe, &kFakeTongue, CollisionRelation::Ignore},
        {&kFakeTongue, &kDialogue, CollisionRelation::Ignore},
    };

    for (const NamedCollisionGroup* group : kInOrder)
        RegisterCollisionGroup(group->Name());
    // Relations come after all registrations, because a pair may name any group in the list.
    // Group() is asked for on each run, not stored in the table.
    for (const PairRelation& pair : kPairs)
        SetRelation(pair.mA->Group(), pair.mB->Group(), pair.mRelation);
}
