/*
 * Runs the wolf as a loop of states: idle and patrol alternate on a timer, sight of the player
 * starts a leap, a floor contact ends it in confusion, and the walk home leads back to patrol. The
 * states share the machine's mAnimTimer, mDirection and jump points, so a state that counts on the
 * timer resets it on entry. Idle, patrol and confusion read that timer as elapsed time, the leap
 * reads it as the curve parameter. Contacts arrive as events on the owner, and one with the player
 * starts a catch that suspends the states until its beat is over.
 */
#include "Game/Enemies/WolfStateMachine.h"

#include "Engine/Audio/SoundSystem.h"
#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Enemies/EnemyPattern.h"
#include "Game/GameCollisionGroups.h"
#include "Game/LevelObjects/ContactHelpers.h"
#include "Game/Player/PlayerContext.h"
#include "Game/Player/States/PlayerStateMachine.h"

#include <cmath>
#include <vector>

namespace
{
// Added to the curve parameter once per update and not scaled by frame time: 1 / 0.025 = 40
// updates bring the wolf to the point it aimed at.
constexpr float kLeapStep = 0.025f;
// Half the width of the stretch around the spawn x that counts as home: for a spawn at 400, x from
// 395 to 405. A walking step longer than the whole 10 units could pass over it, so mVelocity has
// to stay within that.
constexpr float kHomeWindow = 5.0f;
constexpr float kCatchVolume = 0.7f;

void SetAnimation(AnimState* state, const char* texture, int rows, int columns, float speed)
{
    state->mRows = rows;
    state->mColumns = columns;
    state->mSprites = rows * columns;
    state->mDuration = 1.0f;
    state->mSpeed = speed;
    state->mLoop = true;
    state->mTexture = GetTexture(texture);
    // One delay per sprite: a 1 by 10 sheet gets 10 entries, a 2 by 4 sheet gets 8.
    state->mDelays.assign(static_cast<size_t>(rows * columns), 0.042f);
}
}

void WolfStateMachine::Initialize()
{
    using namespace EnemiesStates;
    m_name = "WolfStateMachine";
    mInitialPos = {0.0f, 0.0f};
    auto* idle = AddState<Wolf_Idle_State>();
    auto* jumpUp = AddState<Wolf_JumpUp_State>();
    auto* patrol = AddState<Wolf_Patrol_State>();
    auto* disconcerted = AddState<Wolf_Disconcerted_State>();
    auto* jumpBack = AddState<Wolf_JumpBack_State>();
    mInitialState = mNextState = idle;
    GetSound("WOLF CATCH.wav");
    // One handler for a touch in every state: the object's handlers all hear each
    // contact, so one per state would respawn the player once per state.
    if (mOwner)
    {
        mOwner->mEvents.RegisterHandler(this, &WolfStateMachine::HandlePlayerContact);
        SubscribeOnce(mOwner, Messaging::KeyOf<OnCollisionStarted>());
    }
    SetAnimation(idle, "wolf walk spritesheet.png", 1, 10, 0.2f);
    SetAnimation(patrol, "wolf walk spritesheet.png", 1, 10, 0.2f);
    SetAnimation(jumpUp, "wolf walk spritesheet.png", 1, 10, 0.2f);
    SetAnimation(disconcerted, "Question.png", 2, 4, 0.2f);
    SetAnimation(jumpBack, "wolf walk spritesheet.png", 1, 10, 0.3f);
}

void WolfStateMachine::Update()
{
    // The reference is weak, so it is filled again here, before the states run, whenever it no
    // longer leads to a player.
    if (!mPlayer)
        mPlayer = PlayerContext::Instance().Player();
    if (GameObject* player = mPlayer.Get(); player && !mPlayerCamouflage)
        mPlayerCamouflage = Enemies::FindCamouflage(player);
    if (mCatching)
    {
        // The wolf stands over its catch for the beat.
        if (HoldCatch())
        {
            mCatching = false;
            Enemies::RespawnPlayerNow();
        }
        // Leaving before the base update freezes the current state together with mAnimTimer, so an
        // interrupted leap goes on from the same curve parameter afterwards.
        return;
    }
    StateMachine::Update();
}

void WolfStateMachine::Catch()
{
    mCatching = true;
    mCatchTimer = 0.0f;
    GameObject* player = PlayerContext::Instance().Player();
    mCaughtAt = player && player->mTransform ? player->mTransform->mPosition : Vec2{0.0f, 0.0f};
    mWolfAt = mOwner && mOwner->mTransform ? mOwner->mTransform->mPosition : Vec2{0.0f, 0.0f};
    if (auto* machine = player ? player->GetComponent<PlayerStateMachine>() : nullptr)
        machine->mInputLocked = true;
    if (SoundVoice* voice = PlaySound("WOLF CATCH.wav"))
        voice->mVolume = kCatchVolume;
    // Pins both in the frame of the contact and already counts that frame: with frames of 0.25 s
    // the timer reads 0.25 here and 0.5 at the next Update, which ends a beat of 0.5 s.
    HoldCatch();
}

namespace
{
void Pin(GameObject* object, Vec2 at, bool gravity)
{
    if (!object)
        return;
    if (object->mTransform)
        object->mTransform->mPosition = at;
    if (auto* body = object->GetComponent<RigidBody>())
    {
        // Setting the position alone would not hold a moving body, because leftover velocity or
        // acceleration would carry it off again between two calls.
        body->mVelocity = {0.0f, 0.0f};
        body->mAcceleration = {0.0f, 0.0f};
        body->mAffectedByGravity = gravity;
    }
}
}

bool WolfStateMachine::HoldCatch()
{
    // The respawn turns the player's gravity back on; the wolf keeps its own.
    Pin(PlayerContext::Instance().Player(), mCaughtAt, false);
    // The wolf's current gravity flag is passed straight back, so a wolf without a RigidBody is
    // not pinned at all.
    if (auto* body = mOwner ? mOwner->GetComponent<RigidBody>() : nullptr)
        Pin(mOwner, mWolfAt, body->mAffectedByGravity);
    mCatchTimer += Enemies::FrameDt();
    return mCatchTimer >= mCatchBeat;
}

bool WolfStateMachine::CanSeePlayer(const GameObject* wolf) const
{
    const GameObject* player = mPlayer.Get();
    if (!player || !player->mTransform || !wolf || !wolf->mTransform)
        return false;
    const Vec2 p = player->mTransform->mPosition;
    const Vec2 w = wolf->mTransform->mPosition;
    // The player must be both near and on the side the wolf faces. With the wolf at x 400 facing 1
    // and the player level with it at 500, the distance 100 is under 150 and 100 * 1 is not
    // negative, so it is seen; facing -1 gives -100 and it is not. A player at exactly the same x
    // counts as in front.
    return Enemies::Distance(w, p) < mDetectionDis && (p.x - w.x) * static_cast<float>(mDirection) >= 0.0f;
}

void WolfStateMachine::HandlePlayerContact(OnCollisionStarted* event)
{
    if (!mCatching && Enemies::IsPlayerContact(event))
        Catch();
}

void WolfStateMachine::HandleLeapContact(OnCollisionStarted* event)
{
    auto* jumpUp = GetState<EnemiesStates::Wolf_JumpUp_State>();
    // The leap's own handler: a wolf walking onto a new floor is not landing.
    if (!event || !jumpUp || mCurrentState != jumpUp)
        return;
    // The touch itself is HandlePlayerContact's, which hears it in this state too.
    if (Enemies::IsPlayerContact(event))
        return;
    const CollisionGroupId floor = GameGroups::kFloor.IdOrDefault();
    if ((jumpUp->mAirborne && InCollisionGroup(event->mColliderA, floor)) || InCollisionGroup(event->mColliderB, floor))
    {
        ChangeState<EnemiesStates::Wolf_Disconcerted_State>();
        jumpUp->mAirborne = false;
    }
}

void WolfStateMachine::HandleLeapFloor(OnCollisionPersisted* event)
{
    auto* jumpUp = GetState<EnemiesStates::Wolf_JumpUp_State>();
    if (!jumpUp || mCurrentState != jumpUp)
        return;
    if (event && event->IsGroup(GameGroups::kFloor.IdOrDefault()))
        jumpUp->mAirborne = true;
}

// The three weights add up to 1, so t = 0 gives the start and t = 1 the end. From (0, 0) to (100,
// 0) with a height of 250 the control point is (50, 250), yet the curve at t = 0.5 only reaches y
// = 125, half the height. Past t = 1 it keeps falling along the same parabola, (150, -375) at t =
// 1.5, so a leap that meets no floor at its target continues downward.
Vec2 WolfStateMachine::LeapPoint(float t) const
{
    const float a = (1.0f - t) * (1.0f - t);
    const float b = 2.0f * t * (1.0f - t);
    const float c = t * t;
    return {a * mJumpStart.x + b * mJumpControl.x + c * mJumpEnd.x,
            a * mJumpStart.y + b * mJumpControl.y + c * mJumpEnd.y};
}

namespace EnemiesStates
{
// The Init of each wolf state calls this before it uses mWolfMachine. The cast is unchecked, so
// these states may only be added to a WolfStateMachine.
void WolfState::Init()
{
    mWolf = mOwner;
    mWolfMachine = static_cast<WolfStateMachine*>(mMachine);
}

void Wolf_Idle_State::Init()
{
    mName = "Wolf_Idle_State";
    WolfState::Init();
    WolfStateMachine& wolf = *mWolfMachine;
    // The level's mInitGen replaces wherever the object stood, and both the patrol limits and the
    // walk home are measured from it.
    wolf.mInitialPos = wolf.mInitGen;
    if (mWolf && mWolf->mTransform)
        mWolf->mTransform->mPosition = wolf.mInitGen;
    wolf.mPlayer = PlayerContext::Instance().Player();
}

void Wolf_Idle_State::OnEnter() { mWolfMachine->mAnimTimer = 0.0f; }

void Wolf_Idle_State::OnUpdate()
{
    WolfStateMachine& wolf = *mWolfMachine;
    if (!PlayerKnown())
        return;
    if (wolf.CanSeePlayer(mWolf))
        wolf.ChangeState<Wolf_JumpUp_State>();
    wolf.mAnimTimer += Enemies::FrameDt();
    // mTimeForPatrol is the wait until patrol starts, so it sets the length of idling;
    // mTimeForIdle in turn sets the length of a patrol.
    if (wolf.mAnimTimer >= wolf.mTimeForPatrol)
        wolf.ChangeState<Wolf_Patrol_State>();
}

void Wolf_Patrol_State::Init()
{
    mName = "Wolf_Patrol_State";
    WolfState::Init();
}

void Wolf_Patrol_State::OnEnter()
{
    mWolfMachine->mAnimTimer = 0.0f;
    mAnim = mWolf ? mWolf->GetComponent<Graphics::AnimComp>() : nullptr;
}

void Wolf_Patrol_State::OnUpdate()
{
    WolfStateMachine& wolf = *mWolfMachine;
    if (!PlayerKnown() || !mAnim || !mWolf->mTransform)
        return;
    if (wolf.CanSeePlayer(mWolf))
        wolf.ChangeState<Wolf_JumpUp_State>();
    Transform2D& t = *mWolf->mTransform;
    const float x0 = t.mPosition.x;
    wolf.mAnimTimer += Enemies::FrameDt();
    if (wolf.mAnimTimer >= wolf.mTimeForIdle)
        wolf.ChangeState<Wolf_Idle_State>();
    const float centre = wolf.mInitGen.x;
    const float range = wolf.mMaxMovingRange;
    // The test uses the x from before this update's step. With home at 400, a range of 400 and
    // steps of 3.5, the wolf passes 799, reaches 802.5, turns there and steps back to 799, which
    // is under the limit of 799.9, so it does not turn twice.
    if (x0 >= centre + range - 0.1f || x0 <= centre - range + 0.1f)
    {
        wolf.mDirection = -wolf.mDirection;
        Enemies::FlipSprite(mAnim.Get());
    }
    t.mPosition.x += static_cast<float>(wolf.mDirection) * wolf.mVelocity;
}

void Wolf_JumpUp_State::Init()
{
    mName = "Wolf_JumpUp_State";
    WolfState::Init();
    if (!mWolf)
        return;
    // Registered once for the machine, not once per leap, so both handlers also hear contacts made
    // in other states and must check the current state first.
    mWolf->mEvents.RegisterHandler(mWolfMachine, &WolfStateMachine::HandleLeapContact);
    mWolf->mEvents.RegisterHandler(mWolfMachine, &WolfStateMachine::HandleLeapFloor);
    SubscribeOnce(mWolf, Messaging::KeyOf<OnCollisionStarted>());
    SubscribeOnce(mWolf, Messaging::KeyOf<OnCollisionPersisted>());
}

void Wolf_JumpUp_State::OnEnter()
{
    WolfStateMachine& wolf = *mWolfMachine;
    GameObject* player = wolf.mPlayer.Get();
    if (!player || !player->mTransform || !mWolf->mTransform)
        return;
    wolf.mAnimTimer = 0.0f;
    wolf.mJumpStart = mWolf->mTransform->mPosition;
    wolf.mJumpEnd = player->mTransform->mPosition;
    wolf.mJumpDistance = Enemies::Distance(wolf.mJumpStart, wolf.mJumpEnd);
    wolf.mJumpControl = {(wolf.mJumpStart.x + wolf.mJumpEnd.x) * 0.5f,
                         (wolf.mJumpStart.y + wolf.mJumpEnd.y) * 0.5f + wolf.mJumpHeight};
}

void Wolf_JumpUp_State::OnUpdate()
{
    WolfStateMachine& wolf = *mWolfMachine;
    if (!PlayerKnown() || !mWolf->mTransform)
        return;
    // The position comes from the curve alone, and the first update, at parameter 0, leaves the
    // wolf at its take-off point.
    mWolf->mTransform->mPosition = wolf.LeapPoint(wolf.mAnimTimer);
    wolf.mAnimTimer += kLeapStep;
    mAirborne = true;
}

void Wolf_Disconcerted_State::Init()
{
    mName = "Wolf_Disconcerted_State";
    WolfState::Init();
}

void Wolf_Disconcerted_State::OnEnter() { mWolfMachine->mAnimTimer = 0.0f; }

void Wolf_Disconcerted_State::OnUpdate()
{
    WolfStateMachine& wolf = *mWolfMachine;
    wolf.mAnimTimer += Enemies::FrameDt();
    if (wolf.mAnimTimer >= wolf.mTimeDisconcerted)
        wolf.ChangeState<Wolf_JumpBack_State>();
}

void Wolf_JumpBack_State::Init()
{
    mName = "Wolf_JumpBack_State";
    WolfState::Init();
}

void Wolf_JumpBack_State::OnEnter()
{
    WolfStateMachine& wolf = *mWolfMachine;
    if (!PlayerKnown())
        return;
    wolf.mAnimTimer = 0.0f;
    mAnim = mWolf ? mWolf->GetComponent<Graphics::AnimComp>() : nullptr;
    FaceHome();
}

void Wolf_JumpBack_State::FaceHome()
{
    WolfStateMachine& wolf = *mWolfMachine;
    if (!mWolf || !mWolf->mTransform)
        return;
    // Turning round is not enough: a leap toward home that falls short leaves home ahead.
    const float x = mWolf->mTransform->mPosition.x;
    if (std::fabs(x - wolf.mInitGen.x) <= kHomeWindow)
        return;
    const int32_t home = x < wolf.mInitGen.x ? 1 : -1;
    if (home == wolf.mDirection)
        return;
    // Sprite and mDirection must turn together, since sight and walking follow mDirection while
    // the picture only flips. With home at 400 and the wolf at 390 facing -1, home is 1, so both
    // change.
    Enemies::FlipSprite(mAnim.Get());
    wolf.mDirection = home;
}

void Wolf_JumpBack_State::OnUpdate()
{
    WolfStateMachine& wolf = *mWolfMachine;
    if (!PlayerKnown() || !mAnim || !mWolf->mTransform)
        return;
    Transform2D& t = *mWolf->mTransform;
    if (std::fabs(t.mPosition.x - wolf.mInitGen.x) <= kHomeWindow)
        wolf.ChangeState<Wolf_Patrol_State>();
    else
        FaceHome();
    // This step uses the direction FaceHome may just have changed, and it is also taken in the
    // update that asks for the patrol.
    t.mPosition.x += static_cast<float>(wolf.mDirection) * wolf.mVelocity;
}
}
