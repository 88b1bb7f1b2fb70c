/*
 * Each update turns is_active into the beam's alpha and ghost flag, and both contact handlers lead
 * to Burn, which kills the player through HitPlayer.
 */
#include "Game/LevelObjects/Laser.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Game/GameCollisionGroups.h"
#include "Game/LevelObjects/ContactHelpers.h"
#include "Game/LevelObjects/HazardHit.h"

void Laser::InitActiv()
{
    m_name = "Laser";
    CacheParts();
}

void Laser::UpdateActiv()
{
    if (!CachedCollider())
        return;
    SetAlpha(is_active ? 1.0f : 0.0f);
    SetGhost(!is_active);
}

void Laser::HandleCollisionStarted(OnCollisionStarted* event) { Burn(event); }
void Laser::HandleCollisionPersisted(OnCollisionPersisted* event) { Burn(event); }

void Laser::Burn(CollisionEvent* event)
{
    // An inactive laser is solid until its first update: is_active says it is off already.
    Collider* own = mCollider.Get();
    // The ghost flag follows is_active only at the next update, so a laser just switched on and
    // not yet shown is harmless too.
    if (!own || own->isGhost || !is_active)
        return;
    if (Collider* player = event ? event->ColliderIn(GameGroups::kPlayer.Id()) : nullptr)
        HitPlayer(player, mOwner, true);
}
