#include "Support/FrameChecks.h"
#include "Support/PlaythroughFrames.h"

#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsComponents/FontRenderer.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Game/Enemies/BunnyStateMachine.h"
#include "Game/Enemies/SlothStateMachine.h"
#include "Game/LevelObjects/ActivObject.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/LevelObjects/Collectibles.h"

#include <cstdlib>
#include <functional>
#include <string>

namespace
{
class GroveFramesGLTest : public PlaythroughFramesFixture
{
protected:
    // A check of the frame the first time `when` holds; nothing after.
    FrameCheck Once(bool& done, bool when, const char* name, std::function<void(FrameInspector&)> check)
    {
        if (done || !when)
            return nullptr;
        done = true;
        const std::string saveAs = mFramePrefix + "-" + name + ".png";
        return [check, saveAs](FrameInspector& frame) {
            check(frame);
            if (std::getenv("QUIB_SAVE_FRAMES"))
                frame.Save(saveAs);
        };
    }

    static std::string StateOf(StateMachine* machine)
    {
        return machine && machine->mCurrentState ? machine->mCurrentState->mName : "";
    }
};

// The recorded run drawn: both levers, every checkpoint and the exit looked
// at; then a death in the bunny's sight and one in the sloth's cone, each
// respawn looked at.
TEST_F(GroveFramesGLTest, RecordedRunAndDeathsShowWhatThePlayerMustSee)
{
    const PlaythroughReport report = PlayWatched("Grove.level", "grove.play");
    ASSERT_EQ(report.mError, "");
    EXPECT_EQ(report.mNextLevel, "Forest.level") << report.Trace();
    EXPECT_EQ(report.mCollected, 5) << report.Trace();
    EXPECT_EQ(Count(FrameMoment::Checkpoint), 4) << Moments();
    EXPECT_EQ(Count(FrameMoment::Switch), 2) << Moments();
    EXPECT_EQ(Count(FrameMoment::Exit), 1) << Moments();

    // Each creature that catches Quib shows its "!" first.
    const struct
    {
        const char* mName;
        Vec2 mPlace;
        const char* mScript;
        const char* mCaught;
    } deaths[] = {
        // Standing under the bunny's ledge in its sight.
        {"bunny", {7600.0f, 890.0f}, "20 - - -\n900 - - -", "BunnyDetected"},
        // Standing in the cone until the sloth half wakes.
        {"sloth", {11550.0f, 890.0f}, "20 - - -\n700 - - -", "Sloth_Detect_State"},
    };
    for (const auto& death : deaths)
    {
        SCOPED_TRACE(death.mName);
        StartLevel("Grove.level", "Data/Levels/");
        Place(death.mPlace);
        GameObject* creature = FindObjectByName(death.mName);
        ASSERT_NE(creature, nullptr);
        auto* machine = creature->GetComponent<StateMachine>();
        // The sloth finds its bubble when it first falls asleep.
        auto bubbleOf = [creature]() -> GameObject* {
            if (auto* bunny = creature->GetComponent<BunnyStateMachine>())
                return bunny->mExclamationBubble.Get();
            if (auto* sloth = creature->GetComponent<SlothStateMachine>())
                return sloth->mExclamationObject.Get();
            return nullptr;
        };
        int caughtFor = 0;
        bool looked = false;
        mWatch = [&]() -> FrameCheck {
            caughtFor = StateOf(machine) == death.mCaught ? caughtFor + 1 : 0;
            // A few frames in, once the bubble is placed and has begun to play.
            if (caughtFor != 10)
                return nullptr;
            return [&](FrameInspector& frame) {
                looked = true;
                EXPECT_TRUE(frame.IsDrawn(creature));
                GameObject* bubble = bubbleOf();
                ASSERT_NE(bubble, nullptr);
                EXPECT_TRUE(frame.IsDrawn(bubble));
                if (std::getenv("QUIB_SAVE_FRAMES"))
                    frame.Save(mFramePrefix + "-" + death.mName + " caught.png");
            };
        };
        const PlaythroughReport run = PlayWatched(PlaythroughScript::Parse(death.mScript));
        mWatch = nullptr;
        EXPECT_TRUE(looked) << "never caught";
        EXPECT_GE(run.mDeaths, 1) << run.Trace();
    }
    EXPECT_GE(Count(FrameMoment::Respawn), 2) << Moments();
}

// Along the recorded run, what each part of the grove does shows: the lamps
// trade light on the clock's tick, the bunny's "?" and the sloth's "Z" and
// cone appear, the camera shows the hollow whole with its lamp and sloth in
// one view, and the board counts the flies.
TEST_F(GroveFramesGLTest, TheRunShowsEachPartOfTheGroveAtWork)
{
    PlaythroughScript script;
    ASSERT_EQ(LoadAndStart("Grove.level", "grove.play", "Data/Levels/", script), "");
    GameObject* lamp1 = FindObjectByName("lamp 1");
    GameObject* lamp2 = FindObjectByName("lamp 2");
    GameObject* lamp3 = FindObjectByName("lamp 3");
    GameObject* bunny = FindObjectByName("bunny");
    GameObject* sloth = FindObjectByName("sloth");
    GameObject* board = FindObjectByName("counter board");
    GameObject* counter = FindObjectByName("CollectibleCounter");
    ASSERT_TRUE(lamp1 && lamp2 && lamp3 && bunny && sloth && board && counter);
    auto* bunnyMachine = bunny->GetComponent<BunnyStateMachine>();
    auto* slothMachine = sloth->GetComponent<SlothStateMachine>();
    auto* light1 = lamp1->GetComponent<ActivObject>();
    auto* text = counter->GetComponent<Graphics::FontRenderer>();
    ASSERT_TRUE(bunnyMachine && slothMachine && light1 && text);
    Graphics::Camera* camera = GraphicsSystem::Instance().GetLayerCamera(1);
    ASSERT_NE(camera, nullptr);
    const float baseWidth = camera->mViewSize.x;

    int tickAge = -1;
    bool tickSeen = false, askSeen = false, dozeSeen = false, coneSeen = false, hollowSeen = false,
         counterSeen = false;
    bool wasLit = light1->is_active;
    mWatch = [&]() -> FrameCheck {
        GameObject* player = FindObjectByName("player");
        const float x = player ? player->mTransform->mPosition.x : 0.0f;
        const bool lit = light1->is_active;
        const bool ticked = wasLit && !lit;
        wasLit = lit;
        // A tick shows in the frame after it: the lamps apply their state in their own update.
        tickAge = ticked ? 0 : tickAge < 0 ? -1 : tickAge + 1;
        if (auto check = Once(tickSeen, x > 4700.0f && tickAge == 1, "lamp tick", [&](FrameInspector& frame) {
                EXPECT_TRUE(frame.Shows(lamp1, "Lampara tutorialapagada.png"));
                EXPECT_TRUE(frame.Shows(lamp2, "Lampara tutorial.png"));
            }))
            return check;
        if (auto check = Once(askSeen, StateOf(bunnyMachine) == "BunnyWarning", "bunny asks", [&](FrameInspector& frame) {
                EXPECT_TRUE(frame.IsDrawn(bunny));
                EXPECT_TRUE(frame.IsDrawn(bunnyMachine->mQuestionBubble.Get()));
            }))
            return check;
        // Stand mode: the view widened over the hollow while Quib walks in it.
        if (auto check = Once(hollowSeen, camera->mViewSize.x > baseWidth * 1.3f && x > 9800.0f, "hollow",
                              [&](FrameInspector& frame) {
                                  EXPECT_TRUE(frame.IsDrawn(sloth));
                                  EXPECT_TRUE(frame.IsDrawn(lamp3));
                                  EXPECT_TRUE(frame.IsDrawn(FindObjectByName("player")));
                              }))
            return check;
        if (auto check = Once(dozeSeen, hollowSeen && StateOf(slothMachine) == "Sloth_Idle_State", "sloth dozes",
                              [&](FrameInspector& frame) { EXPECT_TRUE(frame.IsDrawn(slothMachine->mZObject.Get())); }))
            return check;
        if (auto check = Once(coneSeen, hollowSeen && StateOf(slothMachine) == "Sloth_Warning_State", "sloth looks",
                              [&](FrameInspector& frame) {
                                  EXPECT_TRUE(frame.IsDrawn(sloth));
                                  EXPECT_TRUE(frame.IsDrawn(slothMachine->mVisionObject.Get()));
                              }))
            return check;
        return Once(counterSeen, x > 11800.0f, "counter", [&](FrameInspector& frame) {
            EXPECT_TRUE(frame.IsDrawn(board));
            // Caught so far, as the flies left to catch write it.
            const std::string count = std::to_string(gCollectedCount);
            EXPECT_EQ(text->text, "Provisional Counter: " + count + " / " + count);
            EXPECT_GE(gCollectedCount, 4);
            EXPECT_TRUE(frame.IsDrawn(FindObjectByName("player")));
        });
    };
    const PlaythroughReport report = PlayWatched(script);
    mWatch = nullptr;
    EXPECT_EQ(report.mNextLevel, "Forest.level") << report.Trace();
    EXPECT_TRUE(tickSeen) << "the lamps never traded light on screen";
    EXPECT_TRUE(askSeen) << "the bunny never asked";
    EXPECT_TRUE(hollowSeen) << "the camera never showed the hollow whole";
    EXPECT_TRUE(dozeSeen && coneSeen) << "the sloth never dozed and looked out";
    EXPECT_TRUE(counterSeen);
}
}
