/*
 * Plays one recorded input script through the grove level twice, from two angles. The first test
 * runs it in a single call and judges the totals in the report that comes back. The second starts
 * the level itself and feeds the same script in one frame at a time, so that it can read the
 * enemies' states and the player's position between frames. What it sees is gathered in sets and
 * flags during the run and judged only once the script has ended.
 */
#include "Support/Playthrough.h"

#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Enemies/BunnyStateMachine.h"
#include "Game/Enemies/SlothStateMachine.h"
#include "Game/Player/Head/CamouflageComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>

class GrovePlaythroughTest : public PlaythroughFixture
{
};

// The recorded run hurries through the timed gate, passes each lamp while it
// is dark, hides from the bunny and the sloth and reaches the forest.
TEST_F(GrovePlaythroughTest, RecordedRunReachesTheForestWithEveryFly)
{
    const PlaythroughReport report = PlayLevel("Grove.level", "grove.play");
    // A script error ends the test here, so the checks below only judge a run without one.
    ASSERT_EQ(report.mError, "");
    EXPECT_TRUE(report.mLevelChangeRequested) << report.Trace();
    EXPECT_EQ(report.mNextLevel, "Forest.level");
    EXPECT_EQ(report.mLevelTotal, 5);
    EXPECT_EQ(report.mCollected, 5) << report.Trace();
    EXPECT_EQ(report.mHudCount, 5);
    EXPECT_EQ(report.mCheckpoints, 4);
    EXPECT_EQ(report.mDeaths, 0) << report.Trace();
    EXPECT_EQ(report.mDialogues, 1) << report.Trace();
}

namespace
{
// Gives the name of the current state of the first state machine on the object that has one. A
// null object, or one with no such machine, gives an empty string.
std::string StateOf(GameObject* object)
{
    if (!object)
        return "";
    for (const auto& component : object->mComponents)
        if (auto* machine = dynamic_cast<StateMachine*>(component.get()); machine && machine->mCurrentState)
            return machine->mCurrentState->mName;
    return "";
}
}

// Played frame by frame, the run sees the bunny stop and ask before Quib
// hides, and the sloth look out over its path; camouflaged, Quib goes under
// the bunny and through the sloth's open cone, and neither attacks.
TEST_F(GrovePlaythroughTest, TheRunSeesTheBunnyAndTheSlothReact)
{
    StartLevel("Grove.level", "Data/Levels/");
    const PlaythroughScript script = PlaythroughScript::Load(PlaythroughDirectory() + "grove.play");
    ASSERT_EQ(script.mError, "");
    std::set<std::string> bunnyStates, slothStates;
    // Once set, these stay set: a single matching frame anywhere in the run is enough.
    bool underTheBunnyHidden = false, throughTheConeHidden = false;
    const bool verbose = std::getenv("GROVE_TRACE") != nullptr;
    int frame = 0;
    for (const PlaythroughStep& step : script.mSteps)
    {
        // A copy of the step cut down to one frame, played as often as the step has frames: a step
        // of 30 becomes 30 calls, with a look at the level after each.
        PlaythroughScript one;
        one.mSteps.push_back(step);
        one.mSteps.back().mFrames = 1;
        for (int i = 0; i < step.mFrames; ++i, ++frame)
        {
            Play(one);
            // Cleared after the first call, so a step of many frames passes these on once rather
            // than anew in each frame.
            one.mSteps.back().mLeft = false;
            one.mSteps.back().mRight = false;
            const std::string bunny = StateOf(FindObjectByName("bunny"));
            const std::string sloth = StateOf(FindObjectByName("sloth"));
            bunnyStates.insert(bunny);
            slothStates.insert(sloth);
            GameObject* player = FindObjectByName("player");
            if (player)
            {
                const float x = player->mTransform->mPosition.x;
                const bool hidden = player->GetComponent<CamouflageComponent>()->mActive;
                if (hidden && std::abs(x - FindObjectByName("bunny")->mTransform->mPosition.x) < 200.0f)
                    underTheBunnyHidden = true;
                // The cone reaches about 450 to the right of the sloth.
                const float slothX = FindObjectByName("sloth")->mTransform->mPosition.x;
                // Both bounds are strict: with the sloth at 10000, a hidden player at 10300
                // counts, but one at 10450 does not.
                if (hidden && sloth == "Sloth_Warning_State" && x > slothX && x < slothX + 450.0f)
                    throughTheConeHidden = true;
            }
            if (verbose && player && frame % 10 == 0)
                std::cout << "line " << step.mLine << " frame " << frame << " x " << player->mTransform->mPosition.x
                          << " bunny " << bunny << " at " << FindObjectByName("bunny")->mTransform->mPosition.x << " sloth " << sloth << " camo "
                          << player->GetComponent<CamouflageComponent>()->mActive << "\n";
        }
    }
    EXPECT_TRUE(bunnyStates.count("BunnyWarning")) << "the bunny never stopped to ask";
    EXPECT_FALSE(bunnyStates.count("BunnyDetected"));
    EXPECT_TRUE(slothStates.count("Sloth_Warning_State")) << "the sloth never looked out";
    EXPECT_FALSE(slothStates.count("Sloth_Detect_State"));
    EXPECT_TRUE(underTheBunnyHidden);
    EXPECT_TRUE(throughTheConeHidden);
}
