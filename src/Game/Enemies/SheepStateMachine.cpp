/*
 * Runs the sheep as four states that hand over to each other by timers, sight and animation
 * frames. Standing and walking alternate until CanSeePlayer succeeds, which leads through the
 * question-mark phase to the attack; a touch jumps straight to the attack, and its end leads back
 * to standing. The states share the machine's mDirection, mStateTimer and player reference, and
 * each entry clears the timer. Each state also undoes on exit the mirroring it did on entry, so
 * the next one starts from unmirrored art.
 */
#include "Game/Enemies/SheepStateMachine.h"

#include "Engine/Audio/SoundSystem.h"
#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Enemies/EnemyPattern.h"
#include "Game/Player/PlayerContext.h"

#include <cmath>
#include <vector>

namespace
{
void SetAnimation(AnimState* state, const char* texture, int columns, float duration, std::vector<float> delays)
{
    state->mRows = 1;
    state->mColumns = columns;
    state->mSprites = columns;
    state->mDuration = duration;
    state->mSpeed = 1.0f;
    state->mLoop = true;
    state->mTexture = GetTexture(texture);
    state->mDelays = std::move(delays);
}

// Counts only updates in which the bubble is off its last frame, because
// Sheep_Detected_State::OnUpdate returns early during each hold; the attack therefore lasts longer
// than 3 s of real time.
constexpr float kAttackTime = 3.0f;
}

SheepStateMachine::~SheepStateMachine()
{
    ReleaseVoice(mStepsSound);
    mStepsSound = nullptr;
    if (mOwner)
        EventDispatcher::Instance().Unsubscribe(&mOwner->mEvents, Messaging::KeyOf<OnPlayerRespawn>());
}

void SheepStateMachine::Initialize()
{
    using namespace EnemiesStates;
    m_name = "SheepStateMachine";
    auto* patrol = AddState<Sheep_Patrol_State>();
    auto* detection = AddState<Sheep_Detection_State>();
    auto* idle = AddState<Sheep_Idle_State>();
    auto* detected = AddState<Sheep_Detected_State>();
    mInitialState = mNextState = idle;

    SetAnimation(idle, "Sheep Idle.png", 5, 1.0f, std::vector<float>(5, 0.12f));
    SetAnimation(patrol, "Sheep walk.png", 5, 1.0f, {0.08f, 0.12f, 0.12f, 0.08f, 0.08f});
    SetAnimation(detection, "Sheep L2.png", 17, 5.0f,
                 {0.08f, 0.08f, 0.08f, 0.04f, 0.04f, 0.08f, 0.2f, 0.1f, 0.04f, 0.04f, 0.04f, 0.4f, 0.08f, 0.08f,
                  0.04f, 0.16f, 0.08f});
    // The first ten delays add up to 0.68 s, then 999 s freezes the last frame, on which the
    // attack kills, until the state changes.
    SetAnimation(detected, "Sheep L3.png", 11, 1.0f,
                 {0.08f, 0.04f, 0.08f, 0.08f, 0.08f, 0.08f, 0.04f, 0.04f, 0.08f, 0.08f, 999.0f});

    mStepsSound = PlayLoopedSound("PASOS OVEJA.wav", mOwner, true);
    if (mStepsSound)
    {
        mStepsSound->mVolume = 1.0f;
        // Starts silent: Sheep_Patrol_State unpauses the loop on entry and pauses it again on
        // exit.
        mStepsSound->SetPaused(true);
    }

    if (mOwner)
    {
        mOwner->mEvents.RegisterHandler(this, &SheepStateMachine::HandleRespawn);
        EventDispatcher::Instance().Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnPlayerRespawn>());
    }
}

void SheepStateMachine::Update()
{
    if (!mPlayer)
        mPlayer = PlayerContext::Instance().Player();
    if (GameObject* player = mPlayer.Get(); player && !mPlayerCamouflage)
        mPlayerCamouflage = Enemies::FindCamouflage(player);
    // The loop was placed where the sheep stood when it started; it walks.
    if (mStepsSound && mOwner && mOwner->mTransform)
        mStepsSound->mSourcePosition = mOwner->mTransform->mPosition;
    StateMachine::Update();
}

bool SheepStateMachine::CanSeePlayer(const GameObject* sheep) const
{
    const GameObject* player = mPlayer.Get();
    if (!player || !player->mTransform || !sheep || !sheep->mTransform)
        return false;
    const Transform2D& p = *player->mTransform;
    const Transform2D& s = *sheep->mTransform;
    if (!(Enemies::Distance(s.mPosition, p.mPosition) < mDetectionDis))
        return false;
    // Negative when the player is behind. Facing -1 with the sheep at x 0, a player at x 200 gives
    // -200 and is not seen, while one at x -200 gives 200 and passes; equal x gives 0 and passes
    // too.
    if ((p.mPosition.x - s.mPosition.x) * static_cast<float>(mDirection) < 0.0f)
        return false;
    if (Enemies::PlayerCamouflaged())
        return false;
    // The player's height minus its full y scale must not fall below the same value for the sheep.
    // A sheep at y 80 with scale 200 gives -120, so a player with scale 100 is seen from y -20
    // upwards.
    return p.mPosition.y - p.mScale.y >= s.mPosition.y - s.mScale.y;
}

GameObject* SheepStateMachine::SpawnBubble(const std::string& texture)
{
    GameObject* bubble = GameObjectManager::Instance().CreateObject("sheepQuestion", true);
    mBubble = bubble;
    if (mOwner && mOwner->mTransform && bubble->mTransform)
    {
        const Transform2D& s = *mOwner->mTransform;
        bubble->mTransform->mPosition = {s.mPosition.x + static_cast<float>(mDirection) * (s.mScale.x / 4.5f),
                                         s.mPosition.y + s.mScale.y * 0.25f};
    }
    if (bubble->mTransform)
        bubble->mTransform->mScale = {150.0f, 150.0f};
    auto* anim = bubble->AddComponent<Graphics::AnimComp>();
    Enemies::SetBubbleAnimation(*anim, texture);
    return bubble;
}

void SheepStateMachine::HandleRespawn(OnPlayerRespawn*)
{
    if (mOwner && mOwner->mTransform)
        mOwner->mTransform->mPosition = mInitialPos;
    mDirection = -1;
    ChangeState<EnemiesStates::Sheep_Idle_State>();
}

void SheepStateMachine::HandlePlayerContact(OnCollisionStarted* event)
{
    if (Enemies::IsPlayerContact(event))
        ChangeState<EnemiesStates::Sheep_Detected_State>();
}

void SheepStateMachine::FlipSprite(Graphics::AnimComp* anim) { Enemies::FlipSprite(anim); }

namespace EnemiesStates
{
void SheepState::Init()
{
    mSheep = mOwner;
    mSheepMachine = static_cast<SheepStateMachine*>(mMachine);
    mAnim = mOwner ? mOwner->GetComponent<Graphics::AnimComp>() : nullptr;
}

void SheepState::MirrorOnEnter()
{
    // The art faces -x, so only direction 1 needs a flip; mFlipped remembers it because mDirection
    // may change before the exit.
    if (mSheepMachine->mDirection == 1)
    {
        mSheepMachine->FlipSprite(mAnim.Get());
        mFlipped = true;
    }
}

void SheepState::MirrorBackOnExit()
{
    if (mFlipped)
    {
        mSheepMachine->FlipSprite(mAnim.Get());
        mFlipped = false;
    }
}

void SheepState::ShowBubble(const std::string& texture)
{
    mBubble = mSheepMachine->SpawnBubble(texture);
    mBubbleAnim = mBubble ? mBubble->GetComponent<Graphics::AnimComp>() : nullptr;
    mBubbleTimer = 0.0f;
}

void SheepState::KillBubble()
{
    if (Graphics::AnimComp* anim = mBubbleAnim.Get())
        anim->mFrame = 0;
    if (GameObject* bubble = mBubble.Get())
        GameObjectManager::Instance().Kill(bubble);
    mBubble.Reset();
    mBubbleAnim.Reset();
}

namespace
{
// The handler sits on the machine, not on a state, so a touch starts the attack whichever state is
// current, even during the idle cooldown.
void SubscribeContact(GameObject* sheep, SheepStateMachine* machine)
{
    if (!sheep)
        return;
    sheep->mEvents.RegisterHandler(machine, &SheepStateMachine::HandlePlayerContact);
    EventDispatcher::Instance().Subscribe(&sheep->mEvents, Messaging::KeyOf<OnCollisionStarted>());
}
}

void Sheep_Idle_State::Init()
{
    mName = "Sheep_Idle_State";
    SheepState::Init();
    SheepStateMachine& sheep = *mSheepMachine;
    // Overwrites any mInitialPos loaded from the level, so a respawn returns the sheep to
    // mInitGen.
    sheep.mInitialPos = sheep.mInitGen;
    if (mSheep && mSheep->mTransform)
    {
        Transform2D& t = *mSheep->mTransform;
        t.mPosition = sheep.mInitGen;
        t.mScale = {std::fabs(t.mScale.x), std::fabs(t.mScale.y)};
    }
    sheep.mDirection = -1;
    SubscribeContact(mSheep, mSheepMachine);
}

void Sheep_Idle_State::OnEnter()
{
    mSheepMachine->mStateTimer = 0.0f;
    MirrorOnEnter();
    mCooldownTimer = 0.0f;
    if (mSheepMachine->mPreviousState && mSheepMachine->mPreviousState == mSheepMachine->GetState<Sheep_Detected_State>())
        mCooldownActive = true;
}

void Sheep_Idle_State::OnUpdate()
{
    SheepStateMachine& sheep = *mSheepMachine;
    if (!sheep.mPlayer || !mAnim)
        return;
    const float dt = Enemies::FrameDt();
    // Neither sight nor the patrol timer runs during the cooldown. With the defaults the sheep
    // walks again about 4 + 1 = 5 s after an attack, against 1 s after an ordinary stop.
    if (mCooldownActive && mCooldown > mCooldownTimer)
    {
        mCooldownTimer += dt;
        return;
    }
    mCooldownActive = false;
    if (sheep.CanSeePlayer(mSheep))
        sheep.ChangeState<Sheep_Detection_State>();
    sheep.mStateTimer += dt;
    // mTimeForPatrol is how long the sheep stands before it patrols, and mTimeForIdle how long it
    // walks before it stands.
    if (sheep.mStateTimer >= sheep.mTimeForPatrol)
        sheep.ChangeState<Sheep_Patrol_State>();
}

void Sheep_Idle_State::OnExit() { MirrorBackOnExit(); }

void Sheep_Patrol_State::Init()
{
    mName = "Sheep_Patrol_State";
    SheepState::Init();
    SubscribeContact(mSheep, mSheepMachine);
}

void Sheep_Patrol_State::OnEnter()
{
    mSheepMachine->mStateTimer = 0.0f;
    MirrorOnEnter();
    if (mSheepMachine->mStepsSound)
        mSheepMachine->mStepsSound->SetPaused(false);
}

void Sheep_Patrol_State::OnUpdate()
{
    SheepStateMachine& sheep = *mSheepMachine;
    if (!sheep.mPlayer || !mAnim || !mSheep->mTransform)
        return;
    if (sheep.CanSeePlayer(mSheep))
        sheep.ChangeState<Sheep_Detection_State>();
    Transform2D& t = *mSheep->mTransform;
    const float x0 = t.mPosition.x;
    sheep.mStateTimer += Enemies::FrameDt();
    if (sheep.mStateTimer >= sheep.mTimeForIdle)
        sheep.ChangeState<Sheep_Idle_State>();
    const float centre = sheep.mInitGen.x;
    const float range = sheep.mMaxMovingRange;
    int32_t direction = sheep.mDirection;
    // The edges assign a direction rather than toggle it, so lingering within the 0.1 margin
    // cannot turn the sheep twice. With centre 0 and range 850 it turns left at x 849.9 and right
    // at x -849.9; in between the direction stays.
    if (x0 >= centre + range - 0.1f)
        direction = -1;
    else if (x0 <= centre - range + 0.1f)
        direction = 1;
    if (direction != sheep.mDirection)
    {
        sheep.mDirection = direction;
        sheep.FlipSprite(mAnim.Get());
        // Turning to 1 leaves the sprite mirrored and turning to -1 restores it, so mFlipped must
        // follow or the exit would flip wrongly.
        mFlipped = direction == 1;
    }
    // mVelocity is a step per update, not per second: 3.5 at 60 updates a second makes 210 units a
    // second.
    t.mPosition.x += static_cast<float>(sheep.mDirection) * sheep.mVelocity;
}

void Sheep_Patrol_State::OnExit()
{
    MirrorBackOnExit();
    if (mSheepMachine->mStepsSound)
        mSheepMachine->mStepsSound->SetPaused(true);
}

void Sheep_Detection_State::Init()
{
    mName = "Sheep_Detection_State";
    SheepState::Init();
    SubscribeContact(mSheep, mSheepMachine);
}

void Sheep_Detection_State::OnEnter()
{
    mSheepMachine->mStateTimer = 0.0f;
    MirrorOnEnter();
    GameObject* player = mSheepMachine->mPlayer.Get();
    mCamouflage = player ? Enemies::FindCamouflage(player) : nullptr;
    ShowBubble("Interrogation animation.png");
}

void Sheep_Detection_State::OnUpdate()
{
    SheepStateMachine& sheep = *mSheepMachine;
    GameObject* player = sheep.mPlayer.Get();
    Graphics::AnimComp* anim = mAnim.Get();
    if (!player || !anim || !mCamouflage)
        return;
    const float dt = Enemies::FrameDt();
    // While the bubble holds, none of the checks below run. Counted from the start of both
    // animations, the first hold spans about 0.72 to 1.28 s and the sheep's frame 16 is due at
    // 1.58 s for 0.08 s; changed delays that let them overlap would postpone the attack.
    if (Enemies::LoopBubble(mBubbleAnim.Get(), mBubbleTimer, dt))
        return;
    sheep.mStateTimer += dt;
    if (static_cast<int64_t>(anim->mFrame) == anim->CompSprites - 1)
        sheep.ChangeState<Sheep_Detected_State>();
    // Walking out of range calms the sheep only if the player is uncamouflaged; camouflage beyond
    // mDetectionDis does not stop the attack from coming.
    if (player->mTransform && mSheep->mTransform &&
        Enemies::Distance(mSheep->mTransform->mPosition, player->mTransform->mPosition) > sheep.mDetectionDis &&
        !Enemies::PlayerCamouflaged())
        sheep.ChangeState<Sheep_Patrol_State>();
}

void Sheep_Detection_State::OnExit()
{
    MirrorBackOnExit();
    KillBubble();
}

void Sheep_Detected_State::Init()
{
    mName = "Sheep_Detected_State";
    SheepState::Init();
}

void Sheep_Detected_State::OnEnter()
{
    mSheepMachine->mStateTimer = 0.0f;
    MirrorOnEnter();
    ShowBubble("Exclamation animation.png");
}

void Sheep_Detected_State::OnUpdate()
{
    SheepStateMachine& sheep = *mSheepMachine;
    Graphics::AnimComp* anim = mAnim.Get();
    if (!sheep.mPlayer || !anim)
        return;
    const float dt = Enemies::FrameDt();
    if (Enemies::LoopBubble(mBubbleAnim.Get(), mBubbleTimer, dt))
        return;
    sheep.mStateTimer += dt;
    if (sheep.mStateTimer >= kAttackTime)
        sheep.ChangeState<Sheep_Idle_State>();
    // No distance or camouflage test here: once the attack has begun, its last frame kills the
    // player wherever it stands.
    if (static_cast<int64_t>(anim->mFrame) == anim->CompSprites - 1)
        Enemies::KillPlayer(sheep.mPlayer.Get());
}

void Sheep_Detected_State::OnExit()
{
    MirrorBackOnExit();
    mSheepMachine->mStateTimer = 0.0f;
    KillBubble();
}
}
