// EnemyPattern: the rules the enemy machines (sheep, wolf, sloth, bunny)
// share: recognising the player in a contact, camouflage, hurting or killing
// the player through its damage state, mirroring a sprite, and the "?"/"!"
// bubble that pops up once and then repeats its last frames.
//
// Nothing here keeps state; callers own what these functions return (a bubble
// is an ordinary GameObject in the object list, killed by its enemy).
//
// Usage: if (Enemies::IsPlayerContact(event)) Enemies::KillPlayer(mPlayer.Get());
#pragma once

#include "Engine/Core/Vector.h"

#include <string>

class CamouflageComponent;
class Collider;
class GameObject;
struct CollisionEvent;

namespace Graphics
{
class AnimComp;
}

namespace Enemies
{
// The frame time in seconds.
float FrameDt();
float Distance(Vec2 a, Vec2 b);

// The first collider of the event in the player's group, or null. Without
// that group registered it is "default", after GetCollisionGroup's box.
Collider* PlayerCollider(const CollisionEvent* event);
bool IsPlayerContact(const CollisionEvent* event);

// The player's camouflage is in effect.
bool PlayerCamouflaged();
// The player's first camouflage component, or null.
CamouflageComponent* FindCamouflage(const GameObject* player);

// Sends the player's machine into the damage state with no hits left (a
// kill), stopping its body first unless told not to. Nothing without a player.
void KillPlayer(GameObject* player, bool stopBody = true);
// An ordinary hit with knock-back away from source.
void HurtPlayer(GameObject* player, GameObject* source);
// Respawns the player at the last checkpoint.
void RespawnPlayerNow();

// Mirrors the object that anim draws: negates its x scale, toggles the flip flag.
void FlipSprite(Graphics::AnimComp* anim);

// The bubble's sixteen frames: pop up once (0..7 fast), then 8..15 on a loop.
void SetBubbleAnimation(Graphics::AnimComp& anim, const std::string& texture);
inline constexpr unsigned kBubbleHoldFrame = 15;
inline constexpr float kBubbleHoldTime = 0.56f;
// While the bubble shows its last frame, counts timer up and after the hold
// sends it back to frame 8. True when the bubble was on its last frame.
bool LoopBubble(Graphics::AnimComp* bubble, float& timer, float dt);
}
