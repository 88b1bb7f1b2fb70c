// CamZoom: a zone that shows the player a wider view. The first collision
// start captures the player's position and the main camera's view; when the
// player leaves the zone (and more than 10 s have passed since the last
// zoom) the camera glides to end_pos while widening to forTheScale on one
// axis (the other keeps the aspect), with the player frozen.
//
// Normal mode holds there timerStand seconds and glides back in timerZoomIn.
// Stand mode releases the player and keeps the camera at end_pos until the
// player's x reaches XtoGoBack or its y falls to YtoGoBack (0: no such
// line), then glides back to the player. A respawn re-arms the zone at once,
// ends stand mode and eases the view back to the camera's base size.
//
// Usage (level file): { "Type": "class CamZoom", "data": { "end_pos": [4000, 500], "timerZoomOut": 1,
//     "timerZoomIn": 1, "timerStand": 2, "forTheScale": 5000, "greaterAxis": true } }
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Serialization/PropertyList.h"

#include <cstdint>

class PlayerStateMachine;
struct OnCollisionStarted;
struct OnCollisionEnded;
struct OnPlayerRespawn;
struct RigidBody;

namespace Graphics
{
class Camera;
}

inline constexpr float kZoomCooldownSeconds = 10.0f;

class CamZoom : public Component
{
public:
    CamZoom() { m_name = "Camera Zoom"; }
    PROPERTY_LIST("end_pos, timerZoomOut, timerZoomIn, timerStand, stand, XtoGoBack, forTheScale, greaterAxis, "
                  "YtoGoBack",
                  end_pos, timerZoomOut, timerZoomIn, timerStand, stand, XtoGoBack, forTheScale, greaterAxis,
                  YtoGoBack)

    void Initialize() override;
    void Update() override;
    void HandleCapture(OnCollisionStarted* event);
    void HandleArm(OnCollisionEnded* event);
    void HandleRespawn(OnPlayerRespawn* event);

    Vec2 end_pos{0.0f, 0.0f};
    float timerZoomOut = 0.0f;
    float timerZoomIn = 0.0f;
    float timerStand = 0.0f;
    bool stand = false;
    float XtoGoBack = 0.0f;
    float YtoGoBack = 0.0f;
    bool greaterAxis = false;
    float forTheScale = 0.0f;
    bool mActive = false;
    bool mRestoreView = false;
    float mRestoreTimer = 0.0f;
    float mZoomTimer = 0.0f;
    float mGoBackTimer = 0.0f;
    float mSinceLastZoom = 6.0f;
    int32_t mTouchCount = 0;
    Vec2 mStartPos{0.0f, 0.0f};
    Vec2 mStartView{0.0f, 0.0f};
    Vec2 mZoomView{0.0f, 0.0f};
    WeakRef<Graphics::Camera> mCamera;
    WeakRef<GameObject> mPlayer;
    WeakRef<PlayerStateMachine> mPlayerMachine;
    WeakRef<RigidBody> mPlayerBody;

private:
    void ZoomOutStep(float dt);
    void ZoomBackStep(float dt);
    void SetCameraPosition(const Vec2& position);
    void SetPlayerFrozen(bool frozen);
    void FinishStand();
};
