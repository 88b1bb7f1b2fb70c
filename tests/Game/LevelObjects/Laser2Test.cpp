/*
 * Checks a beam that runs a 10 s cycle: on and deadly for 4 s, then off, with a harmless warning
 * in the last 0.7 s before it comes on again. The tests add up the time that Frame returns to find
 * their place in the cycle, then touch the beam with the player. A burn shows either as the player
 * standing at the checkpoint or as a call counted by a RespawnListener.
 */
#include "Game/LevelObjects/Laser2.h"

#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"

#include "Support/LevelObjectsFixture.h"
#include "Support/RecordingComponents.h"

#include <ostream>
#include <set>

namespace
{
class Laser2Test : public LevelObjectsFixture
{
protected:
    Laser2* MakeBeam()
    {
        StartLevelObjects();
        PlayerStateMachine::LastCheckpointPosition = {-700, 90};
        GameObject* beam = MakeStaticBox("beam", {3000, 90}, {50, 400}, "hazard");
        beam->AddComponent<Graphics::Renderable>();
        return beam->AddComponent<Laser2>();
    }
    static float Alpha(const Laser2* laser) { return laser->mOwner->GetComponent<Graphics::Renderable>()->mColor.w; }
};

TEST_F(Laser2Test, DeadlyForTheFirstFourSecondsOfEveryTen)
{
    StartLevelObjects();
    PlayerStateMachine::LastCheckpointPosition = {-700, 90};
    GameObject* beam = MakeStaticBox("beam", {3000, 90}, {50, 400}, "hazard");
    beam->AddComponent<Graphics::Renderable>();
    auto* laser = beam->AddComponent<Laser2>();
    // The times run on from one phase to the next, since t is not reset: 10.2 lies 0.2 s into the
    // second cycle, and 14.1 just after its 4 s of beam.
    struct Phase
    {
        float until;
        bool on;
    } const phases[] = {{3.9f, true}, {9.2f, false}, {10.2f, true}, {14.1f, false}};
    float t = 0.0f;
    for (const Phase& phase : phases)
    {
        while (t < phase.until)
            t += Frame();
        EXPECT_TRUE(beam->GetComponent<Collider>()->isGhost) << "at " << t;
        EXPECT_EQ(laser->mOn, phase.on) << "at " << t;
        EXPECT_EQ(beam->GetComponent<Graphics::Renderable>()->mColor.w, phase.on ? 1.0f : 0.0f) << "at " << t;
        // An earlier burn left the player at x -700. Without this move the next check would find
        // him there even if the beam did nothing.
        Place({0, 90});
        Touch(Player(), beam);
        EXPECT_EQ(Position().x == -700.0f, phase.on) << "at " << t;
    }
}

// In the 0.7 s before it comes on the beam flickers faintly and hums once,
// and touching it then does nothing.
TEST_F(Laser2Test, WarnsHarmlesslyBeforeItComesOn)
{
    Laser2* laser = MakeBeam();
    auto* respawns = GameObjectManager::Instance().CreateObject("listener", true)->AddComponent<RespawnListener>();
    float t = 0.0f;
    while (t < 9.2f)
        t += Frame();
    EXPECT_FALSE(laser->mWarning);
    EXPECT_EQ(Alpha(laser), 0.0f);
    EXPECT_EQ(PlayCount("LASER WARNING.wav"), 0);
    for (int cycle = 1; cycle <= 2; ++cycle)
    {
        std::set<float> alphas;
        float warned = 0.0f;
        // The frame limit ends the loop if the beam never comes on. The frame that turns it on has
        // mWarning false and is skipped, so the touches below fall only on warning frames.
        for (int frame = 0; !laser->mOn && frame < 120; ++frame)
        {
            const float dt = Frame();
            t += dt;
            if (!laser->mWarning)
                continue;
            warned += dt;
            alphas.insert(Alpha(laser));
            Place({0, 90});
            Touch(Player(), laser->mOwner);
        }
        EXPECT_NEAR(warned, 0.7f, 0.05f) << "cycle " << cycle;
        // The set keeps each distinct alpha once, so two entries mean that the beam switches
        // between two levels and does not fade.
        EXPECT_EQ(alphas.size(), 2u) << "a flicker, cycle " << cycle;
        for (float alpha : alphas)
            EXPECT_TRUE(alpha > 0.0f && alpha < 0.5f) << "faint, not the beam: " << alpha;
        EXPECT_EQ(respawns->mCalls, 0) << "the warning burnt, cycle " << cycle;
        EXPECT_EQ(PlayCount("LASER WARNING.wav"), cycle) << "one hum per warning";
        EXPECT_FALSE(laser->mWarning);
        EXPECT_EQ(Alpha(laser), 1.0f);
        // Runs to 0.1 s before the next warning is due: 19.2 s after the first cycle, where the
        // warning starts at 19.3 s.
        while (t < 10.0f * static_cast<float>(cycle) + 9.2f)
            t += Frame();
    }
}

struct WarnedCase
{
    const char* mName;
    bool mStepsOut;
};

// GoogleTest finds this by the argument's type and prints the name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const WarnedCase& c, std::ostream* out) { *out << c.mName; }

class Laser2WarnedTest : public Laser2Test, public ::testing::WithParamInterface<WarnedCase>
{
};

// A player standing in the beam's way when the warning starts: stepping out
// then is enough, staying put is not.
TEST_P(Laser2WarnedTest, StepOutDuringTheWarningOrBeBurnt)
{
    Laser2* laser = MakeBeam();
    auto* respawns = GameObjectManager::Instance().CreateObject("listener", true)->AddComponent<RespawnListener>();
    for (int frame = 0; !laser->mWarning && frame < 700; ++frame)
        Frame();
    Place({3000, 90});
    Steps(10);
    ASSERT_TRUE(laser->mWarning);
    ASSERT_EQ(respawns->mCalls, 0);
    if (GetParam().mStepsOut)
        Place({2800, 90});
    for (int frame = 0; !laser->mOn && frame < 60; ++frame)
        Frame();
    // A few more frames let the lit beam meet a player who stayed. The count is then exactly 1,
    // because the respawn takes him away to x -700.
    Steps(3);
    EXPECT_EQ(respawns->mCalls, GetParam().mStepsOut ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Laser2WarnedTest,
                         ::testing::Values(WarnedCase{"StepsOut", true}, WarnedCase{"StaysPut", false}),
                         [](const auto& info) { return std::string(info.param.mName); });
}
