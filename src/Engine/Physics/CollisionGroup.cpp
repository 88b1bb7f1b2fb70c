/*
 * Keeps groups by lower-cased name and relations by pair of bits in one process-wide object, which
 * the public functions reach through Registry(). The bits handed out at registration form the
 * relation keys, so groups are registered before their relations are set. Each registration and
 * clear raises the generation, which tells holders of cached ids to look them up again.
 */
#include "Engine/Physics/CollisionGroup.h"

#include "Engine/Platform/MessageBox.h"

#include <map>
#include <utility>

namespace
{
struct GroupRegistry
{
    std::map<std::string, CollisionGroup> mGroups;
    uint32_t mNextBit = 1;
    uint32_t mGeneration = 1;
    std::map<uint32_t, CollisionRelation> mRelations;
};

GroupRegistry& Registry()
{
    // Created at first use and never deleted, so static objects destroyed at exit can still ask
    // for a group.
    static GroupRegistry* registry = new GroupRegistry();
    return *registry;
}

std::string ToLower(const std::string& name)
{
    std::string lower = name;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

void ShowGroupError(const std::string& text)
{
    ShowMessageBox(text, kCollisionErrorCaption, MessageBoxIcon::Error);
}
}

CollisionGroup RegisterCollisionGroup(const std::string& name)
{
    GroupRegistry& registry = Registry();
    const std::string lower = ToLower(name);
    // Checked before anything changes, so a duplicate uses up no bit and leaves the generation
    // alone.
    if (registry.mGroups.count(lower))
    {
        ShowGroupError("There is already a collision group of name " + name);
        return GetCollisionGroup("Default");
    }
    CollisionGroup group{registry.mNextBit, lower};
    registry.mNextBit <<= 1;
    registry.mGroups[lower] = group;
    ++registry.mGeneration;
    return group;
}

CollisionGroup GetCollisionGroup(const std::string& name)
{
    GroupRegistry& registry = Registry();
    auto found = registry.mGroups.find(ToLower(name));
    if (found != registry.mGroups.end())
        return found->second;
    ShowGroupError("Theres no collision group of name" + name + " passing default collision group.");
    // Without a registered "default" the fallback would look itself up forever.
    auto fallback = registry.mGroups.find("default");
    return fallback != registry.mGroups.end() ? fallback->second : CollisionGroup{};
}

bool IsCollisionGroupRegistered(const std::string& name) { return Registry().mGroups.count(ToLower(name)) != 0; }

CollisionGroupId FindCollisionGroup(const std::string& name)
{
    const auto& groups = Registry().mGroups;
    auto found = groups.find(ToLower(name));
    return found != groups.end() ? found->second.Id() : kNoCollisionGroup;
}

uint32_t CollisionGroupGeneration() { return Registry().mGeneration; }

std::vector<CollisionGroup> RegisteredCollisionGroups()
{
    std::vector<CollisionGroup> groups;
    for (const auto& [name, group] : Registry().mGroups)
        groups.push_back(group);
    return groups;
}

void ClearCollisionGroups()
{
    Registry().mGroups.clear();
    Registry().mNextBit = 1;
    // Counts on instead of restarting at 1, so an id cached before the clear cannot pass as
    // current.
    ++Registry().mGeneration;
}

void SetRelation(const CollisionGroup& a, const CollisionGroup& b, CollisionRelation relation)
{
    // With one bit per group the OR is the same in either order and distinct for each pair: 2 and
    // 4 give 6, 4 with itself gives 4.
    Registry().mRelations[a.mBit | b.mBit] = relation;
}

CollisionRelation GetRelation(uint32_t pairKey)
{
    const auto& relations = Registry().mRelations;
    auto found = relations.find(pairKey);
    return found != relations.end() ? found->second : CollisionRelation::Collide;
}
