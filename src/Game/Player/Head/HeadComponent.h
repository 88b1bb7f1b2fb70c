// HeadComponent: on the player, keeps the two head objects glued to the body.
// "PlayerHead" shows the head animation that matches the name of the player's
// current state (picked only when the name changes); "ThrowHead" shows the
// head with the tongue out and is visible only while a "Tongue" exists. The
// damage state hides everything while dead (mHideAll), hides the thrown head
// while hurt (mHideThrowHead) and makes the head copy the body's blinking
// alpha (mMirrorPlayerAlpha); camouflage makes it copy the body's alpha too.
//
// mHeadPoint is where the tongue and the launched camouflage fly start.
//
// Usage: player->GetComponent<HeadComponent>()->mHideAll = true;
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"

#include <string>

class GameObject;
struct OnCollisionStarted;
struct OnCollisionEnded;

class HeadComponent : public Component
{
public:
    HeadComponent() { m_name = "HeadComponent"; }
    ~HeadComponent() override;
    HeadComponent(const HeadComponent&) = delete;
    HeadComponent& operator=(const HeadComponent&) = delete;

    void Initialize() override;
    void Update() override;
    void LateUpdate() override;

    // Index into the head animation table; above the last row is ignored.
    void SetHeadAnimation(int index);

    Vec2 mHeadPoint{0.0f, 0.0f};
    WeakRef<GameObject> mHead;
    bool mHideAll = false;
    bool mHideThrowHead = false;
    bool mMirrorPlayerAlpha = false;
    WeakRef<GameObject> mPlayer;
    WeakRef<GameObject> mThrowHead;
    Vec2 mHeadOffset{0.0f, 40.0f};
    Vec2 mDefaultHeadOffset{0.0f, 40.0f};
    bool mSameState = true;
    std::string mLastStateName;
    bool mTongueOut = false;
    float mTongueGoneTimer = 0.0f;

private:
    GameObject* PlayerObject() const;
    void OnStarted(OnCollisionStarted*) {}
    void OnEnded(OnCollisionEnded*) {}
};
