/*
 * Redirects the player's state machine to its damage state by writing its previous and next state.
 */
#include "Game/LevelObjects/HazardHit.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Game/Player/States/DamageState.h"
#include "Game/Player/States/HitGrace.h"
#include "Game/StateMachine/StateMachine.h"

void HitPlayer(Collider* playerCollider, GameObject* hazard, bool lethal)
{
    GameObject* player = playerCollider ? playerCollider->mOwner : nullptr;
    auto* machine = player ? player->GetComponent<StateMachine>() : nullptr;
    auto* damage = machine ? machine->GetState<PlayerSM::Damage_State>() : nullptr;
    // Leaving before the first write keeps the machine untouched when any link is missing; a
    // lethal hit skips the grace check.
    if (!damage || (!lethal && HitGrace::Shields(player, hazard)))
        return;
    machine->mPreviousState = machine->mCurrentState;
    machine->mNextState = damage;
    damage->mDamageSource = hazard;
    if (lethal)
        damage->mHitsLeft = 0;
}
