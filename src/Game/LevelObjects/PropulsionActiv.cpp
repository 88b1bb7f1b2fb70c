#include "Game/LevelObjects/PropulsionActiv.h"

#include "Engine/Physics/Collider.h"
#include "Game/GameCollisionGroups.h"

namespace
{
void MoveToGroup(Collider& collider, const NamedCollisionGroup& group)
{
    // Known groups only: an unknown one would raise a box every frame.
    if (group.Id() != kNoCollisionGroup)
        collider.SetCollisionGroup(group.Group());
}
}

void PropulsionActiv::InitActiv()
{
    m_name = "PropulsionActiv";
    CacheParts();
}

void PropulsionActiv::UpdateActiv()
{
    Collider* collider = CachedCollider();
    if (!collider)
        return;
    if (is_active)
    {
        ShowTexture(m_textname);
        MoveToGroup(*collider, GameGroups::kPropulsion);
        // 255, not 1: the value the levels were tuned with.
        SetAlpha(255.0f);
        SetGhost(false);
    }
    else
    {
        SetAlpha(0.0f);
        SetGhost(true);
        MoveToGroup(*collider, GameGroups::kDisablePropulsion);
    }
}
