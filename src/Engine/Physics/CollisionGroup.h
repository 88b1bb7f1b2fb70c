// CollisionGroup and its registry: the named groups colliders belong to, and
// the relation table that says whether two groups collide, only overlap or
// ignore each other.
//
// Names are case-insensitive (lower-cased byte-wise on registration and
// lookup). Each registration takes the next bit of a counter that starts at 1
// and doubles, so groups registered in a fixed order keep their bits from one
// level to the next. The registry is emptied when a level is freed; the
// relation table is keyed by the OR of two bits, outlives the registry and is
// rewritten by every level set-up (LevelHooks.h). A key missing from the
// table collides.
//
// Code compares groups by CollisionGroupId, never by name: names are read
// from files and resolved once (NamedCollisionGroup.h for names in code).
//
// Usage: CollisionGroup floor = GetCollisionGroup("Floor");
//        SetRelation(GetCollisionGroup("Player"), GetCollisionGroup("hazard"), CollisionRelation::Overlap);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a group is compared by: its bit, unique within the registry. No group
// has kNoCollisionGroup, the id of a name that is not registered.
struct CollisionGroupId
{
    uint32_t mBit = 0;
    constexpr bool operator==(const CollisionGroupId&) const = default;
};
inline constexpr CollisionGroupId kNoCollisionGroup{};

struct CollisionGroup
{
    uint32_t mBit = 1;
    std::string mName = "default";
    CollisionGroupId Id() const { return {mBit}; }
};

enum class CollisionRelation
{
    Collide,
    Overlap,
    Ignore,
};

inline constexpr const char* kCollisionErrorCaption = "Glitch in the gantry";

// A name already registered shows a box and gives the "default" group.
CollisionGroup RegisterCollisionGroup(const std::string& name);
// An unknown name shows a box and gives the "default" group.
CollisionGroup GetCollisionGroup(const std::string& name);
bool IsCollisionGroupRegistered(const std::string& name);
// The id of a registered name, else kNoCollisionGroup; never shows a box.
CollisionGroupId FindCollisionGroup(const std::string& name);
// Changes whenever the registry does (a registration, a clear), so ids looked up before can be looked up again.
uint32_t CollisionGroupGeneration();
// In name order.
std::vector<CollisionGroup> RegisteredCollisionGroups();
void ClearCollisionGroups();

void SetRelation(const CollisionGroup& a, const CollisionGroup& b, CollisionRelation relation);
CollisionRelation GetRelation(uint32_t pairKey);
inline CollisionRelation GetRelation(const CollisionGroup& a, const CollisionGroup& b)
{
    return GetRelation(a.mBit | b.mBit);
}
inline CollisionRelation GetRelation(CollisionGroupId a, CollisionGroupId b) { return GetRelation(a.mBit | b.mBit); }
