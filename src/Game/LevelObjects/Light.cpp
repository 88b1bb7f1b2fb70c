/*
 * Shows is_active as the lit or unlit texture and as the ghost flag on each update, and sends an
 * uncamouflaged player who starts touching the lit lamp back to the last checkpoint.
 */
#include "Game/LevelObjects/Light.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/GameCollisionGroups.h"
#include "Game/LevelObjects/ContactHelpers.h"
#include "Game/Player/Head/CamouflageActive.h"
#include "Game/Player/PlayerContext.h"
#include "Game/Player/States/PlayerStateMachine.h"

void Light::InitActiv()
{
    m_name = "Light";
    CacheParts();
}

void Light::UpdateActiv()
{
    if (!CachedCollider())
        return;
    ShowTexture(is_active ? "Lampara tutorial.png" : "Lampara tutorialapagada.png");
    SetGhost(!is_active);
}

void Light::HandleCollisionStarted(OnCollisionStarted* event)
{
    // An unlit lamp is solid until its first update: is_active says it is off already.
    Collider* own = mCollider.Get();
    const bool touchesPlayer = event && event->IsGroup(GameGroups::kPlayer.Id());
    // A lamp just lit stays a ghost until its next update and does nothing before that. Camouflage
    // is tested only when contact starts.
    if (!touchesPlayer || !is_active || (own && own->isGhost) || CamouflageActive)
        return;
    // The event only tells that the player was touched; the object to move comes from
    // PlayerContext.
    GameObject* player = PlayerContext::Instance().Player();
    if (player && player->mTransform)
        player->mTransform->mPosition = PlayerStateMachine::LastCheckpointPosition;
}
