/*
 * Takes the stored fly out of the player's state machine and readies it for flight.
 */
#include "Game/Player/Head/LaunchCamouflageFly.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/Head/HeadComponent.h"
#include "Game/Player/States/PlayerStateMachine.h"

GameObject* LaunchCamouflageFly(GameObject* player)
{
    PlayerStateMachine* machine = player ? player->GetComponent<PlayerStateMachine>() : nullptr;
    GameObject* fly = machine ? machine->mCamouflageFly.Get() : nullptr;
    if (!fly)
        return nullptr;
    // Emptied before the launch, so a second call returns null until another fly is stored.
    machine->mCamouflageFly.Reset();
    fly->mMode = 0;
    if (fly->mTransform)
    {
        const auto* head = player->GetComponent<HeadComponent>();
        const Vec2 headPoint = head ? head->mHeadPoint : Vec2{};
        // A head point of (100, 90) puts the fly at (130, 120).
        fly->mTransform->mPosition = headPoint + Vec2{30.0f, 30.0f};
        fly->mTransform->mScale = {80.0f, 60.0f};
    }
    return fly;
}
