/*
 * Copies the player's position to the owner each update, through a player reference shared by all
 * instances.
 */
#include "Game/LevelObjects/ParallaxComponent.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/PlayerContext.h"

WeakRef<GameObject> gParallaxPlayer;

// Clears the reference for the other instances too; each looks the player up again in its next
// Update.
ParallaxComponent::~ParallaxComponent() { gParallaxPlayer.Reset(); }

void ParallaxComponent::Initialize()
{
    if (!gParallaxPlayer)
        gParallaxPlayer = PlayerContext::Instance().Player();
}

void ParallaxComponent::Update()
{
    gParallaxPlayer = PlayerContext::Instance().Player();
    GameObject* player = gParallaxPlayer.Get();
    if (player && player->mTransform && mOwner && mOwner->mTransform)
        mOwner->mTransform->mPosition = player->mTransform->mPosition;
}

void ParallaxComponent::LateUpdate()
{
    // Drops a killed player at the end of the frame, after Update has used it.
    GameObject* player = gParallaxPlayer.Get();
    if (player && !player->mAlive)
        gParallaxPlayer.Reset();
}
