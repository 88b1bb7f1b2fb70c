#include "Game/Player/Respawn/RespawnPlayer.h"

#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Messaging/Events.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/LevelObjects/Collectibles.h"
#include "Game/Player/Head/CamouflageActive.h"
#include "Game/Player/Head/CamouflageComponent.h"
#include "Game/Player/PlayerContext.h"
#include "Game/Player/Respawn/Checkpoint.h"
#include "Game/Player/States/HitGrace.h"
#include "Game/Player/States/PlayerGroundStates.h"
#include "Game/Player/States/PlayerStateMachine.h"

#include <cstdlib>

void RespawnPlayer()
{
    GameObject* player = PlayerContext::Instance().Player();
    PlayerStateMachine* machine = player ? player->GetComponent<PlayerStateMachine>() : nullptr;
    if (machine)
        machine->mInputLocked = false;

    const int rollback = std::abs(gCollectedCount - gCheckpointCollectedCount);
    gCollectedCount -= rollback;
    gGameCollectedCount -= rollback;

    if (machine)
        machine->ChangeState<PlayerSM::Idle_State>();
    if (auto* grace = player ? player->GetComponent<HitGrace>() : nullptr)
        grace->End();
    if (RigidBody* body = player ? player->GetComponent<RigidBody>() : nullptr)
    {
        body->mVelocity = {0.0f, 0.0f};
        body->mAcceleration = {0.0f, 0.0f};
        body->mAffectedByGravity = true;
    }
    if (CamouflageActive)
    {
        CamouflageActive = false;
        if (auto* camouflage = player ? player->GetComponent<CamouflageComponent>() : nullptr)
            camouflage->mActive = false;
    }
    if (player && player->mTransform)
        player->mTransform->mPosition = PlayerStateMachine::LastCheckpointPosition;

    OnPlayerRespawn respawn;
    EventDispatcher::Instance().Broadcast(&respawn);
}
