/*
 * Compares group names with A to Z lowered on both sides; other characters must match exactly.
 */
#include "Game/Player/InGroup.h"

#include "Engine/Physics/Collider.h"

namespace
{
std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}
}

bool InGroup(const Collider* collider, const std::string& groupName)
{
    return collider && Lower(collider->mGroup.mName) == Lower(groupName);
}
