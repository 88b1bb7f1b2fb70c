// TongueComponent: the tongue shot from the thrown head towards a clicked
// point. It lives on the object named "Tongue" (made by CreateTongue) and
// draws itself with three sprite objects, "TongueBegginning",
// "TongueMidPart" and "TongueEnding". Each update it grows by mSpeed up to
// mMaxLength, then shrinks back; anything it hits makes it retract from the
// length it had. A propulsion point or climbable surface it touches pulls the
// player there (Propulsed_State) and the tongue ends when the player is
// within 50 units; a fly it touches is carried back and delivered within 190
// units of the player. While a FakeTongue works beyond a pipe it stays still.
//
// The tongue object's own box (its collider) is fitted over the drawn tongue
// after every step. It counts only what the shot reaches (TongueReach.h):
// what the mouth was in when it left is passed over unless aimed into, and
// of what it touches in one step only the nearest counts. LateUpdate removes
// everything once mFinished is set.
//
// Usage: CreateTongue();  // aims at the mouse's world position
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"

#include <vector>

class Collider;
class GameObject;
struct OnCollisionStarted;
struct OnCollisionPersisted;
struct OnCollisionEnded;

inline constexpr float kTongueStartOffset = 20.0f;
inline constexpr float kTongueArrivalDistance = 50.0f;
inline constexpr float kFlyDeliveryDistance = 190.0f;

// Makes the "Tongue" object with its body, ghost collider and component.
GameObject* CreateTongue();

class TongueComponent : public Component
{
public:
    TongueComponent() { m_name = "TongueComponent"; }
    ~TongueComponent() override;
    TongueComponent(const TongueComponent&) = delete;
    TongueComponent& operator=(const TongueComponent&) = delete;

    void Initialize() override;
    void Update() override;
    void LateUpdate() override;

    // Whether a contact with other counts as reached by this shot.
    bool Reaches(const Collider* other) const;

    bool mRetracting = false;
    WeakRef<GameObject> mAttached;
    WeakRef<GameObject> mThrowHead;
    Vec2 mContactPoint{0.0f, 0.0f};
    Vec2 mTarget{0.0f, 0.0f};
    float mTravelled = 0.0f;
    float mMaxLength = 500.0f;
    WeakRef<GameObject> mGrabbed;
    WeakRef<GameObject> mTongueObject;
    WeakRef<GameObject> mPlayer;
    float mSpeed = 70.0f;
    float mAngle = 0.0f;
    Vec2 mDirection{0.0f, 0.0f};
    bool mMirrored = false;
    bool mHasGrabbed = false;
    WeakRef<GameObject> mBegin;
    WeakRef<GameObject> mMid;
    WeakRef<GameObject> mEnd;
    bool mRetractStarted = false;
    float mEndOffset = 20.0f;
    Vec2 mMidBaseScale{0.0f, 0.0f};
    Vec2 mMidMinScale{0.0f, 0.0f};
    Vec2 mMidMaxScale{0.0f, 0.0f};
    Vec2 mMidBasePosition{0.0f, 0.0f};
    bool mFinished = false;
    // What the mouth was in when the shot left, and not aimed into.
    std::vector<WeakRef<Collider>> mStartedIn;

private:
    void NoteWhatTheMouthIsIn();
    bool StartedIn(const Collider* collider) const;
    // How far along the shot the tongue's box meets the collider.
    float EntryAlongShot(const Collider* collider, Vec2 mouth) const;
    void PlaceSprites();
    void GrowOrShrink();
    void Carry();
    void Deliver();
    void Finish();
    // Latching onto an object the player is climbing is refused.
    bool ClimbingOn(GameObject* surface) const;
    void OnHit(OnCollisionStarted* event);
    void OnTouch(OnCollisionPersisted* event);
    void OnLeave(OnCollisionEnded*) {}
};
