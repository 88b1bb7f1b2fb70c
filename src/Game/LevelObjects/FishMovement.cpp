#include "Game/LevelObjects/FishMovement.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Transform2D.h"

#include <cmath>

namespace
{
// One leg step: the direction is taken before the leg may turn, so the
// turning update still moves the old way.
void StepLeg(float& coordinate, float& timer, bool& forward, float maxMovement, float speed)
{
    const float direction = forward ? 1.0f : -1.0f;
    if (timer > maxMovement)
    {
        forward = !forward;
        timer = 0.0f;
    }
    coordinate += direction * std::cos(speed * timer);
    timer += speed;
}
}

void FishMovement::Initialize()
{
    if (mOwner && mOwner->mTransform)
        mOwner->mTransform->mPosition = InitialPosition;
}

void FishMovement::Update()
{
    if (!mOwner || !mOwner->mTransform)
        return;
    Vec2& position = mOwner->mTransform->mPosition;
    StepLeg(position.y, mTimerY, mForwardY, MaxMovementY, Speed);
    StepLeg(position.x, mTimerX, mForwardX, MaxMovementX, Speed);
}
