/*
 * Runs the engine headless and checks what happens in which order within a frame. Recorder
 * components write their Update, LateUpdate and destruction to a shared journal, which the tests
 * compare line by line. A frame runs one or more steps of a sixtieth of a second, removes killed
 * objects after each step, and carries out a requested level change at the end; StretchFrame makes
 * the next frame appear slow, so that it needs several steps. The last tests cover the message
 * boxes: what is shown when the first level can't be loaded, and how a batch merges many boxes of
 * one kind.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/FrameRateController.h"
#include "Engine/Core/Globals.h"
#include "Engine/Core/Log.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Platform/MessageBox.h"
#include "Game/HeadlessStart.h"

#include "Support/EngineFixture.h"
#include "Support/RecordingComponents.h"

#include <filesystem>
#include <fstream>
#include <ostream>

namespace
{
// Starts each test with two-objects.level loaded and an empty journal, so that the journal holds
// only what the test's own frames write.
class EngineTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        StartHeadless("two-objects.level");
        Journal().clear();
    }

    // The recorder belongs to the new object, so the returned pointer must not be used once that
    // object is killed or its level is replaced.
    Recorder* AddRecorder(const std::string& label)
    {
        Recorder* r = GameObjectManager::Instance().CreateObject(label)->AddComponent<Recorder>();
        r->mLabel = label;
        return r;
    }
};

TEST_F(EngineTest, StartUpLoadsTheFirstLevelBeforeTheFirstFrameAndLogs)
{
    EXPECT_EQ(LevelManager::Instance().mCurrentLevel->mName, "two-objects.level");
    EXPECT_NE(FindObjectByName("player"), nullptr);
    EXPECT_NE(GetLogText().find("Resources updated succesfully\n"), std::string::npos);
    EXPECT_NE(GetLogText().find("Gantry Engine initialized correctly\n"), std::string::npos);
    // The step length is already set after start-up, before a frame has run.
    EXPECT_DOUBLE_EQ(FRC::FrameRateController::Instance().mDt, 1.0 / 60.0);
}

TEST_F(EngineTest, ALevelChangeRequestedInUpdateHappensAfterTheFrameIsDone)
{
    Recorder* r = AddRecorder("old");
    // The request is only noted here. If the level were replaced at once, the recorder would be
    // destroyed in the middle of its own Update.
    r->mOnUpdate = [](Recorder&) { RequestLevelChange("keyed-objects.level", FixtureLevelDirectory()); };
    RunFrame();
    // Same frame: Update, LateUpdate, then the change destroys the old objects.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Update old", "LateUpdate old", "~ old"}));
    EXPECT_EQ(LevelManager::Instance().mCurrentLevel->mName, "keyed-objects.level");
    EXPECT_NE(FindObjectByName("first"), nullptr);
    EXPECT_TRUE(gLevelJustChanged);
}

TEST_F(EngineTest, AnObjectKilledInUpdateGetsItsLateUpdateAndIsGoneAtTheEndOfTheFrame)
{
    Recorder* doomed = AddRecorder("doomed");
    // Kill only marks the object: its LateUpdate still comes, and the destructor line follows
    // after the other object's LateUpdate.
    doomed->mOnUpdate = [](Recorder& self) { self.mOwner->Kill(); };
    AddRecorder("other");
    RunFrame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Update doomed", "Update other", "LateUpdate doomed",
                                                   "LateUpdate other", "~ doomed"}));
    EXPECT_EQ(FindObjectByName("doomed"), nullptr);
}

// The two flags a frame runs under, and the journal lines that one step must write for a single
// recorder.
struct FlagCase
{
    bool paused;
    bool minimized;
    std::vector<std::string> journal;
};

// GoogleTest finds this by its name and parameter type and uses it to print the case when a test
// fails.
void PrintTo(const FlagCase& c, std::ostream* os)
{
    *os << (c.paused ? "paused" : "running") << (c.minimized ? ", minimised" : "");
}

class FrameFlagsTest : public EngineTest, public ::testing::WithParamInterface<FlagCase>
{
};

TEST_P(FrameFlagsTest, LateUpdateAndLevelChangesRunWhateverTheFlags)
{
    AddRecorder("x");
    gGamePaused = GetParam().paused;
    gWindowMinimized = GetParam().minimized;
    RunFrame();
    EXPECT_EQ(Journal(), GetParam().journal);
    Journal().clear();
    // Asked for from outside a frame while the flags are still set; the next frame must carry it
    // out even when paused or minimised.
    RequestLevelChange("keyed-objects.level", FixtureLevelDirectory());
    RunFrame();
    EXPECT_EQ(LevelManager::Instance().mCurrentLevel->mName, "keyed-objects.level");
}

// Only the case with both flags off gets an Update; either flag alone is enough to stop it.
INSTANTIATE_TEST_SUITE_P(
    Flags, FrameFlagsTest,
    ::testing::Values(FlagCase{false, false, {"Update x", "LateUpdate x"}}, FlagCase{true, false, {"LateUpdate x"}},
                      FlagCase{false, true, {"LateUpdate x"}}, FlagCase{true, true, {"LateUpdate x"}}));

TEST_F(EngineTest, FramesArePacedToASixtiethOfASecond)
{
    const double start = NowSeconds();
    RunFrames(10);
    const double elapsed = NowSeconds() - start;
    // Ten frames must take at least ten sixtieths, about 0.167 s. The upper limit allows 10 ms
    // more for all ten together, not for each.
    EXPECT_GE(elapsed, 10.0 / 60.0);
    EXPECT_LT(elapsed, 10.0 / 60.0 + 0.01);
}

TEST_F(EngineTest, RunFrameReturnsTheRunningFlag)
{
    EXPECT_TRUE(RunFrame());
    // The frame reports the flag as it stands, so clearing it is enough to end a loop that runs on
    // the return value.
    Application::Instance().mRunning = false;
    EXPECT_FALSE(RunFrame());
}
}

#include "Engine/Core/Input.h"
#include "Engine/Graphics/Screenshot.h"
#include "Engine/Physics/Transform2D.h"

namespace
{
TEST_F(EngineTest, F5ReloadsTheLevelAtTheEndOfTheFrameAndF12OnlyAsksForAShot)
{
    GameObject* player = GameObjectManager::Instance().FindObjectByName("player");
    ASSERT_TRUE(player && player->mTransform);
    // A position that the level file does not contain, so finding the player at (100, 200) later
    // proves that the level was read again.
    player->mTransform->mPosition = {999.0f, 999.0f};
    Input& input = Input::Instance();
    input.HandleMessage(InputMessage::KeyDown, kReloadLevelKey);
    RunFrames(1);
    EXPECT_TRUE(gLevelJustChanged);
    input.HandleMessage(InputMessage::KeyUp, kReloadLevelKey);
    RunFrames(1);
    // The reload destroyed the old player, so the pointer has to be looked up anew.
    player = GameObjectManager::Instance().FindObjectByName("player");
    ASSERT_TRUE(player && player->mTransform);
    EXPECT_EQ(player->mTransform->mPosition, (Vec2{100.0f, 200.0f})) << "back where the file puts it";
    EXPECT_EQ(LevelManager::Instance().mCurrentLevel->mName, "two-objects.level");

    // T is not F5: lower-case 't' shares F5's code, the table keeps them apart.
    input.HandleMessage(InputMessage::KeyDown, 'T');
    RunFrames(1);
    EXPECT_FALSE(gLevelJustChanged);
    input.HandleMessage(InputMessage::KeyUp, 'T');
    RunFrames(1);
    gShowDebugEditor = false;

    // Headless, F12's wish is dropped with a note instead of a file.
    ClearLog();
    input.HandleMessage(InputMessage::KeyDown, kScreenshotKey);
    RunFrames(2);
    input.HandleMessage(InputMessage::KeyUp, kScreenshotKey);
    // The request must be cleared even though no picture was taken, or it would be tried again in
    // later frames.
    EXPECT_FALSE(ScreenshotRequested());
    EXPECT_NE(GetLogText().find("Screenshot skipped"), std::string::npos) << GetLogText();
}
}

#include "Engine/Graphics/GraphicsSystem.h"

#include <numeric>

namespace
{
// A frame that finds 0.05 s gone since the last one runs three steps.
constexpr double kTwentyFps = 0.05;

// Strings the journal of one step together for several steps: three times two lines gives six, in
// order.
std::vector<std::string> Repeated(const std::vector<std::string>& lines, int times)
{
    std::vector<std::string> out;
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), lines.begin(), lines.end());
    return out;
}

TEST_F(EngineTest, ASlowFrameRunsItsStepsOfASixtiethAndDrawsOnce)
{
    // The first step after a level load comes alone however much time has passed, so one normal
    // frame is spent before the slow one.
    RunFrame();
    Recorder* doomed = AddRecorder("doomed");
    doomed->mOnUpdate = [](Recorder& self) { self.mOwner->Kill(); };
    std::vector<double> dts;
    Recorder* timer = AddRecorder("timer");
    timer->mOnUpdate = [&dts](Recorder&) { dts.push_back(FRC::FrameRateController::Instance().mDt); };
    const uint64_t drawn = GraphicsSystem::Instance().mFrameCount;
    // 0.05 s are three sixtieths, so the next frame has to run three steps.
    StretchFrame(kTwentyFps);
    RunFrame();
    // The dead are gone before the next step.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Update doomed", "Update timer", "LateUpdate doomed",
                                                   "LateUpdate timer", "~ doomed", "Update timer",
                                                   "LateUpdate timer", "Update timer", "LateUpdate timer"}));
    // The steps are repeated but the drawing is not: three steps still count as one drawn frame.
    EXPECT_EQ(GraphicsSystem::Instance().mFrameCount, drawn + 1);
    ASSERT_EQ(dts.size(), 3u);
    // Each step sees a sixtieth, not the 0.05 s of the whole frame. Seeing the full time three
    // times would make timers run three times too fast.
    for (double dt : dts)
        EXPECT_DOUBLE_EQ(dt, 1.0 / 60.0);
    EXPECT_NEAR(std::accumulate(dts.begin(), dts.end(), 0.0), kTwentyFps, 1e-9) << "timers add the real time once";
}

class SlowFrameFlagsTest : public EngineTest, public ::testing::WithParamInterface<FlagCase>
{
};

TEST_P(SlowFrameFlagsTest, EveryStepKeepsThePauseAndMinimiseRules)
{
    RunFrame();
    AddRecorder("x");
    gGamePaused = GetParam().paused;
    gWindowMinimized = GetParam().minimized;
    const uint64_t drawn = GraphicsSystem::Instance().mFrameCount;
    StretchFrame(kTwentyFps);
    RunFrame();
    // Every one of the three steps must follow the flags, so the journal is simply that of one
    // step three times over.
    EXPECT_EQ(Journal(), Repeated(GetParam().journal, 3));
    // A minimised window is not drawn at all, while a paused game still is.
    EXPECT_EQ(GraphicsSystem::Instance().mFrameCount, drawn + (GetParam().minimized ? 0 : 1));
}

INSTANTIATE_TEST_SUITE_P(
    Flags, SlowFrameFlagsTest,
    ::testing::Values(FlagCase{false, false, {"Update x", "LateUpdate x"}}, FlagCase{true, false, {"LateUpdate x"}},
                      FlagCase{false, true, {"LateUpdate x"}}, FlagCase{true, true, {"LateUpdate x"}}));

// Says from which of the two callbacks the level change is requested; both must end the frame's
// steps in the same way.
struct ChangeCase
{
    const char* what;
    bool inLateUpdate;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.what; }

class SlowFrameLevelChangeTest : public EngineTest, public ::testing::WithParamInterface<ChangeCase>
{
};

TEST_P(SlowFrameLevelChangeTest, NoStepRunsOnALevelThatWasAskedToGo)
{
    RunFrame();
    Recorder* r = AddRecorder("old");
    auto request = [](Recorder&) { RequestLevelChange("keyed-objects.level", FixtureLevelDirectory()); };
    (GetParam().inLateUpdate ? r->mOnLateUpdate : r->mOnUpdate) = request;
    StretchFrame(kTwentyFps);
    RunFrame();
    // The slow frame had time for three steps, but the request ends it after the first. That step
    // is still completed, including LateUpdate, whichever callback asked.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Update old", "LateUpdate old", "~ old"}));
    EXPECT_EQ(LevelManager::Instance().mCurrentLevel->mName, "keyed-objects.level");
    EXPECT_NE(FindObjectByName("first"), nullptr);

    // However long the load took, the new level starts with one step.
    Journal().clear();
    AddRecorder("new");
    // Half a second would hold thirty steps, yet the first frame of the new level must run just
    // one, so that loading time does not make the game jump ahead.
    StretchFrame(0.5);
    RunFrame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Update new", "LateUpdate new"}));
}

INSTANTIATE_TEST_SUITE_P(Requests, SlowFrameLevelChangeTest,
                         ::testing::Values(ChangeCase{"asked for in Update", false},
                                           ChangeCase{"asked for in LateUpdate", true}));

TEST_F(EngineTest, APressActsInOneStepOfASlowFrameAndIsHeldInTheOthers)
{
    RunFrame();
    int keyTriggered = 0, keyHeld = 0, clickTriggered = 0;
    Recorder* r = AddRecorder("reader");
    r->mOnUpdate = [&](Recorder&) {
        const Input& input = Input::Instance();
        // The reader runs once per step and each true adds 1, so the totals tell in how many steps
        // the key or button was seen.
        keyTriggered += input.IsTriggered(' ');
        keyHeld += input.IsPressed(' ');
        clickTriggered += input.IsMouseTriggered(0);
    };
    Input& input = Input::Instance();
    input.HandleMessage(InputMessage::KeyDown, ' ');
    input.HandleMessage(InputMessage::LeftDown, 0);
    StretchFrame(kTwentyFps);
    RunFrame();
    EXPECT_EQ(keyTriggered, 1);
    // Held counts in all three steps, triggered only in one. Otherwise a single press in a slow
    // frame would act three times.
    EXPECT_EQ(keyHeld, 3);
    EXPECT_EQ(clickTriggered, 1);
    StretchFrame(kTwentyFps);
    RunFrame();
    // Still 1 after three more steps, because a key that stays down is not a new press.
    EXPECT_EQ(keyTriggered, 1);
    EXPECT_EQ(clickTriggered, 1);
    // Input is shared, so both are let go and one more frame takes in the release before the test
    // ends.
    input.HandleMessage(InputMessage::KeyUp, ' ');
    input.HandleMessage(InputMessage::LeftUp, 0);
    RunFrame();
}
}

namespace
{
struct FirstLevelCase
{
    const char* mName;
    const char* mContents;  // nullptr: no file at all
    const char* mWhy;       // what the box and the log must say
};

void PrintTo(const FirstLevelCase& c, std::ostream* out) { *out << c.mName; }

// Uses the plain fixture because EngineTest would already have loaded a good level.
class FirstLevelFailureTest : public EngineFixture, public ::testing::WithParamInterface<FirstLevelCase>
{
};

// Without its first level the window would stay black: a box and the log say why.
TEST_P(FirstLevelFailureTest, SaysWhyInABoxAndInTheLog)
{
    // The temporary file is written only to learn its directory. The level gets a subfolder of its
    // own, emptied first so that nothing left from an earlier run can be found there.
    const std::filesystem::path dir = std::filesystem::path(WriteTempFile("placeholder", "")).parent_path() / "first";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // A null pointer leaves the file out, while an empty string still creates a file of zero
    // bytes; the two must be reported differently.
    if (GetParam().mContents)
        std::ofstream(dir / "first.level", std::ios::binary) << GetParam().mContents;
    GetRecordedMessageBoxes().clear();
    ClearLog();
    StartUpHeadless("first.level", dir.string() + "/");

    // Exactly one box: the failure must not be reported a second time by another part of the
    // start-up.
    ASSERT_EQ(GetRecordedMessageBoxes().size(), 1u);
    const RecordedMessageBox& box = GetRecordedMessageBoxes().front();
    EXPECT_EQ(box.mCaption, "Quib");
    EXPECT_NE(box.mText.find("The first level could not be loaded."), std::string::npos) << box.mText;
    EXPECT_NE(box.mText.find(GetParam().mWhy), std::string::npos) << box.mText;
    EXPECT_NE(GetLogText().find("The first level could not be loaded: "), std::string::npos) << GetLogText();
    std::filesystem::remove_all(dir);
}

// The cases fail at successive stages: opening the file, parsing it, finding something other than
// an object at the top, and finding an object without the "objects" key. The quoted string and the
// list are valid JSON, so they get past the parser.
INSTANTIATE_TEST_SUITE_P(
    Files, FirstLevelFailureTest,
    ::testing::Values(FirstLevelCase{"Missing", nullptr, "first.level: cannot be opened"},
                      FirstLevelCase{"Empty", "", "first.level: JSON error"},
                      FirstLevelCase{"NotJson", "<html>", "first.level: JSON error"},
                      FirstLevelCase{"AQuotedString", "\"\\u0001 random bytes\"", "holds a string, not an object"},
                      FirstLevelCase{"AList", "[1, 2]", "holds a list, not an object"},
                      FirstLevelCase{"NoObjects", "{\"object\": []}", "has no \"objects\" list"}),
    [](const ::testing::TestParamInfo<FirstLevelCase>& info) { return std::string(info.param.mName); });

TEST(MessageBoxBatchTest, ManyBoxesOfOneKindBecomeOneWithTheCountAndTheFirstFew)
{
    GetRecordedMessageBoxes().clear();
    {
        // The batch holds the boxes back while it exists and lets them out at the closing brace,
        // so the checks on the result come after this block.
        MessageBoxBatch batch;
        for (int i = 0; i < 10000; ++i)
            ShowMessageBox("unknown type " + std::to_string(i), "Component Error", MessageBoxIcon::Error);
        for (int i = 0; i < 2; ++i)
            ShowMessageBox("bad group " + std::to_string(i), "Collision Error", MessageBoxIcon::Warning);
        EXPECT_TRUE(GetRecordedMessageBoxes().empty()) << "held until the batch ends";
    }
    const auto& boxes = GetRecordedMessageBoxes();
    // The 10000 component errors become one box, and the two collision warnings stay separate,
    // which makes three.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].mCaption, "Component Error");
    EXPECT_NE(boxes[0].mText.find("10000 errors of this kind"), std::string::npos) << boxes[0].mText;
    // The merged text quotes the first five messages, numbers 0 to 4. The search for "unknown type
    // 5" would also match 50 or 5000, so finding nothing rules those out too.
    EXPECT_NE(boxes[0].mText.find("unknown type 4"), std::string::npos);
    EXPECT_EQ(boxes[0].mText.find("unknown type 5"), std::string::npos) << "only the first few";
    EXPECT_EQ(boxes[1].mText, "bad group 0") << "a few boxes stay as they were";
    EXPECT_EQ(boxes[2].mText, "bad group 1");
    EXPECT_EQ(boxes[2].mIcon, MessageBoxIcon::Warning);
    // The recorded boxes are a shared list, so it is emptied again for whatever test runs next.
    GetRecordedMessageBoxes().clear();
}
}
