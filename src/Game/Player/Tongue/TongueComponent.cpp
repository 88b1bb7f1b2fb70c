/*
 * Shoots a tongue from the mouth toward a target chosen in Initialize, then draws it back,
 * bringing a fly along or holding a surface while the player is propelled to it. Each Update
 * re-aims, grows or shrinks the sprites, refits the owner's box to them and moves a held fly. The
 * collision handlers set mRetracting, mAttached and mGrabbed, which the next Update acts on.
 * mTravelled keeps rising through growth and return, so the returning length is twice the maximum
 * minus mTravelled. The end is flagged in Update and carried out in LateUpdate, except when the
 * player arrives at the held surface.
 */
#include "Game/Player/Tongue/TongueComponent.h"

#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/GameCollisionGroups.h"
#include "Game/LevelObjects/Collectibles.h"
#include "Game/Player/Head/CamouflageComponent.h"
#include "Game/Player/Head/FlyComponent.h"
#include "Game/Player/Head/HeadComponent.h"
#include "Game/Player/PlayerContext.h"
#include "Game/Player/States/CeilingClimbStates.h"
#include "Game/Player/States/PlayerAirStates.h"
#include "Game/Player/States/PlayerStateMachine.h"
#include "Game/Player/States/WallClimbStates.h"
#include "Game/Player/Tongue/TongueInput.h"
#include "Game/Player/Tongue/TongueReach.h"
#include "Game/Player/Tongue/TongueSprites.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace
{
// A latched tongue gives up when the player has not arrived by then (it hit
// a wall on the way, or the pull missed the point): without this the player
// would stay propelled for good.
constexpr float kLatchGiveUpFactor = 4.0f;
// Things met this much nearer along the shot than another come first.
constexpr float kNearerBy = 1.0f;

Transform2D* T(GameObject* object) { return object ? object->mTransform : nullptr; }

// Single-argument arc tangent of dy / dx: a target to the left gives the
// angle of the mirrored direction. Straight up or down stays finite.
float AimAngle(Vec2 delta)
{
    // A zero vector also ends here and gives plus a quarter turn.
    if (delta.x == 0.0f)
        return delta.y < 0.0f ? -std::numbers::pi_v<float> / 2.0f : std::numbers::pi_v<float> / 2.0f;
    // For (-10, 10) this is atan(-1), -45 degrees instead of 135; GrowOrShrink mirrors the sprites
    // to make up for it.
    return std::atan(delta.y / delta.x);
}

bool Latchable(const Collider* collider)
{
    return InCollisionGroup(collider, GameGroups::kPropulsion.Id()) ||
           InCollisionGroup(collider, GameGroups::kClimbable.Id());
}

GameObject* OwnerOf(const Collider* collider) { return collider ? collider->mOwner : nullptr; }
}

GameObject* CreateTongue()
{
    GameObject* tongue = GameObjectManager::Instance().CreateObject("Tongue", true);
    tongue->mTransform->mScale = {60.0f, 60.0f};
    auto* body = tongue->AddComponent<RigidBody>();
    body->mAffectedByGravity = false;
    body->isStatic = false;
    // With an inverse mass of zero, contact impulses do not push the tongue; FitTongueObject puts
    // its box in place.
    body->mInvMass = 0.0f;
    auto* collider = tongue->AddComponent<Collider>();
    collider->isGhost = true;
    collider->SetCollisionGroup(GameGroups::kTongue.Group());
    tongue->AddComponent<TongueComponent>();
    return tongue;
}

TongueComponent::~TongueComponent()
{
    if (!mOwner)
        return;
    UnsubscribeCollisionEvents(mOwner->mEvents);
}

void TongueComponent::Initialize()
{
    mTongueObject = mOwner;
    PlayerContext::Instance().AddTongue(mOwner);
    mPlayer = PlayerContext::Instance().Player();
    mThrowHead = PlayerContext::Instance().Mouth();
    if (Transform2D* head = T(mThrowHead.Get()))
    {
        // The target is picked once. GrowOrShrink recomputes the direction to it in each update,
        // so the tongue keeps pointing there while the mouth moves.
        mTarget = ShotTarget(head->mPosition);
        mDirection = Normalize(mTarget - head->mPosition);
        mAngle = AimAngle(mTarget - head->mPosition);
    }
    if (Transform2D* own = T(mOwner))
        own->mAngle += mAngle;

    const TongueSprites sprites = CreateTongueSprites();
    mBegin = sprites.mBegin;
    mMid = sprites.mMid;
    mEnd = sprites.mEnd;
    // The order matters: both calls use the direction set above, and NoteWhatTheMouthIsIn takes
    // its margin from the mMidBaseScale that PlaceSprites stores.
    if (mThrowHead)
    {
        PlaceSprites();
        NoteWhatTheMouthIsIn();
    }

    if (!mOwner)
        return;
    mOwner->mEvents.RegisterHandler(this, &TongueComponent::OnHit);
    mOwner->mEvents.RegisterHandler(this, &TongueComponent::OnTouch);
    mOwner->mEvents.RegisterHandler(this, &TongueComponent::OnLeave);
    SubscribeCollisionEvents(mOwner->mEvents);
}

void TongueComponent::PlaceSprites()
{
    Transform2D* head = T(mThrowHead.Get());
    if (!head)
        return;
    const TongueSprites sprites{mBegin.Get(), mMid.Get(), mEnd.Get()};
    LayOutTongueSprites(sprites, head->mPosition + mDirection * kTongueStartOffset, mEndOffset);
    if (Transform2D* mid = T(sprites.mMid))
    {
        // Read straight after the layout, before the sprite is stretched: GrowOrShrink uses this
        // height for the whole shot.
        mMidBaseScale = mid->mScale;
        mMidMinScale = mMidBaseScale * 0.2f;
        mMidMaxScale = mMidBaseScale * 1.2f;
        mMidBasePosition = mid->mPosition;
    }
    // The box starts over the drawn tongue, not at the origin, for the next collision step.
    FitTongueObject(mOwner, sprites);
}

void TongueComponent::Update()
{
    // A fake tongue freezes this one in its current length. Its destructor clears the flag and may
    // have set mGrabbed, so the next update resumes the return with that fly.
    if (FakeTongueActive || !mOwner || !mBegin || !mMid || !mEnd)
        return;
    if (!mThrowHead)
    {
        mThrowHead = PlayerContext::Instance().Mouth();
        if (mThrowHead)
        {
            PlaceSprites();
            NoteWhatTheMouthIsIn();
        }
    }
    mHasGrabbed = static_cast<bool>(mGrabbed);
    if (!mPlayer)
        mPlayer = PlayerContext::Instance().Player();
    GrowOrShrink();
    // GrowOrShrink may have delivered the fly through Finish by now, which is why Carry checks the
    // reference again.
    if (mHasGrabbed)
        Carry();
}

void TongueComponent::GrowOrShrink()
{
    GameObject* throwHead = mThrowHead.Get();
    Transform2D* head = T(throwHead);
    if (!head)
        return;
    const TongueSprites sprites{mBegin.Get(), mMid.Get(), mEnd.Get()};
    T(sprites.mBegin)->mPosition = head->mPosition + mDirection * kTongueStartOffset;

    mDirection = Normalize(mTarget - head->mPosition);
    mAngle = AimAngle(mTarget - head->mPosition);
    // A target to the left flips the mouth and the three sprites, matching the mirrored angle from
    // AimAngle. mMirrored limits this to one time; without it each update would flip them back
    // again.
    if (mTarget.x < head->mPosition.x && !mMirrored)
    {
        for (GameObject* object : {throwHead, sprites.mBegin, sprites.mMid, sprites.mEnd})
            if (auto* renderable = object->GetComponent<Graphics::Renderable>())
                if (Transform2D* t = renderable->mOwnerTransform.Get() ? renderable->mOwnerTransform.Get()
                                                                         : object->mTransform)
                    t->mScale.x = -t->mScale.x;
        mMirrored = true;
    }
    SetTongueRotation(sprites, mAngle);

    const float midHeight = mMidBaseScale.y;
    if (mTravelled < mMaxLength && !mRetracting)
    {
        // Latched while still growing: this update only turns the tongue round, and the length
        // changes from the next one on.
        if (mAttached)
        {
            mRetracting = true;
            return;
        }
        mTravelled += mSpeed;
        ExtendTongue(sprites, head->mPosition, mDirection, mTravelled, mMaxLength, midHeight);
        FitTongueObject(mOwner, sprites);
        return;
    }

    // Done once, at an early return: the drawn length replaces the maximum. With 280 drawn and
    // travelled at a speed of 70, the next length is 2 * 280 - 350 = 210.
    if (mRetracting && !mRetractStarted)
    {
        mMaxLength = TongueLength(sprites);
        mRetractStarted = true;
    }
    GameObject* attached = mAttached.Get();
    GameObject* player = mPlayer.Get();
    // Checked before the next step, so a player who is close enough ends the pull without the
    // tongue shrinking further.
    if (attached && T(attached) && T(player) &&
        Length(T(player)->mPosition - T(attached)->mPosition) < kTongueArrivalDistance)
    {
        Finish();
        return;
    }

    mTravelled += mSpeed;
    // With a maximum of 500, 700 travelled leaves a length of 300.
    float length = 2.0f * mMaxLength - mTravelled;
    // While pulling the player the tip stays at the mouth instead of passing it.
    if (attached && length < 0.0f)
        length = 0.0f;
    RetractTongue(sprites, mDirection, length, mTravelled, mMaxLength, mEndOffset, midHeight);
    FitTongueObject(mOwner, sprites);

    // A free tongue is done at the latest once it has travelled twice its length. A latched one
    // gets four times, because the player may still be on the way: with a maximum of 500 its
    // length is zero from 1000 on, yet it holds until 2000 is passed.
    const bool shrunk = attached ? mTravelled > kLatchGiveUpFactor * mMaxLength
                                 : (mTravelled > 2.0f * mMaxLength || T(sprites.mMid)->mScale.x <= 30.0f);
    if (shrunk && player && player->GetComponent<HeadComponent>())
    {
        if (auto* renderable = throwHead->GetComponent<Graphics::Renderable>())
            renderable->mColor.w = 0.0f;
        // Only flagged here, so that Carry can still use the end sprite in this update; LateUpdate
        // then calls Finish.
        mFinished = true;
    }
}

void TongueComponent::Carry()
{
    GameObject* grabbed = mGrabbed.Get();
    GameObject* player = mPlayer.Get();
    if (!grabbed || !T(grabbed))
        return;
    // Without a player transform the fly counts as far away and stays at the tip.
    const bool far = !T(player) || Length(T(player)->mPosition - T(grabbed)->mPosition) >= kFlyDeliveryDistance;
    if (far)
    {
        if (Transform2D* end = T(mEnd.Get()))
            T(grabbed)->mPosition = end->mPosition;
    }
    else
    {
        Deliver();
    }
}

void TongueComponent::Deliver()
{
    GameObject* grabbed = mGrabbed.Get();
    if (!grabbed)
        return;
    GameObject* player = mPlayer.Get();
    const auto* collider = grabbed->GetComponent<Collider>();
    if (InCollisionGroup(collider, GameGroups::kCamouflageFly.Id()))
        if (auto* camouflage = player ? player->GetComponent<CamouflageComponent>() : nullptr)
            camouflage->mActive = true;
    // Counted on delivery, not on touch, so a fly that dies on the way back adds nothing here.
    if (InCollisionGroup(collider, GameGroups::kCollectible.Id()))
    {
        ++gCollectedCount;
        ++gGameCollectedCount;
    }
    // Set for whatever was delivered, collectible flies included, despite the field's name.
    if (auto* machine = player ? player->GetComponent<PlayerStateMachine>() : nullptr)
        machine->mCamouflageFly = grabbed;
    // The fly is not killed, only switched to mode 3, which also takes it off the aim's targets.
    // The reference must go as well, or Finish would deliver the same fly again.
    grabbed->mMode = 3;
    mGrabbed.Reset();
}

void TongueComponent::Finish()
{
    // With a fly still held, this call only delivers it and the tongue stays. Since mFinished is
    // not cleared, a flagged tongue comes back here in the next LateUpdate and is killed then.
    if (mGrabbed)
    {
        Deliver();
        return;
    }
    for (GameObject* object : {mBegin.Get(), mMid.Get(), mEnd.Get(), mOwner})
        if (object)
            object->Kill();
}

void TongueComponent::LateUpdate()
{
    if (mFinished)
        Finish();
    // In mode 3 the tongue lets go of the mouth and the player; Update looks both up again when it
    // next runs.
    if (mOwner && mOwner->mMode == 3)
    {
        mThrowHead.Reset();
        mPlayer.Reset();
    }
    // Drops a dead fly before Carry can move it or Deliver can count it.
    if (GameObject* grabbed = mGrabbed.Get(); grabbed && !grabbed->mAlive)
        mGrabbed.Reset();
}

// Lists the colliders the mouth is already touching but the shot is not aimed into, and Reaches
// ignores them afterwards. Without this, a shot taken right beside a wall would end on that wall
// at once.
void TongueComponent::NoteWhatTheMouthIsIn()
{
    mStartedIn.clear();
    Transform2D* head = T(mThrowHead.Get());
    if (!head)
        return;
    const Vec2 mouth = head->mPosition;
    // The tongue's box reaches at most a quarter of the mid sprite's height to either side of its line.
    const float reach = std::fabs(mMidBaseScale.y) * 0.25f;
    const CollisionSystem& system = CollisionSystem::Instance();
    for (const std::vector<Collider*>* list : {&system.mStaticColliders, &system.mDynamicColliders})
        for (Collider* collider : *list)
        {
            if (!collider || !collider->mAlive || collider->mOwner == mOwner)
                continue;
            const WorldBox box = collider->GetWorldBox();
            if (!BoxHolds(box, mouth, reach))
                continue;
            // Aimed into it: at a point inside, or through its inner part.
            const Vec2 half{std::fabs(box.mSize.x) * 0.5f, std::fabs(box.mSize.y) * 0.5f};
            // Negative growth shrinks the box, so a shot grazing its edge does not count as aimed
            // into it. With a reach of 25, a box of 200 by 40 has half sizes 100 and 20, loses 25
            // and 10, and keeps 75 by 10. The limit of half the half size stops a thin box from
            // vanishing.
            const Vec2 inner{-std::min(reach, half.x * 0.5f), -std::min(reach, half.y * 0.5f)};
            // What the shot is aimed into stays off the list, so it can still stop the tongue.
            if (BoxHolds(box, mTarget, 0.0f) || RayEntry(box, inner, mouth, mDirection, mMaxLength))
                continue;
            mStartedIn.push_back(collider);
        }
}

bool TongueComponent::StartedIn(const Collider* collider) const
{
    // A noted collider that has since been destroyed gives null and matches nothing, because
    // Reaches passes only non-null pointers.
    for (const WeakRef<Collider>& noted : mStartedIn)
        if (noted.Get() == collider)
            return true;
    return false;
}

float TongueComponent::EntryAlongShot(const Collider* collider, Vec2 mouth) const
{
    const WorldBox box = collider->GetWorldBox();
    const Transform2D* own = T(mOwner);
    const float halfThickness = own ? std::fabs(own->mScale.y) * 0.5f : 0.0f;
    // The length is unlimited because only the order along the shot matters here, not whether the
    // tongue gets that far. In the fallback, a centre behind the mouth counts as distance 0.
    if (auto entry = RayEntry(box, {halfThickness, halfThickness}, mouth, mDirection,
                              std::numeric_limits<float>::infinity()))
        return *entry;
    // Touched only by the box's ends, beside the line: judged by its middle.
    return std::max(0.0f, Dot(box.mCenter - mouth, mDirection));
}

// Accepts a collision only if no other collider in contact with the tongue is met clearly earlier
// along the shot. One step can push the box into several things at once: with a wall at 100 and a
// lever at 130, the wall counts and the lever is refused.
bool TongueComponent::Reaches(const Collider* other) const
{
    if (!other)
        return true;
    if (StartedIn(other))
        return false;
    const Transform2D* head = T(mThrowHead.Get());
    const Collider* own = mOwner ? mOwner->GetComponent<Collider>() : nullptr;
    // Without a mouth or an own collider there is no order to judge by, so the collision counts.
    if (!head || !own)
        return true;
    const Vec2 mouth = head->mPosition;
    const float entry = EntryAlongShot(other, mouth);
    for (const ContactRecord& contact : CollisionSystem::Instance().mContacts)
    {
        const Collider* partner = contact.mColliderA == own   ? contact.mColliderB
                                  : contact.mColliderB == own ? contact.mColliderA
                                                              : nullptr;
        // Colliders noted at the start are skipped here too; otherwise the wall beside the mouth
        // would hide everything behind it.
        if (!partner || partner == other || StartedIn(partner))
            continue;
        // Two things less than one unit apart count as met together, and neither shuts out the
        // other.
        if (EntryAlongShot(partner, mouth) < entry - kNearerBy)
            return false;
    }
    return true;
}

// Compares the machine's current state with its own climbing state objects, and then the surface.
// Both must match, so a player on one wall can still latch onto another.
bool TongueComponent::ClimbingOn(GameObject* surface) const
{
    GameObject* player = mPlayer.Get();
    auto* machine = player ? player->GetComponent<PlayerStateMachine>() : nullptr;
    if (!machine || !machine->mCurrentState || !surface)
        return false;
    if (auto* ceiling = machine->GetState<PlayerSM::HorizontalClimb_State>();
        ceiling && machine->mCurrentState == ceiling && ceiling->mSurface.Get() == surface)
        return true;
    if (auto* wall = machine->GetState<PlayerSM::VerticalClimb_State>();
        wall && machine->mCurrentState == wall && wall->mSurface.Get() == surface)
        return true;
    return false;
}

void TongueComponent::OnHit(OnCollisionStarted* event)
{
    Collider* a = event->mColliderA;
    Collider* b = event->mColliderB;
    // The pair can come in either order, so the side that is not the tongue is picked by its
    // owner.
    if (!Reaches(OwnerOf(a) == mOwner ? b : a))
        return;
    // Returning here skips latching and grabbing. Pipe has its own handler for the same touch and
    // sends out the fake tongue.
    if (event->IsGroup(GameGroups::kPipe.Id()))
    {
        mRetracting = true;
        return;
    }
    // A propulsion point does not turn the tongue here; GrowOrShrink does so once it sees
    // mAttached, if the latch below has not.
    if (!event->IsGroup(GameGroups::kPropulsion.Id()))
        mRetracting = true;

    Collider* latch = Latchable(a) ? a : (Latchable(b) ? b : nullptr);
    if (latch)
    {
        mAttached = OwnerOf(latch);
        // Asked before ChangeState, after which the climbing state would no longer be the current
        // one.
        if (ClimbingOn(mAttached.Get()))
        {
            // Refused: the tongue retracts like from any wall.
            mAttached.Reset();
            mRetracting = true;
            return;
        }
        mContactPoint = event->mContactPoint;
        if (latch == a)
            mRetracting = true;
        GameObject* player = mPlayer.Get();
        if (auto* machine = player ? player->GetComponent<StateMachine>() : nullptr)
            machine->ChangeState<PlayerSM::Propulsed_State>();
    }

    // The fly is only noted here; Update moves it to the tip and delivers it near the player.
    for (Collider* collider : {a, b})
        if (InCollisionGroup(collider, GameGroups::kCollectible.Id()) && OwnerOf(collider))
        {
            if (auto* fly = OwnerOf(collider)->GetComponent<FlyComponent>())
                fly->mCaught = true;
            mGrabbed = OwnerOf(collider);
        }
    // Runs second, so a camouflage fly wins if the pair also holds a collectible.
    for (Collider* collider : {a, b})
        if (InCollisionGroup(collider, GameGroups::kCamouflageFly.Id()) && OwnerOf(collider))
            mGrabbed = OwnerOf(collider);
}

// Keeps mAttached set while the contact lasts, but leaves the contact point and the change to
// Propulsed_State to OnHit.
void TongueComponent::OnTouch(OnCollisionPersisted* event)
{
    if (!Reaches(OwnerOf(event->mColliderA) == mOwner ? event->mColliderB : event->mColliderA))
        return;
    Collider* latch = Latchable(event->mColliderA) ? event->mColliderA
                                                    : (Latchable(event->mColliderB) ? event->mColliderB : nullptr);
    if (!latch)
        return;
    mAttached = OwnerOf(latch);
    // Asked again at each touch, because the player may have begun climbing this surface since the
    // tongue latched; the hold is then given up and the tongue returns.
    if (ClimbingOn(mAttached.Get()))
    {
        mAttached.Reset();
        mRetracting = true;
    }
}
