#include "Game/UI/CreditsComponent.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/LevelObjects/Collectibles.h"

void CreditsComponent::Initialize()
{
    // The credits may carry several of these; the first one keeps the run's counts.
    if (gGameCollectibleTotal != 0 || gGameCollectedCount != 0)
    {
        gFinishedRunCollected = gGameCollectedCount;
        gFinishedRunTotal = gGameCollectibleTotal;
    }
    gGameCollectibleTotal = 0;
    gGameCollectedCount = 0;
}

void CreditsComponent::Update()
{
    if (Transform2D* transform = mOwner->mTransform)
    {
        transform->mPosition.x += velocity.x;
        transform->mPosition.y += velocity.y;
    }
}
