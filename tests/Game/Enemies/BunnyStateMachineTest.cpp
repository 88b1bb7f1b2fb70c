/*
 * Drives one bunny enemy frame by frame and checks its hop path, sight, warning, attack and
 * respawn. The fixture loads the level and runs a frame, so a test body starts with the machine
 * already in its first state. Tests then either step until a named state is current or request a
 * state with ChangeState, which is followed by a Step before the new state is checked. The player
 * is moved near, far or onto the bunny between steps, and the outcome is read from the machine's
 * state, its curve and path points, its bubbles and the player's damage state.
 */
#include "Game/Enemies/BunnyStateMachine.h"

#include "Engine/Graphics/GraphicsComponents/AnimComp.h"

#include "Game/Enemies/EnemyFixture.h"
#include "Game/Player/Respawn/RespawnPlayer.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
void ExpectPoint(Vec2 actual, Vec2 expected, const char* what)
{
    // Curve points come out of float arithmetic, so they are compared with a tolerance. Both
    // checks are EXPECT, so a wrong x does not hide a wrong y.
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// 3000 units to the left, far beyond the 600-unit sight range that the sight cases below pin down.
const Vec2 kFar{-3000.0f, 90.0f};
// Within sight of every point of the hop between the nodes, never touching it.
const Vec2 kNear{200.0f, 90.0f};
}

class BunnyTest : public EnemyFixture
{
protected:
    void SetUp() override
    {
        EnemyFixture::SetUp();
        Start("bunny.level");
        mBunny = MachineOn<BunnyStateMachine>("bunny");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use mBunny
        // without checking it again.
        ASSERT_NE(mBunny, nullptr);
        mBunnyObject = FindObjectByName("bunny");
    }

    Vec2 BunnyAt() const { return PositionOf(mBunnyObject); }

    // Steps until the named state has been entered; false if it was not within maxFrames.
    bool Reach(const std::string& state, int maxFrames = 300) { return FramesUntil(mBunny, state, maxFrames) != -1; }

    // Steps while the bunny stays in state; returns the state it went to.
    std::string Leave(const std::string& state, int maxFrames = 400)
    {
        // The name is checked before stepping, so nothing runs if the bunny is not in the state.
        // If maxFrames pass first, the same state's name is returned and the caller's comparison
        // fails instead of looping forever.
        for (int i = 0; i < maxFrames && CurrentName(mBunny) == state; ++i)
            Step();
        return CurrentName(mBunny);
    }

    BunnyStateMachine* mBunny = nullptr;
    GameObject* mBunnyObject = nullptr;
};

TEST_F(BunnyTest, HopsAlongTheArcsThereAndBack)
{
    EXPECT_EQ(mBunny->m_name, "Bunny State Machine");
    EXPECT_EQ(mBunnyObject->mTransform->mZorder, 20.0f);
    struct Hop
    {
        Vec2 start;
        Vec2 end;
        bool facesRight;
    };
    // The nodes stand at x 0 and 400 on y 0. Each curve end lies 25 left of its node and 25 above
    // it, giving -25 and 375, while the apex x of 200 is midway between the nodes rather than
    // between the curve ends.
    const Hop hops[] = {{{-25.0f, 25.0f}, {375.0f, 25.0f}, true}, {{375.0f, 25.0f}, {-25.0f, 25.0f}, false}};
    for (const Hop& hop : hops)
    {
        // Reach steps before it looks, so the second round waits for the next hop's rise. The
        // states are awaited in the order of the hop, because waiting for an earlier one would run
        // on into the following hop.
        ASSERT_TRUE(Reach("BunnyJumpUpwards"));
        ASSERT_EQ(mBunny->mCurve.size(), 3u);
        ExpectPoint(mBunny->mCurve[0], hop.start, "start");
        ExpectPoint(mBunny->mCurve[1], {200.0f, 400.0f}, "apex");
        ExpectPoint(mBunny->mCurve[2], hop.end, "end");
        // A negative x scale means the bunny faces right.
        EXPECT_EQ(mBunnyObject->mTransform->mScale.x < 0.0f, hop.facesRight);
        ASSERT_TRUE(Reach("BunnyJumpApexEnd"));
        ExpectPoint(BunnyAt(), {200.0f, 400.0f}, "at the apex");
        ASSERT_TRUE(Reach("BunnyJumpEnd"));
        ExpectPoint(BunnyAt(), hop.end, "landed");
    }
}

TEST_F(BunnyTest, EvaluateCurveHalves)
{
    const std::vector<Vec2> arc = {{-25.0f, 25.0f}, {200.0f, 400.0f}, {375.0f, 25.0f}};
    struct Case
    {
        int segment;
        float progress;
        Vec2 expected;
    };
    // Progress is limited to the end of its half, so 7.0 gives the same point as 1.0. Three points
    // make two halves, 0 and 1, and asking for segment 2 returns the position passed in, {9, 9}.
    const Case cases[] = {{0, 0.0f, arc[0]},    {0, 1.0f, arc[1]}, {0, 7.0f, arc[1]}, {1, 0.0f, arc[1]},
                          {1, 1.0f, arc[2]},    {2, 0.5f, {9.0f, 9.0f}}};
    for (const Case& c : cases)
        ExpectPoint(BunnyStateMachine::EvaluateCurve(arc, c.segment, {9.0f, 9.0f}, c.progress), c.expected, "case");
    // A single point makes no curve, so the passed position comes back here too.
    ExpectPoint(BunnyStateMachine::EvaluateCurve({{1.0f, 1.0f}}, 0, {9.0f, 9.0f}, 0.5f), {9.0f, 9.0f}, "one point");
}

TEST_F(BunnyTest, RouteRunsByIndexAndEqualIndexesByRegistration)
{
    ASSERT_EQ(mBunny->mPathPoints.size(), 2u);
    struct NodeSpec
    {
        int index;
        float x;
    };
    // Indexes are added out of order and 1 is used twice. In the expected route 200 leads with
    // index 0, then come 0, 100 and 300. The level's node at 0 shares index 1 and precedes the new
    // ones because it registered first, while the node at 400 has a higher index and stays last.
    for (const NodeSpec& wanted : {NodeSpec{1, 100.0f}, NodeSpec{0, 200.0f}, NodeSpec{1, 300.0f}})
    {
        GameObject* marker = GameObjectManager::Instance().CreateObject("marker", true);
        marker->mTransform->mPosition = {wanted.x, 0.0f};
        auto* node = marker->AddComponent<BunnyNode>();
        node->index = wanted.index;
        // The node belongs to a bunny through this ID, which is set after the component is added,
        // so a frame has to run before the route is read.
        node->bunnyCogPath.mId = mBunnyObject->mId;
    }
    Step();
    std::vector<float> xs;
    for (Vec2 point : mBunny->mPathPoints)
        xs.push_back(point.x);
    EXPECT_EQ(xs, (std::vector<float>{200.0f, 0.0f, 100.0f, 300.0f, 400.0f}));
}

struct BunnySightCase
{
    const char* name;
    Vec2 offset;
    bool camouflaged;
    bool seen;
};

class BunnySightTest : public BunnyTest, public ::testing::WithParamInterface<BunnySightCase>
{
};

TEST_P(BunnySightTest, SeesWithinRangeInAnyDirectionUnlessCamouflaged)
{
    const BunnySightCase& c = GetParam();
    // The position is written directly and no frame runs before the sight check, so neither the
    // player nor the bunny can move away from the tested offset.
    PlayerTransform()->mPosition = {BunnyAt().x + c.offset.x, BunnyAt().y + c.offset.y};
    CamouflageActive = c.camouflaged;
    EXPECT_EQ(mBunny->CanSeePlayer(), c.seen);
    // No frame runs after CanSeePlayer, so the call itself has to leave the question bubble in the
    // matching mode.
    EXPECT_EQ(mBunny->mQuestionBubble->mMode, c.seen ? 0 : 3);
}

// The range excludes its limit: 599 units is seen and 600 is not. Facing does not matter, unlike
// for the sheep, and a camouflaged player is missed even at 100 units.
INSTANTIATE_TEST_SUITE_P(Cases, BunnySightTest,
                         ::testing::Values(BunnySightCase{"InFront", {599.0f, 0.0f}, false, true},
                                           BunnySightCase{"Behind", {-599.0f, 0.0f}, false, true},
                                           BunnySightCase{"Below", {0.0f, -599.0f}, false, true},
                                           BunnySightCase{"AtRange", {600.0f, 0.0f}, false, false},
                                           BunnySightCase{"Camouflaged", {100.0f, 0.0f}, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HopSightCase
{
    const char* name;
    int frames;
    const char* after;
};

class BunnyHopSightTest : public BunnyTest, public ::testing::WithParamInterface<HopSightCase>
{
};

TEST_P(BunnyHopSightTest, SightDuringAHopDecidesTheLanding)
{
    ASSERT_TRUE(Reach("BunnyJumpUpwards"));
    // The player is near for the given number of frames and far away again before the landing, so
    // the landing has to depend on what was seen during the hop, not on where the player is then.
    Place(kNear);
    Steps(GetParam().frames);
    Place(kFar);
    ASSERT_TRUE(Reach("BunnyJumpEnd"));
    EXPECT_EQ(Leave("BunnyJumpEnd"), GetParam().after);
}

// At 60 frames a second, 18 frames are 0.3 s of sight and lead to a warning, while 66 frames are
// 1.1 s and lead straight to the attack.
INSTANTIATE_TEST_SUITE_P(Cases, BunnyHopSightTest,
                         ::testing::Values(HopSightCase{"Unseen", 0, "BunnyJumpBegin"},
                                           HopSightCase{"Glimpsed", 18, "BunnyWarning"},
                                           HopSightCase{"Watched", 66, "BunnyDetected"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WarningCase
{
    const char* name;
    int first;
    int second;
    const char* after;
    // Zero skips the duration check.
    float seconds;
};

class BunnyWarningTest : public BunnyTest, public ::testing::WithParamInterface<WarningCase>
{
};

TEST_P(BunnyWarningTest, StayingNearLongEnoughInTotalIsAttacked)
{
    const WarningCase& c = GetParam();
    mBunny->ChangeState<BunnyWarning>();
    Step();
    // The Step above entered the warning, so it counts as its first frame.
    int frames = 1;
    // Near the bunny standing at its first node, out of reach.
    const Vec2 near{BunnyAt().x - 300.0f, 90.0f};
    // The two stays are split by 20 frames out of sight, so the time near has to add up across the
    // gap. 30 + 24 frames make 0.9 s and bring the attack; 12 + 12 make 0.4 s and do not.
    for (int part : {c.first, c.second})
    {
        Place(near);
        Steps(part);
        Place(kFar);
        Steps(20);
        frames += part + 20;
    }
    // The count goes on from the two stays: 1 + 32 + 32 = 65 frames for the short case, then up to
    // about 144, which is 2.4 s.
    for (; frames < 400 && CurrentName(mBunny) == "BunnyWarning"; ++frames)
        Step();
    EXPECT_EQ(CurrentName(mBunny), c.after);
    if (c.seconds > 0.0f)
    {
        EXPECT_NEAR(frames / 60.0f, c.seconds, 2.0f / 60.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BunnyWarningTest,
                         ::testing::Values(WarningCase{"TwiceAHalfSecond", 30, 24, "BunnyDetected", 0.0f},
                                           WarningCase{"TwiceAFifth", 12, 12, "BunnyJumpBegin", 2.4f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BunnyTest, AttackKillsOnTheLastFrameAndEndsOnlyWithTheRespawn)
{
    mBunny->ChangeState<BunnyDetected>();
    Step();
    EXPECT_EQ(mBunny->mExclamationBubble->mMode, 0);
    ASSERT_TRUE(RunUntil([&] { return PlayerKilled(); }, 200));
    EXPECT_EQ(CurrentName(mBunny), "BunnyDetected");
    // The first attack waits half a second on the last frame: 9 x 0.04 + 10 x 0.06 + 0.5.
    EXPECT_GT(mBunny->GetState<BunnyDetected>()->mKillWait, 0.5f);
    // The bunny stays in its attack until the player respawns. The player first lies 3 s, or 180
    // frames, in the damage state, which 400 frames cover.
    ASSERT_TRUE(Reach("BunnyJumpBegin", 400));
    EXPECT_EQ(mBunny->mExclamationBubble->mMode, 3);
    ExpectPoint(BunnyAt(), {0.0f, 0.0f}, "back at the first node");
}

// The attack bobs: up 7 a game frame while the animation shows frames 9 to 13, then down
// 30 a game frame for the rest of five counted frames once it shows 14 or later.
TEST_F(BunnyTest, TheAttackBobsUpThenDropsBack)
{
    mBunny->ChangeState<BunnyDetected>();
    Step();
    ASSERT_EQ(CurrentName(mBunny), "BunnyDetected");
    Graphics::AnimComp* anim = mBunnyObject->GetComponent<Graphics::AnimComp>();
    ASSERT_NE(anim, nullptr);
    // Held on a frame, so each game frame sees the frame set here.
    anim->mPlaying = false;
    const struct
    {
        uint32_t mFrame;
        int mSteps;
        std::vector<float> mRises;
    } phases[] = {
        {5, 3, {0, 0, 0}},
        {10, 7, {7, 7, 7, 7, 7, 7, 7}},
        // Seven counted frames wrapped the count to 2: three drops are left.
        {15, 5, {-30, -30, -30, 0, 0}},
    };
    // Cleared so the phases start from a known count, whatever the frame that entered the state
    // did.
    mBunny->GetState<BunnyDetected>()->mHopCount = 0;
    for (const auto& phase : phases)
    {
        anim->mFrame = phase.mFrame;
        std::vector<float> rises;
        for (int i = 0; i < phase.mSteps; ++i)
        {
            const float before = BunnyAt().y;
            Step();
            // If the animation moved on by itself, the rises would belong to another frame and the
            // comparison would mean nothing.
            ASSERT_EQ(anim->mFrame, phase.mFrame);
            rises.push_back(BunnyAt().y - before);
        }
        EXPECT_EQ(rises, phase.mRises) << "frame " << phase.mFrame;
    }
    EXPECT_FALSE(PlayerKilled()) << "the last frame was never shown";
}

TEST_F(BunnyTest, TouchInMidAirKills)
{
    ASSERT_TRUE(Reach("BunnyJumpApexBegin"));
    Place(BunnyAt());
    Step();
    EXPECT_TRUE(PlayerKilled());
}

TEST_F(BunnyTest, RespawnInMidAirSendsItToTheFirstNode)
{
    ASSERT_TRUE(Reach("BunnyJumpFall"));
    Step();
    // Kept to show that the respawn changes the state and the node but leaves the jump timer as it
    // was, which is why the comparison below is exact.
    const float leftover = mBunny->mJumpTimer;
    RespawnPlayer();
    Step();
    EXPECT_EQ(CurrentName(mBunny), "BunnyJumpBegin");
    EXPECT_EQ(mBunny->mCurrentNode, 0u);
    EXPECT_EQ(mBunny->mJumpTimer, leftover);
    ASSERT_TRUE(Reach("BunnyJumpUpwards"));
    ExpectPoint(mBunny->mCurve[0], {-25.0f, 25.0f}, "next hop from the first node");
}

TEST_F(BunnyTest, LosingItsNodesNeverIndexesPastThePath)
{
    ASSERT_TRUE(Reach("BunnyJumpEnd"));
    Step();
    ASSERT_TRUE(Reach("BunnyJumpUpwards"));
    // The second hop starts from node 1, so removing a node leaves this index equal to the new
    // path size of 1. The next frame has to bring it back to 0.
    ASSERT_EQ(mBunny->mCurrentNode, 1u);
    GameObjectManager::Instance().Kill(FindObjectByName("node2"));
    Step();
    EXPECT_EQ(mBunny->mPathPoints.size(), 1u);
    EXPECT_EQ(mBunny->mCurrentNode, 0u);
    // A rise with one point left holds still until a second node comes or the player respawns.
    Steps(30);
    EXPECT_EQ(CurrentName(mBunny), "BunnyJumpUpwards");
    RespawnPlayer();
    Steps(30);
    EXPECT_EQ(CurrentName(mBunny), "BunnyJumpBegin");
    ExpectPoint(BunnyAt(), {0.0f, 0.0f}, "at the one node left");
    GameObjectManager::Instance().Kill(FindObjectByName("node1"));
    Step();
    EXPECT_TRUE(mBunny->mPathPoints.empty());
    // With an empty path the respawn has no node to send the bunny to, so it must stay where it
    // is.
    const Vec2 before = BunnyAt();
    RespawnPlayer();
    Steps(3);
    ExpectPoint(BunnyAt(), before, "no point to go back to");
}
