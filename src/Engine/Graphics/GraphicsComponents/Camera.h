// Graphics::Camera: the view through which one draw layer is drawn. World
// objects are seen over mViewSize centred on mPosition; screen-space objects
// (mode 2) over mBaseViewSize centred on the origin. The cursor conversion of
// Input reads layer 1's camera (the main camera).
//
// The camera lives on a level object and is referenced by its layer (weakly).
// Update keeps the owner's transform sized to the view, re-reads where the
// 16:9 view sits in the window (Letterbox.h) into mScreenSize and
// mScreenOffset and applies that as the scissor rectangle. The play layer's
// camera (mLayer 1) also follows its target with 0.1 smoothing per frame,
// leans toward the cursor, and is held back by camera walls: static colliders
// in TopDownCollisionGroup or LeftRightCollisionGroup. For that every camera
// gives itself a dynamic, gravity-free body and a collider in
// CameraCollisionGroup covering its view; the wall contacts set and clear the
// mBlocked flags, and a respawn puts the camera on the last checkpoint.
//
// So that what lies under a resting cursor stays put while aiming, the play
// camera moves along with the target's own steps (sideways always, up and
// down while it walks or climbs) and smooths only the rest (the lean, a
// landing); it holds its height through a jump or fall arc (mAnchorY) until
// the target lands or leaves a band around it; and a last sub-unit crawl
// snaps.
//
// Usage: Mat4 vp = camera->ViewProjection(false);   // world objects
#pragma once

#include "Engine/Core/Matrix.h"
#include "Engine/Core/Vector.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Serialization/PropertyList.h"

class Transform2D;
struct OnCollisionStarted;
struct OnCollisionPersisted;
struct OnCollisionEnded;
struct OnPlayerRespawn;

namespace Graphics
{
class Camera : public Component
{
public:
    Camera();
    ~Camera() override;
    PROPERTY_LIST("mLayer", mLayer)

    void Initialize() override;
    void Update() override;

    void OnWallStarted(OnCollisionStarted* event);
    void OnWallPersisted(OnCollisionPersisted* event);
    void OnWallEnded(OnCollisionEnded* event);
    void OnRespawn(OnPlayerRespawn* event);
    // Puts the camera on a point at once, unsmoothed: its position, follow point and
    // object; the parallax origin is read again, so layer cameras line up at once too.
    void PlaceAt(const Vec2& position);
    bool AnyWallBlocks() const { return mBlockedLeft || mBlockedUp || mBlockedRight || mBlockedDown; }

    // Projection times view for world objects (false) or screen-space objects (true).
    Mat4 ViewProjection(bool screenSpace) const;

    bool mTrackTarget = true;
    bool mBlockedLeft = false;
    bool mBlockedUp = false;
    bool mBlockedRight = false;
    bool mBlockedDown = false;
    int mLayer = 2;
    // The view's size and lower-left corner in window pixels.
    Vec2 mScreenSize;
    Vec2 mScreenOffset{0.0f, 0.0f};
    WeakRef<Transform2D> mTarget;
    bool mFollowEnabled = true;
    Vec2 mBaseViewSize{2560.0f, 1440.0f};
    Vec2 mParallaxOrigin{0.0f, 0.0f};
    Vec2 mPosition{0.0f, 0.0f};
    Vec2 mViewSize{2560.0f, 1440.0f};
    Vec2 mFollowPoint{0.0f, 0.0f};
    float mLockX = 0.0f;
    float mLockY = 0.0f;
    // The height the view centres on; held while the target is in the air.
    float mAnchorY = 0.0f;

private:
    void Follow(Transform2D& owner, const Transform2D& target);
    void ReadViewRect();
    void HoldHeight(const Vec2& target, bool airborne);
    bool mSubscribed = false;
    // Where the target was at the last follow step; false when there was none.
    bool mTracking = false;
    Vec2 mLastTarget{0.0f, 0.0f};
    bool mLastAirborne = false;
};

// Look-at from (eye, 1) toward (eye, 0) with y up: a translation by -eye.
Mat4 LookAt2D(const Vec2& eye);
// Orthographic over a w x h box centred on the origin, no near/far terms (z scale -1).
Mat4 CenteredOrtho(const Vec2& size);
// Applies the camera's scissor rectangle when a GL context exists.
void ApplyScissor(const Camera& camera);

// The camera's groups, after every other group of a level set-up: the walls
// (TopDownCollisionGroup, LeftRightCollisionGroup) and CameraCollisionGroup,
// which ignores every group registered before it and itself, and meets the walls.
void RegisterCameraCollisionGroups();
}
