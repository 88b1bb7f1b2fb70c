/*
 * Runs the sloth through sleeping, a second sleeping phase and a warning in which its vision cone
 * is shown, then back to sleep. A touch hurts the player and switches to the detect state, which
 * kills the player when its time runs out. The first idle entry finds or creates three companions
 * (the Z, the cone and the exclamation bubble); later the states only show and hide them, through
 * alpha, visibility and the collider's ghost flag. A companion may be absent, so the states check
 * for null before using one.
 */
#include "Game/Enemies/SlothStateMachine.h"

#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Enemies/Detector.h"
#include "Game/Enemies/EnemyPattern.h"
#include "Game/GameCollisionGroups.h"
#include "Game/Player/PlayerContext.h"

#include <cmath>
#include <numeric>
#include <vector>

namespace
{
constexpr float kStrikeDelay = 2.5f;

void SetAnimation(AnimState* state, const char* texture, int columns, std::vector<float> delays)
{
    state->mRows = 1;
    state->mColumns = columns;
    state->mSprites = columns;
    state->mDuration = 3.0f;
    state->mSpeed = 1.0f;
    state->mLoop = true;
    state->mTexture = GetTexture(texture);
    state->mDelays = std::move(delays);
}

float Sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.0f); }

void AbsScale(GameObject* object)
{
    if (object && object->mTransform)
        object->mTransform->mScale = {std::fabs(object->mTransform->mScale.x),
                                      std::fabs(object->mTransform->mScale.y)};
}

Graphics::AnimComp* AnimOf(GameObject* object)
{
    return object ? object->GetComponent<Graphics::AnimComp>() : nullptr;
}

void SetAlpha(Graphics::Renderable* renderable, float alpha)
{
    if (renderable)
        renderable->mColor.w = alpha;
}

// The cast to an unsigned 32-bit value stops a negative id from sign-extending: -2 becomes
// 4294967294 and not a 64-bit value near the maximum. LowBits makes the reverse conversion.
GameObject* FindCompanion(ObjectRef& ref, int id)
{
    // IDs are kept as their low 32 bits: only an object whose whole ID fits matches.
    ref.mId = static_cast<uint64_t>(static_cast<uint32_t>(id));
    return ref.Get();
}

int LowBits(uint64_t id) { return static_cast<int>(static_cast<uint32_t>(id)); }

// The position set here is provisional; SetUpCompanions places the Z again once the companions are
// gathered.
GameObject* CreateZ(const Transform2D& sloth)
{
    GameObject* z = GameObjectManager::Instance().CreateObject("Z", true);
    z->mTransform->mPosition = {sloth.mPosition.x + 255.0f, sloth.mPosition.y + sloth.mScale.y * 0.25f};
    z->mTransform->mScale = {150.0f, 150.0f};
    z->mTransform->mZorder = 5.0f;
    auto* anim = z->AddComponent<Graphics::AnimComp>();
    anim->CompRows = 1;
    anim->CompColumns = 22;
    anim->CompSprites = 22;
    anim->CompDuration = 3.0f;
    anim->mAtlasName = "Z animation.png";
    anim->mTexture = GetTexture("Z animation.png");
    anim->CompDelays.assign(22, 0.08f);
    anim->mSpeed = 1.0f;
    return z;
}

GameObject* CreateVision(GameObject* slothObject)
{
    GameObject* cone = GameObjectManager::Instance().CreateObject("detector", true);
    cone->mTransform->mScale = {450.0f, 300.0f};
    auto* detector = cone->AddComponent<Detector>();
    detector->mSloth = slothObject;
    auto* renderable = cone->AddComponent<Graphics::Renderable>();
    cone->AddComponent<RigidBody>();
    auto* collider = cone->AddComponent<Collider>();
    collider->collisionGroupName = GameGroups::kDetector.Name();
    collider->SetCollisionGroup(GameGroups::kDetector.Group());
    // Starts hidden and as a ghost; ShowVision changes both together when the sloth begins to warn
    // or detect.
    renderable->mIsVisible = false;
    collider->isGhost = true;
    return cone;
}

GameObject* CreateExclamation()
{
    GameObject* bubble = GameObjectManager::Instance().CreateObject("slothExclamation", true);
    bubble->mTransform->mScale = {200.0f, 200.0f};
    auto* anim = bubble->AddComponent<Graphics::AnimComp>();
    Enemies::SetBubbleAnimation(*anim, "Exclamation animation.png");
    return bubble;
}
}

SlothStateMachine::~SlothStateMachine()
{
    if (mOwner)
        EventDispatcher::Instance().Unsubscribe(&mOwner->mEvents, Messaging::KeyOf<OnPlayerRespawn>());
}

void SlothStateMachine::Initialize()
{
    using namespace EnemiesStates;
    m_name = "SlothStateMachine";
    auto* idle = AddState<Sloth_Idle_State>();
    auto* idle2 = AddState<Sloth_Idle_State2>();
    auto* detect = AddState<Sloth_Detect_State>();
    auto* warning = AddState<Sloth_Warning_State>();
    mInitialState = mNextState = idle;
    SetAnimation(idle, "Perezoso sleeping 1-2.png", 7, {0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 3.0f});
    SetAnimation(idle2, "Perezoso sleeping 2-2.png", 8, {0.04f, 0.08f, 0.08f, 0.08f, 0.04f, 0.04f, 0.08f, 0.08f, 0.0f});
    SetAnimation(warning, "Perezoso sleepy.png", 10,
                 {0.16f, 0.32f, 0.16f, 0.32f, 0.16f, 0.16f, 0.32f, 0.16f, 0.16f, 0.32f});
    std::vector<float> surprise = {0.04f, 0.08f, 0.08f, 0.04f, 0.04f, 0.08f, 0.04f, 0.08f};
    surprise.insert(surprise.end(), 6, 0.04f);
    surprise.insert(surprise.end(), {0.08f, 0.08f, 0.08f, 6.5f});
    SetAnimation(detect, "perezoso surprise.png", 18, surprise);
    // The state durations come from the animation delays, 0.52 s for the second sleep and 2.24 s
    // for one warning pass, so editing those lists also changes the timing.
    mSleepTime = Sum(idle2->mDelays);
    mWarnTime = Sum(warning->mDelays);
    // The mirror for the other direction waits for the first idle entry, because the cone that
    // must be mirrored along with the sloth is only found or created there.
    if (mDirectionBool)
    {
        mFacesLeft = true;
        mDirection = -1;
    }
    else
        mMirrorAtFirstIdle = true;
    if (mOwner)
    {
        mOwner->mEvents.RegisterHandler(this, &SlothStateMachine::HandleRespawn);
        EventDispatcher::Instance().Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnPlayerRespawn>());
    }
}

void SlothStateMachine::Update()
{
    if (!mPlayer)
        mPlayer = PlayerContext::Instance().Player();
    StateMachine::Update();
}

void SlothStateMachine::HandleRespawn(OnPlayerRespawn*)
{
    ChangeState<EnemiesStates::Sloth_Idle_State>();
    if (mCurrentState)
        mCurrentState->OnEnter();
}

void SlothStateMachine::HandlePlayerContact(OnCollisionStarted* event)
{
    Collider* player = Enemies::PlayerCollider(event);
    if (!player)
        return;
    ChangeState<EnemiesStates::Sloth_Detect_State>();
    // An ordinary hit with the sloth as its source; the kill comes later, from Sloth_Detect_State,
    // if that state runs its full time.
    Enemies::HurtPlayer(player->mOwner, mOwner);
}

void SlothStateMachine::SetUpCompanions()
{
    if (!mOwner || !mOwner->mTransform)
        return;
    const Transform2D& sloth = *mOwner->mTransform;
    // Zero means create the companion and store its ID; any other value is looked up and may give
    // null, which is why the code below checks each pointer. The other two companions work alike.
    GameObject* exclamation = a != 0 ? FindCompanion(mExclamationRef, a) : CreateExclamation();
    if (a == 0)
        a = LowBits(exclamation->mId);
    GameObject* vision = b != 0 ? FindCompanion(mVisionRef, b) : CreateVision(mOwner);
    // A created cone was tied to this sloth in CreateVision; one that was looked up gets its
    // Detector pointed here.
    if (b == 0)
        b = LowBits(vision->mId);
    else if (vision)
        if (auto* detector = vision->GetComponent<Detector>())
            detector->mSloth = mOwner;
    GameObject* z = c != 0 ? FindCompanion(mZRef, c) : CreateZ(sloth);
    if (c == 0)
        c = LowBits(z->mId);
    mExclamationObject = exclamation;
    mVisionObject = vision;
    mZObject = z;
    mZAnim = AnimOf(z);

    if (auto* collider = mOwner->GetComponent<Collider>())
        collider->colliderTransform.mScale = {0.9f, 0.8f};
    // Positive widths are needed for the offsets below, in which direction alone carries the sign;
    // the mirroring follows in Sloth_Idle_State::OnEnter.
    AbsScale(vision);
    AbsScale(z);
    const float direction = static_cast<float>(mDirection);
    if (vision && vision->mTransform)
    {
        Transform2D& cone = *vision->mTransform;
        // Puts the cone's near edge on the sloth's edge: with the sloth at x 0, width 400 and
        // direction -1, the centre of a 450 wide cone lands at -200 - 225 = -425, so it spans -650
        // to -200.
        cone.mPosition = {sloth.mPosition.x + sloth.mScale.x * 0.5f * direction + cone.mScale.x * 0.5f * direction,
                          sloth.mPosition.y - sloth.mScale.y * 0.25f};
        cone.mScale = {450.0f, 300.0f};
    }
    if (exclamation && exclamation->mTransform)
        exclamation->mTransform->mPosition = {sloth.mPosition.x + sloth.mScale.x / 3.0f * direction,
                                              sloth.mPosition.y + sloth.mScale.y / 1.3f};
    if (z && z->mTransform)
        z->mTransform->mPosition = {sloth.mPosition.x + sloth.mScale.x * 0.5f * direction / 1.2f,
                                    sloth.mPosition.y + sloth.mScale.y / 4.5f};
    mFirstIdle = false;
}

// Visibility, alpha and the ghost flag switch together so that the cone's picture matches its
// collider. A null texture leaves the current one in place.
void SlothStateMachine::ShowVision(bool shown, const char* texture)
{
    GameObject* vision = mVisionObject.Get();
    if (!vision)
        return;
    if (auto* renderable = vision->GetComponent<Graphics::Renderable>())
    {
        renderable->mIsVisible = shown;
        renderable->mColor.w = shown ? 1.0f : 0.0f;
        if (texture)
            renderable->SetTexture(texture);
    }
    if (auto* collider = vision->GetComponent<Collider>())
        collider->isGhost = !shown;
}

namespace EnemiesStates
{
void SlothState::Init()
{
    mSloth = mOwner;
    mSlothMachine = static_cast<SlothStateMachine*>(mMachine);
}

void SlothState::SubscribeContact()
{
    if (!mSloth)
        return;
    mSloth->mEvents.RegisterHandler(mSlothMachine, &SlothStateMachine::HandlePlayerContact);
    EventDispatcher::Instance().Subscribe(&mSloth->mEvents, Messaging::KeyOf<OnCollisionStarted>());
}

void Sloth_Idle_State::Init()
{
    mName = "Sloth_Idle_State";
    SlothState::Init();
    mAnim = AnimOf(mSloth);
    SubscribeContact();
    for (const char* texture : {"Z animation.png", "vision1.png", "vision2.png", "Exclamation animation.png"})
        GetTexture(texture);
    AbsScale(mSloth);
}

void Sloth_Idle_State::OnEnter()
{
    SlothStateMachine& sloth = *mSlothMachine;
    // Must come first, because the Z, cone and bubble pointers read below are set by it.
    if (sloth.mFirstIdle)
        sloth.SetUpCompanions();
    Graphics::AnimComp* z = sloth.mZAnim.Get();
    GameObject* vision = sloth.mVisionObject.Get();
    Graphics::AnimComp* exclamation = AnimOf(sloth.mExclamationObject.Get());
    if (z)
    {
        z->mAtlasName = "Z animation.png";
        z->mTexture = GetTexture("Z animation.png");
    }
    Graphics::Renderable* cone = vision ? vision->GetComponent<Graphics::Renderable>() : nullptr;
    if (cone)
        cone->SetTexture("vision1.png");
    if (exclamation)
    {
        exclamation->mAtlasName = "Exclamation animation.png";
        exclamation->mTexture = GetTexture("Exclamation animation.png");
    }
    // Done once only, since a second flip would turn the sloth back. The cone is mirrored here
    // too, as it is a separate object that FlipSprite does not touch.
    if (sloth.mMirrorAtFirstIdle)
    {
        Enemies::FlipSprite(mAnim.Get());
        if (vision && vision->mTransform)
            vision->mTransform->mScale.x = -vision->mTransform->mScale.x;
        sloth.mMirrorAtFirstIdle = false;
    }
    SetAlpha(exclamation, 0.0f);
    if (z)
    {
        SetAlpha(z, 1.0f);
        z->mFrame = 0;
    }
    if (Graphics::AnimComp* anim = mAnim.Get())
        anim->mFrame = 0;
    SetAlpha(cone, 0.0f);
    if (vision)
        vision->mMode = 3;
}

void Sloth_Idle_State::OnUpdate()
{
    Graphics::AnimComp* z = mSlothMachine->mZAnim.Get();
    // The Z sets the length of this phase, not the sloth's own animation: 22 frames of 0.08 s put
    // frame 21 at 1.68 s. Without a Z no timed change happens here.
    if (z && static_cast<int64_t>(z->mFrame) == z->CompSprites - 1)
        mSlothMachine->ChangeState<Sloth_Idle_State2>();
}

void Sloth_Idle_State::OnExit() { SetAlpha(mSlothMachine->mZAnim.Get(), 0.0f); }

void Sloth_Idle_State2::Init()
{
    mName = "Sloth_Idle_State2";
    SlothState::Init();
    SubscribeContact();
}

void Sloth_Idle_State2::OnEnter() { mStateTime = 0.0f; }

void Sloth_Idle_State2::OnUpdate()
{
    mStateTime += Enemies::FrameDt();
    if (mStateTime >= mSlothMachine->mSleepTime)
        mSlothMachine->ChangeState<Sloth_Warning_State>();
}

void Sloth_Idle_State2::OnExit() { mStateTime = 0.0f; }

void Sloth_Warning_State::Init()
{
    mName = "Sloth_Warning_State";
    SlothState::Init();
    SubscribeContact();
}

void Sloth_Warning_State::OnEnter()
{
    mStateTime = 0.0f;
    mSlothMachine->ShowVision(true, "vision1.png");
    if (GameObject* vision = mSlothMachine->mVisionObject.Get())
        vision->mMode = 0;
}

void Sloth_Warning_State::OnUpdate()
{
    mStateTime += Enemies::FrameDt();
    // Each pass lasts mWarnTime, and the second ends the warning: 2 x 2.24 = 4.48 s with the cone
    // showing.
    if (mStateTime >= mSlothMachine->mWarnTime)
    {
        ++mWarnCount;
        mStateTime = 0.0f;
    }
    if (mWarnCount == 2)
    {
        mSlothMachine->ChangeState<Sloth_Idle_State>();
        mWarnCount = 0;
    }
}

void Sloth_Warning_State::OnExit()
{
    mStateTime = 0.0f;
    // A detection can cut the warning short after one pass; a count left at 1 would end the next
    // warning a pass early.
    mWarnCount = 0;
    mSlothMachine->ShowVision(false, nullptr);
}

void Sloth_Detect_State::Init()
{
    mName = "Sloth_Detect_State";
    SlothState::Init();
    mAnim = AnimOf(mSloth);
    // Needs the delays from Initialize to be in place already. Their sum is 7.46 s, so with
    // kStrikeDelay the kill falls 9.96 s after entry; an empty list would leave only 2.5 s.
    mStrikeBase = Sum(mDelays);
}

void Sloth_Detect_State::OnEnter()
{
    SlothStateMachine& sloth = *mSlothMachine;
    sloth.ShowVision(true, "vision2.png");
    mExclamationAnim = AnimOf(sloth.mExclamationObject.Get());
    if (Graphics::AnimComp* exclamation = mExclamationAnim.Get())
    {
        SetAlpha(exclamation, 1.0f);
        // Rewinding replays the pop-up, as the same bubble object is reused for every detection.
        exclamation->mFrame = 0;
    }
    mBubbleTimer = 0.0f;
    mStateTime = 0.0f;
}

void Sloth_Detect_State::OnUpdate()
{
    SlothStateMachine& sloth = *mSlothMachine;
    const float dt = Enemies::FrameDt();
    mStateTime += dt;
    // The result is ignored, unlike in the sheep, so the strike clock keeps running while the
    // bubble holds its last frame.
    Enemies::LoopBubble(mExclamationAnim.Get(), mBubbleTimer, dt);
    if (mStateTime >= mStrikeBase + kStrikeDelay)
    {
        sloth.ChangeState<Sloth_Idle_State>();
        // Neither distance nor camouflage is checked at this point, so hiding after being detected
        // does not prevent the kill. A missing player is tolerated by KillPlayer.
        Enemies::KillPlayer(sloth.mPlayer.Get());
    }
}

void Sloth_Detect_State::OnExit()
{
    mSlothMachine->ShowVision(false, nullptr);
    SetAlpha(mExclamationAnim.Get(), 0.0f);
    mStateTime = 0.0f;
}
}
