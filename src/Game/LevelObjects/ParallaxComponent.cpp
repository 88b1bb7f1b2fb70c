#include "Game/LevelObjects/ParallaxComponent.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"

WeakRef<GameObject> gParallaxPlayer;

ParallaxComponent::~ParallaxComponent() { gParallaxPlayer.Reset(); }

void ParallaxComponent::Initialize()
{
    if (!gParallaxPlayer)
        gParallaxPlayer = FindObjectByName("player");
}

void ParallaxComponent::Update()
{
    gParallaxPlayer = FindObjectByName("player");
    GameObject* player = gParallaxPlayer.Get();
    if (player && player->mTransform && mOwner && mOwner->mTransform)
        mOwner->mTransform->mPosition = player->mTransform->mPosition;
}

void ParallaxComponent::LateUpdate()
{
    GameObject* player = gParallaxPlayer.Get();
    if (player && !player->mAlive)
        gParallaxPlayer.Reset();
}
