/*
 * Moves an enemy along a route in arcs and decides after each landing whether to hop on, warn or
 * attack. Nodes arrive through AddNode, RebuildPath turns them into points, and BunnyJumpBegin
 * builds a three-point curve from two of these. The jump states then run in order from take-off to
 * landing, sharing mJumpTimer, mCurve and mSightTimer through mBunny. Update looks up the
 * animation and the player before the states run, but they may still find them empty.
 */
#include "Game/Enemies/BunnyStateMachine.h"

#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Enemies/EnemyPattern.h"
#include "Game/Player/PlayerContext.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{
constexpr float kBubbleHeight = 150.0f;
constexpr float kArcOffset = 25.0f;
constexpr float kKillWait = 0.5f;
constexpr int kHops = 5;

// Each list passed in holds rows times columns delays, one per sprite. DelaySum also times states
// by them, so changing an animation's delays can change behaviour too.
void SetAnimation(BunnyState* state, BunnyStateMachine* bunny, const char* name, const char* texture, int rows,
                  int columns, std::vector<float> delays)
{
    state->mName = name;
    state->mBunny = bunny;
    state->mRows = rows;
    state->mColumns = columns;
    state->mSprites = rows * columns;
    state->mDuration = 1.0f;
    state->mSpeed = 1.0f;
    state->mLoop = true;
    state->mTexture = GetTexture(texture);
    state->mDelays = std::move(delays);
}

// (2 - u)u, with the straight 2u on the side the rule names.
float Progress(float u, bool rising)
{
    // On the rise 0.25 eases to 0.4375, below 0.8, so 0.5 is returned. On the fall 0.1 gives the
    // eased 0.19, while 0.2 eases to 0.36 and gives 0.4. The straight branch can exceed 1: the
    // jump states take that as the signal to move on, and EvaluateCurve clamps it.
    const float eased = (2.0f - u) * u;
    if (rising)
        return eased < 0.8f ? 2.0f * u : eased;
    return eased > 0.2f ? 2.0f * u : eased;
}
}

BunnyStateMachine::~BunnyStateMachine()
{
    // Mirrors Initialize, which subscribes the owner's mEvents by address and does nothing there
    // without an owner.
    if (!mOwner)
        return;
    EventDispatcher& dispatcher = EventDispatcher::Instance();
    dispatcher.Unsubscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionStarted>());
    dispatcher.Unsubscribe(&mOwner->mEvents, Messaging::KeyOf<OnPlayerRespawn>());
}

void BunnyStateMachine::Initialize()
{
    if (mOwner)
    {
        mOwner->mEvents.RegisterHandler(this, &BunnyStateMachine::HandlePlayerContact);
        mOwner->mEvents.RegisterHandler(this, &BunnyStateMachine::HandleRespawn);
        EventDispatcher& dispatcher = EventDispatcher::Instance();
        dispatcher.Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionStarted>());
        dispatcher.Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnPlayerRespawn>());
    }
    GetTexture("Exclamation animation.png");
    GetTexture("Interrogation animation.png");

    // BunnyJumpUpwards uses two of these states through GetState without a null check, so all are
    // added before any runs.
    auto* begin = AddState<BunnyJumpBegin>();
    auto* upwards = AddState<BunnyJumpUpwards>();
    auto* apexBegin = AddState<BunnyJumpApexBegin>();
    auto* middle = AddState<BunnyJumpMiddle>();
    auto* apexEnd = AddState<BunnyJumpApexEnd>();
    auto* fall = AddState<BunnyJumpFall>();
    auto* end = AddState<BunnyJumpEnd>();
    auto* warning = AddState<BunnyWarning>();
    auto* detected = AddState<BunnyDetected>();

    SetAnimation(begin, this, "BunnyJumpBegin", "Rabbit walk 1st.png", 1, 6, {0.08f, 0.04f, 0.04f, 0.08f, 0.04f, 0.04f});
    SetAnimation(upwards, this, "BunnyJumpUpwards", "Rabbit walk 2nd.png", 1, 1, {0.08f});
    SetAnimation(apexBegin, this, "BunnyJumpApexBegin", "Rabbit Walk 3rd (1-3).png", 1, 1, {0.04f});
    SetAnimation(middle, this, "BunnyJumpMiddle", "Rabbit Walk 3rd (2-3).png", 1, 1, {0.04f});
    SetAnimation(apexEnd, this, "BunnyJumpApexEnd", "Rabbit Walk 3rd (3-3).png", 1, 1, {0.04f});
    SetAnimation(fall, this, "BunnyJumpFall", "Rabbit walk 4th.png", 1, 5, std::vector<float>(5, 0.08f));
    SetAnimation(end, this, "BunnyJumpEnd", "Rabbit walk 5th.png", 1, 6, {0.08f, 0.08f, 0.04f, 0.04f, 0.04f, 0.24f});
    std::vector<float> warn = {1.08f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.16f, 0.04f, 0.04f, 0.04f,
                               0.04f, 0.2f,  0.08f, 0.04f, 0.08f, 0.08f, 0.16f, 0.08f, 0.04f, 0.04f};
    SetAnimation(warning, this, "BunnyWarning", "Rabbit L2.png", 4, 5, warn);
    // Nine short delays, ten longer ones and a last frame held practically for ever: 20 for the 4
    // by 5 sheet. BunnyDetected does its killing on that held frame.
    std::vector<float> attack(9, 0.04f);
    attack.insert(attack.end(), 10, 0.06f);
    attack.push_back(9999999.0f);
    SetAnimation(detected, this, "BunnyDetected", "Rabbit L3.png", 4, 5, attack);

    mInitialState = mNextState = begin;

    GameObject* question = SpawnBubble("Interrogation animation.png");
    mQuestionBubble = question;
    mQuestionAnim = question->GetComponent<Graphics::AnimComp>();
    GameObject* exclamation = SpawnBubble("Exclamation animation.png");
    mExclamationBubble = exclamation;
    mExclamationAnim = exclamation->GetComponent<Graphics::AnimComp>();
    exclamation->mMode = 3;
}

void BunnyStateMachine::Update()
{
    if (!mAnim && mOwner)
        mAnim = mOwner->GetComponent<Graphics::AnimComp>();
    // Repeated while empty, so a player that appears after Initialize is still found.
    if (!mPlayer)
        mPlayer = PlayerContext::Instance().Player();
    if (GameObject* player = mPlayer.Get(); player && !mPlayerCamouflage)
        mPlayerCamouflage = Enemies::FindCamouflage(player);
    StateMachine::Update();
}

void BunnyStateMachine::LateUpdate()
{
    // mNodes and mPathPoints run in parallel, so a removal here must be followed by a rebuild.
    const size_t before = mNodes.size();
    std::erase_if(mNodes, [](const WeakRef<BunnyNode>& node) { return !node || !node->mAlive; });
    if (mNodes.size() != before)
        RebuildPath();
}

void BunnyStateMachine::AddNode(BunnyNode* node)
{
    // Duplicates are not filtered here; BunnyNode keeps itself to one call with mRegistered.
    if (!node)
        return;
    mNodes.push_back(node);
    RebuildPath();
}

void BunnyStateMachine::RebuildPath()
{
    // The sort dereferences every entry, so expired ones have to go first.
    std::erase_if(mNodes, [](const WeakRef<BunnyNode>& node) { return !node; });
    std::stable_sort(mNodes.begin(), mNodes.end(), [](const WeakRef<BunnyNode>& a, const WeakRef<BunnyNode>& b) {
        return a->index < b->index;
    });
    mPathPoints.clear();
    for (const WeakRef<BunnyNode>& node : mNodes)
    {
        const GameObject* owner = node->mOwner;
        // Positions are copied, so a node that moves later keeps its old point until the next
        // rebuild. A node without a transform still adds a point, which keeps the indexes of both
        // lists equal.
        mPathPoints.push_back(owner && owner->mTransform ? owner->mTransform->mPosition : Vec2{0.0f, 0.0f});
    }
    if (mCurrentNode >= mPathPoints.size())
        mCurrentNode = 0;
}

Vec2 BunnyStateMachine::EvaluateCurve(const std::vector<Vec2>& points, int segment, Vec2 fallback, float progress)
{
    if (points.size() < 2)
        return fallback;
    const float s = std::min(progress, 1.0f);
    const float s2 = s * s;
    if (segment == 0)
    {
        if (points.size() < 3)
            return fallback;
        // These weights lay one parabola through the three points and add up to 1. s = 0 gives 1,
        // 0, 0, the first point; s = 0.5 gives 0.375, 0.75, -0.125; s = 1 gives 0, 1, 0, the
        // middle point.
        const float w0 = s2 / 2.0f - 3.0f * s / 2.0f + 1.0f;
        const float w1 = 2.0f * s - s2;
        const float w2 = s2 / 2.0f - s / 2.0f;
        return {w0 * points[0].x + w1 * points[1].x + w2 * points[2].x,
                w0 * points[0].y + w1 * points[1].y + w2 * points[2].y};
    }
    if (segment >= 1 && points.size() == static_cast<size_t>(segment) + 2)
    {
        const Vec2 previous = points[static_cast<size_t>(segment) - 1];
        const Vec2 current = points[static_cast<size_t>(segment)];
        const Vec2 last = points.back();
        // The same parabola from the middle point on: s = 0 gives 0, 1, 0 and s = 1 gives 0, 0, 1,
        // so both halves meet without a gap.
        const float w0 = s2 / 2.0f - s / 2.0f;
        const float w1 = 1.0f - s2;
        const float w2 = s2 / 2.0f + s / 2.0f;
        return {w0 * previous.x + w1 * current.x + w2 * last.x, w0 * previous.y + w1 * current.y + w2 * last.y};
    }
    return fallback;
}

// mJumpDuration is 0 until BunnyJumpBegin sets it, so the result means something only after a
// take-off has been prepared.
float BunnyStateMachine::RiseProgress(float jumpTimer) const
{
    return Progress(jumpTimer / (mJumpDuration * 0.5f), true);
}

float BunnyStateMachine::FallProgress(float jumpTimer) const
{
    // For a jump of 2 seconds the divisor is 1, and progress goes over 1 once the timer passes 0.5
    // seconds.
    return Progress(jumpTimer / (mJumpDuration * 0.5f), false);
}

Vec2 BunnyStateMachine::Position() const
{
    return mOwner && mOwner->mTransform ? mOwner->mTransform->mPosition : Vec2{0.0f, 0.0f};
}

void BunnyStateMachine::MoveTo(Vec2 position)
{
    if (mOwner && mOwner->mTransform)
        mOwner->mTransform->mPosition = position;
}

float BunnyStateMachine::PlayerDistance() const
{
    const GameObject* player = mPlayer.Get();
    // Infinity fails every "nearer than" test, so a missing player counts as out of range.
    if (!player || !player->mTransform)
        return INFINITY;
    return Enemies::Distance(Position(), player->mTransform->mPosition);
}

void BunnyStateMachine::ShowBubble(GameObject* bubble, bool shown)
{
    if (!bubble)
        return;
    bubble->mMode = shown ? 0 : 3;
    // The bubble does not follow the bunny by itself; a caller that moves the bunny has to call
    // this again.
    if (shown && bubble->mTransform)
    {
        const Vec2 at = Position();
        bubble->mTransform->mPosition = {at.x, at.y + kBubbleHeight};
    }
}

BunnyNode* BunnyStateMachine::CurrentNode() const
{
    // Without a node to return, BunnyJumpBegin falls back to its own default duration and height.
    return mCurrentNode < mNodes.size() ? mNodes[mCurrentNode].Get() : nullptr;
}

bool BunnyStateMachine::CanSeePlayer()
{
    if (!mPlayerCamouflage || !mOwner)
        return false;
    if (!(PlayerDistance() < mDetectionDistance) || Enemies::PlayerCamouflaged())
    {
        if (GameObject* question = mQuestionBubble.Get())
            question->mMode = 3;
        return false;
    }
    ShowBubble(mQuestionBubble.Get(), true);
    // Sight time adds up over a hop: losing the player hides the question bubble but keeps the
    // timer, so short glimpses count together. With a 2-second jump, detection needs more than 1
    // second in total.
    mSightTimer += Enemies::FrameDt();
    if (mSightTimer > mDetectTime)
    {
        ShowBubble(mQuestionBubble.Get(), false);
        ShowBubble(mExclamationBubble.Get(), true);
        // Only recorded here; BunnyJumpEnd acts on it after landing, so being detected does not
        // break off the hop.
        mDetected = true;
    }
    return true;
}

GameObject* BunnyStateMachine::SpawnBubble(const std::string& texture)
{
    GameObject* bubble = GameObjectManager::Instance().CreateObject("sheepQuestion", true);
    if (mOwner && mOwner->mTransform)
    {
        // A starting place only, as ShowBubble moves the bubble when it shows it.
        const Transform2D& b = *mOwner->mTransform;
        bubble->mTransform->mPosition = {b.mPosition.x, b.mPosition.y + b.mScale.y * 0.25f};
        mOwner->mTransform->mZorder = 20.0f;
    }
    bubble->mTransform->mScale = {150.0f, 150.0f};
    auto* anim = bubble->AddComponent<Graphics::AnimComp>();
    Enemies::SetBubbleAnimation(*anim, texture);
    return bubble;
}

void BunnyStateMachine::HandlePlayerContact(OnCollisionStarted* event)
{
    if (Enemies::IsPlayerContact(event) && mPlayer)
        Enemies::KillPlayer(mPlayer.Get());
}

void BunnyStateMachine::HandleRespawn(OnPlayerRespawn*)
{
    // Take-off starts from the current node's point, not from where the bunny stands, so node and
    // position are reset together.
    mCurrentNode = 0;
    if (!mPathPoints.empty())
        MoveTo(mPathPoints[0]);
    ChangeState<BunnyJumpBegin>();
}

float BunnyState::DelaySum() const { return std::accumulate(mDelays.begin(), mDelays.end(), 0.0f); }

void BunnyJumpBegin::OnEnter()
{
    BunnyStateMachine& bunny = *mBunny;
    bunny.mDetected = false;
    bunny.mSightTimer = 0.0f;
    const std::vector<Vec2>& points = bunny.mPathPoints;
    // Without two points no curve is built, and OnUpdate calls this again on each update until
    // there is one.
    if (points.size() < 2)
        return;
    if (bunny.mCurrentNode >= points.size())
        bunny.mCurrentNode = 0;
    const Vec2 current = points[bunny.mCurrentNode];
    const Vec2 next = bunny.mCurrentNode + 1 < points.size() ? points[bunny.mCurrentNode + 1] : points[0];
    Transform2D* t = bunny.mOwner ? bunny.mOwner->mTransform : nullptr;
    const float height = t ? t->mScale.y : 0.0f;
    bunny.mCurve.clear();
    // Heading left gives a positive x scale, any other direction a negative one. fabs keeps the
    // size whatever the sign was before.
    if (t)
        t->mScale.x = next.x < current.x ? std::fabs(t->mScale.x) : -std::fabs(t->mScale.x);
    const BunnyNode* node = bunny.CurrentNode();
    bunny.mJumpDuration = node ? node->jumpDuration : 2.0f;
    bunny.mDetectTime = bunny.mJumpDuration * 0.5f;
    const float heightModifier = node ? node->heightModifier : 1.0f;
    // Nodes at (0, 0) and (400, 100) with modifier 1 give a peak at (200, 500): halfway across,
    // and the horizontal distance above the higher node. With a height of 200 the arc runs from
    // (-25, 75) to (375, 175).
    bunny.mControlPoint = {(next.x + current.x) * 0.5f,
                           std::fabs(next.x - current.x) * heightModifier + std::max(next.y, current.y)};
    bunny.mCurve.push_back({current.x - kArcOffset, current.y + height * 0.5f - kArcOffset});
    bunny.mCurve.push_back(bunny.mControlPoint);
    bunny.mCurve.push_back({next.x - kArcOffset, next.y + height * 0.5f - kArcOffset});
    mStateTimer = 0.0f;
    mLoop = false;
}

void BunnyJumpBegin::OnUpdate()
{
    BunnyStateMachine& bunny = *mBunny;
    if (bunny.mPathPoints.size() < 2 || bunny.mCurve.size() < 2)
    {
        OnEnter();
        return;
    }
    bunny.CanSeePlayer();
    mStateTimer += Enemies::FrameDt();
    if (mStateTimer > DelaySum())
        bunny.ChangeState<BunnyJumpUpwards>();
}

void BunnyJumpUpwards::OnEnter() { mStateTimer = 0.0f; }

void BunnyJumpUpwards::OnUpdate()
{
    BunnyStateMachine& bunny = *mBunny;
    if (bunny.mPathPoints.size() < 2 || bunny.mCurve.size() < 2)
    {
        OnEnter();
        return;
    }
    bunny.CanSeePlayer();
    bunny.MoveTo(BunnyStateMachine::EvaluateCurve(bunny.mCurve, 0, bunny.Position(),
                                                  bunny.RiseProgress(bunny.mJumpTimer)));
    const auto* apexBegin = bunny.GetState<BunnyJumpApexBegin>();
    const auto* middle = bunny.GetState<BunnyJumpMiddle>();
    // Looks ahead by the two apex delays, so the rise ends early enough to fit them in. With 0.04
    // each and a 2-second jump, progress passes 1 when ahead passes 0.5, that is when mJumpTimer
    // passes 0.42.
    const float ahead = apexBegin->mDelays.front() + middle->mDelays.front() + bunny.mJumpTimer;
    if (bunny.RiseProgress(ahead) > 1.0f)
        bunny.ChangeState<BunnyJumpApexBegin>();
    bunny.mJumpTimer += Enemies::FrameDt();
}

namespace
{
// The apex phases hold the bunny on the rising half at the current timer.
void HoldOnRise(BunnyStateMachine& bunny)
{
    if (bunny.mCurve.size() < 2)
        return;
    bunny.MoveTo(
        BunnyStateMachine::EvaluateCurve(bunny.mCurve, 0, bunny.Position(), bunny.RiseProgress(bunny.mJumpTimer)));
}
}

void BunnyJumpApexBegin::OnEnter() { mStateTimer = 0.0f; }

void BunnyJumpApexBegin::OnUpdate()
{
    BunnyStateMachine& bunny = *mBunny;
    bunny.CanSeePlayer();
    HoldOnRise(bunny);
    // mJumpTimer stands still in this state, so the bunny hangs in place for a little over 0.08
    // seconds, twice its single delay.
    if (mStateTimer > 2.0f * DelaySum())
        bunny.ChangeState<BunnyJumpMiddle>();
    mStateTimer += Enemies::FrameDt();
}

void BunnyJumpMiddle::OnEnter() { mStateTimer = 0.0f; }

void BunnyJumpMiddle::OnUpdate()
{
    BunnyStateMachine& bunny = *mBunny;
    bunny.CanSeePlayer();
    HoldOnRise(bunny);
    if (mStateTimer > DelaySum())
    {
        bunny.ChangeState<BunnyJumpApexEnd>();
        // The rise may have stopped short of the peak, so the bunny is put exactly on the point
        // where the fall begins.
        if (bunny.mCurve.size() >= 2)
            bunny.MoveTo(bunny.mCurve[1]);
    }
    const float dt = Enemies::FrameDt();
    mStateTimer += dt;
    bunny.mJumpTimer += dt;
}

void BunnyJumpApexEnd::OnEnter()
{
    // The fall is timed from the peak. BunnyJumpFall must not reset this timer, because it carries
    // on from the progress made here.
    mBunny->mJumpTimer = 0.0f;
    mStateTimer = 0.0f;
}

void BunnyJumpApexEnd::OnUpdate()
{
    BunnyStateMachine& bunny = *mBunny;
    bunny.CanSeePlayer();
    bunny.MoveTo(BunnyStateMachine::EvaluateCurve(bunny.mCurve, 1, bunny.Position(),
                                                  bunny.FallProgress(bunny.mJumpTimer)));
    if (mStateTimer > DelaySum())
        bunny.ChangeState<BunnyJumpFall>();
    const float dt = Enemies::FrameDt();
    bunny.mJumpTimer += dt;
    mStateTimer += dt;
}

void BunnyJumpFall::OnEnter() { mStateTimer = 0.0f; }

void BunnyJumpFall::OnUpdate()
{
    BunnyStateMachine& bunny = *mBunny;
    const float progress = bunny.FallProgress(bunny.mJumpTimer);
    bunny.MoveTo(BunnyStateMachine::EvaluateCurve(bunny.mCurve, 1, bunny.Position(), progress));
    bunny.CanSeePlayer();
    if (progress > 1.0f)
    {
        bunny.ChangeState<BunnyJumpEnd>();
        if (bunny.mCurve.size() >= 3)
            bunny.MoveTo(bunny.mCurve[2]);
    }
    bunny.mJumpTimer += Enemies::FrameDt();
}

void BunnyJumpEnd::OnEnter() { mStateTimer = 0.0f; }

void BunnyJumpEnd::OnUpdate()
{
    BunnyStateMachine& bunny = *mBunny;
    bunny.CanSeePlayer();
    if (mStateTimer > DelaySum())
    {
        // Tested first, because a detected player leaves the sight timer above 0 as well.
        if (bunny.mDetected)
            bunny.ChangeState<BunnyDetected>();
        else if (bunny.mSightTimer != 0.0f)
            bunny.ChangeState<BunnyWarning>();
        else
            bunny.ChangeState<BunnyJumpBegin>();
    }
    mStateTimer += Enemies::FrameDt();
}

void BunnyJumpEnd::OnExit()
{
    BunnyStateMachine& bunny = *mBunny;
    // Advances whichever state follows, so the next take-off starts at the node just reached;
    // after the last node it wraps to 0. The jump timer is cleared here because BunnyJumpUpwards
    // does not do it.
    ++bunny.mCurrentNode;
    if (bunny.mCurrentNode >= bunny.mPathPoints.size())
        bunny.mCurrentNode = 0;
    bunny.mJumpTimer = 0.0f;
    bunny.mSightTimer = 0.0f;
}

void BunnyWarning::OnEnter()
{
    mStateTimer = 0.0f;
    mBunny->mSightTimer = 0.0f;
    mBunny->ShowBubble(mBunny->mQuestionBubble.Get(), true);
}

void BunnyWarning::OnUpdate()
{
    BunnyStateMachine& bunny = *mBunny;
    const float dt = Enemies::FrameDt();
    const float span = DelaySum();
    mStateTimer += dt;
    if (bunny.mPlayer && bunny.PlayerDistance() < bunny.mDetectionDistance && !Enemies::PlayerCamouflaged())
        bunny.mSightTimer += dt;
    // The delays add up to 2.4 seconds, so more than 0.8 seconds near the player starts an attack.
    // That time need not be unbroken.
    if (bunny.mSightTimer > span / 3.0f)
        bunny.ChangeState<BunnyDetected>();
    if (mStateTimer >= span)
        bunny.ChangeState<BunnyJumpBegin>();
    Enemies::LoopBubble(bunny.mQuestionAnim.Get(), mBubbleTimer, dt);
}

void BunnyWarning::OnExit()
{
    mStateTimer = 0.0f;
    mBunny->mSightTimer = 0.0f;
    mBunny->ShowBubble(mBunny->mQuestionBubble.Get(), false);
    if (Graphics::AnimComp* question = mBunny->mQuestionAnim.Get())
    {
        // Rewound so that the next warning starts the bubble at its first frame.
        question->mFrame = 0;
        question->mFrameTime = 0.0f;
    }
}

void BunnyDetected::OnEnter()
{
    BunnyStateMachine& bunny = *mBunny;
    mStateTimer = 0.0f;
    bunny.ShowBubble(bunny.mExclamationBubble.Get(), true);
    mHopCount = 0;
    mLastFrameReached = false;
    GameObject* player = bunny.mPlayer.Get();
    Transform2D* t = bunny.mOwner ? bunny.mOwner->mTransform : nullptr;
    if (bunny.mPlayerCamouflage && t && player && player->mTransform)
        t->mScale.x = player->mTransform->mPosition.x < t->mPosition.x ? std::fabs(t->mScale.x)
                                                                        : -std::fabs(t->mScale.x);
}

void BunnyDetected::OnUpdate()
{
    BunnyStateMachine& bunny = *mBunny;
    Graphics::AnimComp* anim = bunny.mAnim.Get();
    // Repeated on each update so that the bubble keeps up with the moves below.
    bunny.ShowBubble(bunny.mExclamationBubble.Get(), true);
    const float dt = Enemies::FrameDt();
    if (!anim)
    {
        mStateTimer += dt;
        return;
    }
    const uint32_t frame = anim->mFrame;
    Vec2 at = bunny.Position();
    if (frame >= 9 && frame <= 13)
    {
        // mHopCount counts updates, not sprites. It wraps at five here, so the bunny rises by 7 on
        // every update while frames 9 to 13 show.
        if (mHopCount < kHops)
            at.y += 7.0f;
        if (++mHopCount == kHops)
            mHopCount = 0;
    }
    else if (frame >= 14)
    {
        if (mHopCount < kHops)
            at.y -= 30.0f;
        // Not wrapped here, so the descent stops once the count reaches five.
        ++mHopCount;
    }
    bunny.MoveTo(at);
    // The empty test comes first because size() - 1 would wrap to a huge number on an empty list.
    const bool last = !anim->CompDelays.empty() && frame == anim->CompDelays.size() - 1;
    if (last)
        mLastFrameReached = true;
    mStateTimer += dt;
    if (last && mLastFrameReached)
    {
        // The wait grows only while the last frame shows, and must pass 0.5 seconds before the
        // kill.
        mKillWait += dt;
        if (mKillWait > kKillWait)
            Enemies::KillPlayer(bunny.mPlayer.Get());
    }
}

void BunnyDetected::OnExit()
{
    mStateTimer = 0.0f;
    if (Graphics::AnimComp* exclamation = mBunny->mExclamationAnim.Get())
    {
        exclamation->mFrame = 0;
        exclamation->mFrameTime = 0.0f;
    }
    mBunny->ShowBubble(mBunny->mExclamationBubble.Get(), false);
}
