// PlayerSM::Damage_State: the player being hurt or killed by a hazard.
//
// How a hazard sends the player here: take the first StateMachine of the
// object named "player", ChangeState<PlayerSM::Damage_State>(), then on
// GetState<PlayerSM::Damage_State>() either set mDamageSource to the hazard
// (a hurt: knock-back away from it, blinking, "damage.wav", Idle again on
// the first floor or pipe contact or after mDamageTime) or set mHitsLeft to 0
// (a kill: the player freezes and vanishes, a corpse pops up with the death
// music and RespawnPlayer runs after mDamageTime). With no source set, or no
// hits left, any entry is a death; one hurt per life, so the second hurt kills.
// A hurt starts the player's HitGrace against its source, and its knock-back
// (600 across, 1000 up) lands the player a vent's width clear of the steam.
//
// Usage: machine->ChangeState<PlayerSM::Damage_State>();
//        machine->GetState<PlayerSM::Damage_State>()->mHitsLeft = 0;
#pragma once

#include "Engine/Objects/WeakRef.h"
#include "Game/Player/States/PlayerState.h"

#include <cstdint>

class GameObject;
class SoundVoice;

namespace PlayerSM
{
class Damage_State : public PlayerState
{
public:
    void Init() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    SoundVoice* mSound = nullptr;
    WeakRef<GameObject> mDamageSource;
    int32_t mHitsLeft = 1;
    float mKnockbackX = 3.0f;
    float mKnockbackY = 5.0f;
    float mCorpseFactor = 7.0f;
    bool mApplied = false;
    float mKnockbackUnit = 200.0f;
    float mDamageTime = 3.0f;
    float mDamageTimer = 0.0f;

protected:
    void OnStarted(OnCollisionStarted* event) override;

private:
    void Die();
    void Hurt(GameObject* source);
};
}
