/*
 * Moves a layer's camera, keeps its on-screen rectangle current and builds its matrices. Each
 * Update ensures the owner has a body and a collider, lets Follow move the layer 1 camera, then
 * sizes the owner to the view and applies the scissor. Wall contacts arrive as events on the owner
 * and only set or clear the blocked flags and lock coordinates; Follow acts on them at its next
 * step. mPosition is what ViewProjection draws from, and the owner's transform is kept equal to it
 * so that collisions happen where the view is.
 */
#include "Engine/Graphics/GraphicsComponents/Camera.h"

#include "Engine/Core/Globals.h"
#include "Engine/Core/Input.h"
#include "Engine/Graphics/GraphicsComponents/CameraSources.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/Letterbox.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Messaging/Events.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/NamedCollisionGroup.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

namespace Graphics
{
Camera::Camera()
{
    m_name = "Camera";
    ReadViewRect();
}

void Camera::ReadViewRect()
{
    // The view keeps 16:9 inside any window: its size and lower-left corner, in pixels.
    const ViewRect view = CurrentViewRect();
    mScreenSize = {static_cast<float>(view.mWidth), static_cast<float>(view.mHeight)};
    mScreenOffset = {static_cast<float>(view.mLeft), static_cast<float>(view.mBottom)};
}

// One set of sources shared by every camera; each pointer stays null until something installs a
// function, so callers test before calling.
CameraSources gCameraSources;

namespace
{
// Share of the remaining distance covered per frame, not per second: 100 units left gives a step
// of 10, then 9.
constexpr float kSmoothing = 0.1f;
// Divisors, so the smaller one leans further: a cursor 300 units from the centre shifts the follow
// point by 20 when free and by 30 while a wall blocks.
constexpr float kLookAheadFree = 15.0f;
constexpr float kLookAheadBlocked = 10.0f;
// How far the target may rise above the held height in a jump (a standing
// jump clears about 270) or drop below it before the view goes along.
constexpr float kAirBandUp = 320.0f;
constexpr float kAirBandDown = 24.0f;
// A step longer than this is a jump cut (respawn, teleport): smoothed, not carried.
constexpr float kLongestCarriedStep = 200.0f;
// Closer than this to the follow point the view stops crawling.
constexpr float kSnapDistance = 0.5f;

Vec2 Sourced(Vec2 (*source)()) { return source ? source() : Vec2{0.0f, 0.0f}; }

template <typename E>
void SubscribeOwner(GameObject* owner, bool subscribe)
{
    // The dispatcher is given the owner's mEvents, not the camera; the camera's handlers are
    // registered there and are reached through it.
    EventDispatcher& dispatcher = EventDispatcher::Instance();
    if (subscribe)
        dispatcher.Subscribe(&owner->mEvents, Messaging::KeyOf<E>());
    else
        dispatcher.Unsubscribe(&owner->mEvents, Messaging::KeyOf<E>());
}

void SubscribeAll(GameObject* owner, bool subscribe)
{
    SubscribeOwner<OnCollisionStarted>(owner, subscribe);
    SubscribeOwner<OnCollisionPersisted>(owner, subscribe);
    SubscribeOwner<OnCollisionEnded>(owner, subscribe);
    SubscribeOwner<OnPlayerRespawn>(owner, subscribe);
}

constinit NamedCollisionGroup kTopDownWalls{"TopDownCollisionGroup"};
constinit NamedCollisionGroup kLeftRightWalls{"LeftRightCollisionGroup"};
constinit NamedCollisionGroup kCameraGroup{"CameraCollisionGroup"};

bool IsTopDownWall(const CollisionEvent& event) { return event.IsGroup(kTopDownWalls.Id()); }

bool IsLeftRightWall(const CollisionEvent& event) { return event.IsGroup(kLeftRightWalls.Id()); }
}

void RegisterCameraCollisionGroups()
{
    const CollisionGroup topDown = RegisterCollisionGroup(kTopDownWalls.Name());
    const CollisionGroup leftRight = RegisterCollisionGroup(kLeftRightWalls.Name());
    const CollisionGroup camera = RegisterCollisionGroup(kCameraGroup.Name());
    // The blanket Ignore must come before the two Collide calls, or it would overwrite them. The
    // loop also covers the camera group itself, so cameras pass through each other.
    for (const CollisionGroup& group : RegisteredCollisionGroups())
        SetRelation(camera, group, CollisionRelation::Ignore);
    SetRelation(camera, topDown, CollisionRelation::Collide);
    SetRelation(camera, leftRight, CollisionRelation::Collide);
}

Camera::~Camera()
{
    if (mSubscribed && mOwner)
        SubscribeAll(mOwner, false);
}

void Camera::Initialize()
{
    if (!mOwner)
        return;
    // A second Initialize must not register the handlers again, or each contact would be handled
    // twice.
    if (!mSubscribed)
    {
        mOwner->mEvents.RegisterHandler(this, &Camera::OnWallStarted);
        mOwner->mEvents.RegisterHandler(this, &Camera::OnWallPersisted);
        mOwner->mEvents.RegisterHandler(this, &Camera::OnWallEnded);
        mOwner->mEvents.RegisterHandler(this, &Camera::OnRespawn);
        SubscribeAll(mOwner, true);
        mSubscribed = true;
    }
    if (mOwner->mTransform)
        mOwner->mTransform->mScale = mBaseViewSize;
}

void Camera::Update()
{
    if (mOwner)
    {
        // Added only when absent, so a body or collider already on the object keeps its own
        // settings.
        if (!mOwner->GetComponent<RigidBody>())
        {
            auto* body = mOwner->AddComponent<RigidBody>();
            body->isStatic = false;
            body->mAffectedByGravity = false;
        }
        if (!mOwner->GetComponent<Collider>())
            mOwner->AddComponent<Collider>()->SetCollisionGroup(kCameraGroup.Group());
    }

    Transform2D* owner = mOwner ? mOwner->mTransform : nullptr;
    const Transform2D* target = mTarget.Get();
    if (owner && target && mFollowEnabled && mLayer == 1 && mTrackTarget)
        Follow(*owner, *target);
    else
        mTracking = false;

    if (owner)
        owner->mScale = mViewSize;
    // The rectangle is read again each frame so a resized window takes effect; ApplyScissor uses
    // the values stored here.
    ReadViewRect();
    ApplyScissor(*this);
}

void Camera::HoldHeight(const Vec2& target, bool airborne)
{
    // On the ground, or at the first step of tracking, the held height is simply the target's.
    if (!mTracking || !airborne)
    {
        mAnchorY = target.y;
        return;
    }
    // Moves the held height only as far as the band demands. Held at 100, a target rising to 450
    // pulls it up to 130, and one falling to 50 pulls it down to 74.
    mAnchorY = std::clamp(mAnchorY, target.y - kAirBandUp, target.y + kAirBandDown);
}

void Camera::Follow(Transform2D& owner, const Transform2D& target)
{
    const Vec2 targetPosition = target.mPosition;
    const bool airborne = gCameraSources.mTargetAirborne && gCameraSources.mTargetAirborne();
    // HoldHeight overwrites mAnchorY, so the old value is kept here to measure how far the held
    // height moved.
    const float heldBefore = mAnchorY;
    const bool tracked = mTracking;
    HoldHeight(targetPosition, airborne);
    // The view goes along with the target's steps, so stopping leaves nothing to catch up;
    // a landing (the held height jumping) is smoothed instead.
    if (tracked)
    {
        const Vec2 step = targetPosition - mLastTarget;
        if (std::fabs(step.x) <= kLongestCarriedStep && std::fabs(step.y) <= kLongestCarriedStep)
        {
            mPosition.x += step.x;
            // Height is carried only if the target was grounded at both this step and the last.
            // Take-off, flight and landing are left to the smoothing below.
            if (!airborne && !mLastAirborne)
                mPosition.y += mAnchorY - heldBefore;
        }
    }
    mTracking = true;
    mLastTarget = targetPosition;
    mLastAirborne = airborne;

    const Vec2 centre{targetPosition.x, mAnchorY};
    mFollowPoint = centre;
    // While paused the follow point stays on the target, so moving the cursor does not sway the
    // view.
    if (!gGamePaused)
    {
        const Vec2 cursor = gCameraSources.mCursorWorldPosition ? gCameraSources.mCursorWorldPosition()
                                                                : Input::Instance().GetMouseWorldPosition();
        mFollowPoint += (cursor - centre) / (AnyWallBlocks() ? kLookAheadBlocked : kLookAheadFree);
    }

    // Undoes any movement on the locked axis since the contact. The owner is moved as well because
    // the release tests below compare its position with the target's.
    if (mBlockedDown || mBlockedUp)
    {
        mPosition.y = mLockY;
        owner.mPosition = {mPosition.x, mLockY};
    }
    if (mBlockedRight || mBlockedLeft)
    {
        mPosition.x = mLockX;
        owner.mPosition = {mLockX, mPosition.y};
    }
    // A wall lets go once the target is back on the camera's side of it.
    if (mBlockedDown && targetPosition.y >= owner.mPosition.y)
        mBlockedDown = false;
    if (mBlockedUp && owner.mPosition.y >= targetPosition.y)
        mBlockedUp = false;
    if (mBlockedRight && owner.mPosition.x >= targetPosition.x)
        mBlockedRight = false;
    if (mBlockedLeft && targetPosition.x >= owner.mPosition.x)
        mBlockedLeft = false;

    mParallaxOrigin = Sourced(gCameraSources.mPlayerInitialPosition);
    // Both axes must be within the snap distance. A rest of (0.4, 30) still moves by a tenth,
    // while (0.4, 0.3) lands exactly on the follow point.
    const Vec2 rest = mFollowPoint - mPosition;
    if (std::fabs(rest.x) < kSnapDistance && std::fabs(rest.y) < kSnapDistance)
        mPosition = mFollowPoint;
    else
        mPosition += rest * kSmoothing;
    owner.mPosition = mPosition;
}

// The normal's sign tells the side: negative y blocks down, positive y blocks up, negative x
// blocks left and positive x blocks right. The owner's position at contact becomes the lock, and a
// zero component changes nothing on that axis.
void Camera::OnWallStarted(OnCollisionStarted* event)
{
    const Transform2D* owner = mOwner ? mOwner->mTransform : nullptr;
    if (!owner)
        return;
    if (IsTopDownWall(*event))
    {
        if (event->mNormal.y < 0.0f)
            mBlockedDown = true;
        if (event->mNormal.y > 0.0f)
            mBlockedUp = true;
        if (event->mNormal.y != 0.0f)
            mLockY = owner->mPosition.y;
    }
    if (IsLeftRightWall(*event))
    {
        if (event->mNormal.x < 0.0f)
            mBlockedLeft = true;
        if (event->mNormal.x > 0.0f)
            mBlockedRight = true;
        if (event->mNormal.x != 0.0f)
            mLockX = owner->mPosition.x;
    }
}

void Camera::OnWallPersisted(OnCollisionPersisted* event)
{
    const Transform2D* owner = mOwner ? mOwner->mTransform : nullptr;
    const Transform2D* target = mTarget.Get();
    if (!owner || !target)
        return;
    const Vec2 o = owner->mPosition;
    const Vec2 t = target->mPosition;
    if (IsTopDownWall(*event))
    {
        // Follow releases a wall once the target returns to the camera's side, though the contact
        // may go on. This blocks again when the target crosses back: with normal y below 0, only
        // while the camera is above the target.
        if ((event->mNormal.y < 0.0f && o.y > t.y) || (event->mNormal.y > 0.0f && t.y > o.y))
        {
            (event->mNormal.y < 0.0f ? mBlockedDown : mBlockedUp) = true;
            mLockY = o.y;
        }
    }
    if (IsLeftRightWall(*event))
    {
        if ((event->mNormal.x < 0.0f && o.x > t.x) || (event->mNormal.x > 0.0f && t.x > o.x))
        {
            (event->mNormal.x < 0.0f ? mBlockedLeft : mBlockedRight) = true;
            mLockX = o.x;
        }
    }
}

// Clears by the normal's sign alone, without looking at the group. The lock coordinates keep their
// old values, which Follow ignores until a flag is set again.
void Camera::OnWallEnded(OnCollisionEnded* event)
{
    if (event->mNormal.y < 0.0f)
        mBlockedDown = false;
    if (event->mNormal.y > 0.0f)
        mBlockedUp = false;
    if (event->mNormal.x < 0.0f)
        mBlockedLeft = false;
    if (event->mNormal.x > 0.0f)
        mBlockedRight = false;
}

// Leaves the blocked flags and tracking state alone; a caller that jumps away from a wall has to
// reset them, as OnRespawn does.
void Camera::PlaceAt(const Vec2& position)
{
    if (mOwner && mOwner->mTransform)
        mOwner->mTransform->mPosition = position;
    mFollowPoint = position;
    mPosition = position;
    mParallaxOrigin = Sourced(gCameraSources.mPlayerInitialPosition);
}

void Camera::OnRespawn(OnPlayerRespawn*)
{
    if (mLayer != 1)
        return;
    PlaceAt(Sourced(gCameraSources.mLastCheckpointPosition));
    mBlockedLeft = mBlockedUp = mBlockedRight = mBlockedDown = false;
    // The next Follow then takes the target's height at once, even in the air, and does not count
    // the respawn as a step.
    mTracking = false;
}

Mat4 Camera::ViewProjection(bool screenSpace) const
{
    // Screen-space objects use the base size and a fixed eye at the origin, so neither zooming nor
    // camera movement shifts them.
    if (screenSpace)
        return CenteredOrtho(mBaseViewSize) * LookAt2D({0.0f, 0.0f});
    // The view shift applies first, then the scale. With a view 2560 wide and the camera at x 100,
    // world x 1380 becomes 1280 and lands on the right edge at 1.
    return CenteredOrtho(mViewSize) * LookAt2D(mPosition);
}

Mat4 LookAt2D(const Vec2& eye)
{
    // Eye at z 1 looking down -z: the z row shifts by -1 as well.
    Mat4 view;
    view.At(0, 3) = -eye.x;
    view.At(1, 3) = -eye.y;
    view.At(2, 3) = -1.0f;
    return view;
}

Mat4 CenteredOrtho(const Vec2& size)
{
    Mat4 projection;
    // A zero size gives scale 0 instead of a division by zero, flattening that axis onto the
    // centre.
    projection.At(0, 0) = size.x != 0.0f ? 2.0f / size.x : 0.0f;
    projection.At(1, 1) = size.y != 0.0f ? 2.0f / size.y : 0.0f;
    projection.At(2, 2) = -1.0f;
    return projection;
}

void ApplyScissor(const Camera& camera)
{
    if (!GraphicsSystem::Instance().mHasContext)
        return;
    // The scissor test is GL state and stays on after this call, so it also limits later clears
    // and draws until changed.
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(camera.mScreenOffset.x), static_cast<GLint>(camera.mScreenOffset.y),
              static_cast<GLsizei>(camera.mScreenSize.x), static_cast<GLsizei>(camera.mScreenSize.y));
}
}
