/*
 * Feeds collision events straight to a target's handlers, without the bodies having to meet, and
 * advances the engine through Step so that the state journal stays current.
 */
#include "Support/LevelObjectsFixture.h"

#include "Engine/Core/FrameRateController.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"

void LevelObjectsFixture::StartLevelObjects(const std::string& level) { StartCourse(level); }

void LevelObjectsFixture::Touch(GameObject* other, GameObject* target)
{
    OnCollisionStarted event;
    event.mColliderA = other ? other->GetComponent<Collider>() : nullptr;
    event.mColliderB = target->GetComponent<Collider>();
    target->mEvents.Receive(&event);
}

float LevelObjectsFixture::Frame()
{
    Step();
    return static_cast<float>(FRC::FrameRateController::Instance().mDt);
}

float LevelObjectsFixture::Seconds(float seconds)
{
    float run = 0.0f;
    // The last frame runs whole, so the time run can pass the request: at 0.04 a frame, 0.1 takes
    // three frames and returns 0.12.
    while (run < seconds)
        run += Frame();
    return run;
}

GameObject* LevelObjectsFixture::Tip() const { return FindObjectByName("tongueTip"); }
