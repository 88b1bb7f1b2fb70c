#include "Game/Player/States/DamageState.h"

#include "Engine/Audio/SoundVoice.h"
#include "Engine/Core/FrameRateController.h"
#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/Head/HeadComponent.h"
#include "Game/Player/Respawn/RespawnPlayer.h"
#include "Game/Player/Respawn/SpawnDeadBody.h"
#include "Game/Player/States/HitGrace.h"
#include "Game/Player/States/PlayerAudio.h"
#include "Game/Player/States/PlayerGroundStates.h"
#include "Game/Player/States/PlayerStateMachine.h"
#include "Game/UI/AlphaBlink.h"

namespace PlayerSM
{
namespace
{
HeadComponent* HeadOf(GameObject* player) { return player ? player->GetComponent<HeadComponent>() : nullptr; }

const char* const kCorpseNames[] = {"DeadPlayer", "DeadPlayer.archetype", "DeadPlayerGloves",
                                    "DeadPlayerGloves.archetype"};
}

void Damage_State::Init()
{
    InitPlayerState("Damage_State", {200.0f, 180.0f});
    RegisterCollisionHandlers();
    PreloadPlayerSound("damage.wav");
    PreloadPlayerSound("MUSICA MUERTE.wav");
}

void Damage_State::OnEnter()
{
    PlayerStateMachine* machine = Machine();
    if (machine->mReferenceSize == Vec2{0.0f, 0.0f})
        machine->mReferenceSize = mSize;
    GameObject* player = Player();
    if (player)
        machine->mCollider = player->GetComponent<Collider>();
    if (Graphics::AnimComp* anim = Anim())
        anim->mPlaying = true;
    machine->ApplySize(*this, 200.0f, 180.0f, true);

    if (mHitsLeft == 0)
    {
        machine->SetGravity(false);
        machine->StopBody();
    }
    else if (player)
    {
        auto* blink = player->GetComponent<AlphaBlink>();
        if (!blink)
            blink = player->AddComponent<AlphaBlink>();
        blink->mActive = true;
        if (HeadComponent* head = HeadOf(player))
            head->mMirrorPlayerAlpha = true;
    }
    mDamageTimer = 0.0f;
    mApplied = false;
}

void Damage_State::Die()
{
    GameObject* player = Player();
    if (Graphics::AnimComp* anim = Anim())
        anim->mColor.w = 0.0f;
    if (HeadComponent* head = HeadOf(player))
        head->mHideAll = true;
    for (const char* name : kCorpseNames)
        if (GameObject* corpse = FindObjectByName(name))
        {
            corpse->Kill();
            break;
        }
    // A grace still running from an earlier hurt would blink the hidden body.
    if (auto* grace = player ? player->GetComponent<HitGrace>() : nullptr)
        grace->End();
    SpawnDeadBody(mKnockbackUnit * mCorpseFactor, player);
    mSound = PlayOnce("MUSICA MUERTE.wav");
}

void Damage_State::Hurt(GameObject* source)
{
    GameObject* player = Player();
    RigidBody* body = Body();
    if (body && source->mTransform && player && player->mTransform)
    {
        const float push = mKnockbackUnit * mKnockbackX;
        body->mVelocity.x += source->mTransform->mPosition.x <= player->mTransform->mPosition.x ? push : -push;
        body->mVelocity.y += mKnockbackUnit * mKnockbackY;
    }
    if (HeadComponent* head = HeadOf(player))
        head->mHideThrowHead = true;
    --mHitsLeft;
    if (HitGrace* grace = HitGrace::On(player))
        grace->Begin(source);
    mSound = PlayOnce("damage.wav");
}

void Damage_State::OnUpdate()
{
    if (!mApplied)
    {
        if (RigidBody* body = Body())
            body->mVelocity = {0.0f, 0.0f};
        GameObject* source = mDamageSource.Get();
        if (!source || mHitsLeft <= 0)
            Die();
        else
            Hurt(source);
        if (mSound)
            mSound->mVolume = kPlayerVoiceVolume;
        mApplied = true;
    }

    if (mDamageTimer >= mDamageTime)
    {
        if (mHitsLeft <= 0)
        {
            mHitsLeft = 1;
            RespawnPlayer();
        }
        else
        {
            Machine()->ChangeState<Idle_State>();
            mDamageTimer = 0.0f;
        }
    }
    else
    {
        mDamageTimer += static_cast<float>(FRC::FrameRateController::Instance().mDt);
    }
}

void Damage_State::OnExit()
{
    GameObject* player = Player();
    if (HeadComponent* head = HeadOf(player))
    {
        head->mHideAll = false;
        head->mHideThrowHead = false;
        head->mMirrorPlayerAlpha = false;
    }
    Machine()->SetGravity(true);
    if (auto* blink = player ? player->GetComponent<AlphaBlink>() : nullptr)
        blink->mActive = false;
}

void Damage_State::OnStarted(OnCollisionStarted* event)
{
    if (PlayerStateMachine::IsGroundContact(event))
        Machine()->ChangeState<Idle_State>();
}
}
