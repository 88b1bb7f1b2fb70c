/*
 * Gives enemies shared ways to act on the player and on their own sprites. A contact is reduced to
 * the player's collider by its group, and both kinds of hit go through one helper that puts the
 * player's machine into its damage state and hands that state back for the caller to fill in. A
 * bubble is set up once; after that LoopBubble has to be called on every update, with a timer that
 * the caller keeps.
 */
#include "Game/Enemies/EnemyPattern.h"

#include "Engine/Core/FrameRateController.h"
#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/GameCollisionGroups.h"
#include "Game/Player/Head/CamouflageActive.h"
#include "Game/Player/Head/CamouflageComponent.h"
#include "Game/Player/Respawn/RespawnPlayer.h"
#include "Game/Player/States/DamageState.h"
#include "Game/Player/States/HitGrace.h"
#include "Game/StateMachine/StateMachine.h"

#include <cmath>

namespace Enemies
{
float FrameDt() { return static_cast<float>(FRC::FrameRateController::Instance().mDt); }

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

Collider* PlayerCollider(const CollisionEvent* event)
{
    if (!event)
        return nullptr;
    return event->ColliderIn(GameGroups::kPlayer.IdOrDefault());
}

bool IsPlayerContact(const CollisionEvent* event) { return PlayerCollider(event) != nullptr; }

bool PlayerCamouflaged() { return CamouflageActive; }

CamouflageComponent* FindCamouflage(const GameObject* player)
{
    return player ? player->GetComponent<CamouflageComponent>() : nullptr;
}

namespace
{
// Gives null when the player or its machine is missing, so callers test the result before writing
// to it.
PlayerSM::Damage_State* RequestDamage(GameObject* player)
{
    StateMachine* machine = player ? player->GetComponent<StateMachine>() : nullptr;
    if (!machine)
        return nullptr;
    machine->ChangeState<PlayerSM::Damage_State>();
    return machine->GetState<PlayerSM::Damage_State>();
}
}

void KillPlayer(GameObject* player, bool stopBody)
{
    if (!player)
        return;
    if (RigidBody* body = player->GetComponent<RigidBody>(); body && stopBody)
        body->mVelocity = {0.0f, 0.0f};
    if (PlayerSM::Damage_State* damage = RequestDamage(player))
        damage->mHitsLeft = 0;
}

void HurtPlayer(GameObject* player, GameObject* source)
{
    if (HitGrace::Shields(player, source))
        return;
    if (PlayerSM::Damage_State* damage = RequestDamage(player))
        damage->mDamageSource = source;
}

void RespawnPlayerNow() { RespawnPlayer(); }

void FlipSprite(Graphics::AnimComp* anim)
{
    if (!anim)
        return;
    // Both changes undo themselves on a second call, so callers must pair their flips.
    if (anim->mOwner && anim->mOwner->mTransform)
        anim->mOwner->mTransform->mScale.x = -anim->mOwner->mTransform->mScale.x;
    anim->mFlipped = !anim->mFlipped;
}

void SetBubbleAnimation(Graphics::AnimComp& anim, const std::string& texture)
{
    anim.CompRows = 4;
    anim.CompColumns = 4;
    anim.CompSprites = 16;
    anim.CompDuration = 1.0f;
    anim.mSpeed = 1.0f;
    // Frames 0 to 7 take 0.32 s and 8 to 14 another 0.40 s; the 99 s delay then parks the
    // animation on frame 15, so that LoopBubble and not the animation decides when it moves on.
    anim.CompDelays = {0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f,
                       0.08f, 0.04f, 0.08f, 0.04f, 0.04f, 0.08f, 0.04f, 99.0f};
    anim.mAtlasName = texture;
    anim.mTexture = GetTexture(texture);
    anim.mFrame = 0;
    anim.mFrameTime = 0.0f;
}

bool LoopBubble(Graphics::AnimComp* bubble, float& timer, float dt)
{
    if (!bubble || bubble->mFrame != kBubbleHoldFrame)
        return false;
    timer += dt;
    // At 60 updates a second the timer passes 0.56 on the 34th update, after about 0.57 s.
    if (timer > kBubbleHoldTime)
    {
        if (bubble->CompDelays.size() >= 8)
        {
            bubble->mFrame = 8;
            bubble->mFrameTime = 0.0f;
        }
        timer = 0.0f;
    }
    return true;
}
}
