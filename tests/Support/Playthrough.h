// Playthrough: plays a shipped level headless from a recorded input script
// and reports what happened: whether and where the level asked to go next
// (the run stops there, without loading that level), the collect counts and
// the HUD's digits at that moment, deaths, checkpoints, dialogues and pauses.
//
// A script is a text file of lines "frames keys mouse buttons", each held for
// that many frames ('#' starts a comment):
//   keys     letters, or Esc, Space, Enter, joined by '+'; '-' for none
//   mouse    world point "x,y"; "@dx,dy" from the player's centre, re-aimed
//            every frame; '-' keeps the last point
//   buttons  L, R or LR held; '-' for none
// e.g. "90 D - -" walks right for 90 frames; "1 - @400,300 L" clicks up right.
// An optional fifth field "pad:..." plays a controller (VirtualController,
// plugged in when the script first names one), its parts joined by '+':
//   Up Down Left Right (d-pad), South, East, Start, RB   buttons
//   StickLeft StickRight StickUp StickDown               the left stick pushed
//   RT                                                   the right trigger pulled
//   aim@x,y   the right stick points from the head at world point x,y, every frame
// e.g. "40 - - - pad:Right" walks right; "1 - - - pad:RT+aim@2750,1130" shoots at a fly.
// Keys, buttons and controls not named on a line are released. Frames run at the fixed
// frame time of the engine fixture's manual clock.
//
// A script that ends while the exit's summary shows waits it out (at most
// 1200 frames) before reporting, unless mWaitOutSummary is cleared.
//
// The fixture owns the run: a test derives from it, calls PlayLevel and
// checks the report. The cursor comes from the script through the tongue
// fixture's cursor hook, so the window's size plays no part.
//
// Usage: class MyTest : public PlaythroughFixture {};
//        PlaythroughReport r = PlayLevel("Tutorial.level", "tutorial.play");
//        EXPECT_EQ(r.mNextLevel, "Meadow.level") << r.Trace();
#pragma once

#include "Engine/Core/Vector.h"
#include "Support/TongueFixture.h"

#include <string>
#include <vector>

struct PlaythroughStep
{
    enum class Mouse
    {
        Keep,
        World,
        FromPlayer,
    };
    int mFrames = 0;
    std::vector<int> mKeys;
    Mouse mMouse = Mouse::Keep;
    Vec2 mPoint{0.0f, 0.0f};
    bool mLeft = false;
    bool mRight = false;
    // The controller's part of the line.
    bool mUsesPad = false;
    std::vector<int> mPadButtons;  // SDL_GameControllerButton values
    Vec2 mPadStick{0.0f, 0.0f};
    bool mPadTrigger = false;
    bool mPadAims = false;
    Vec2 mPadAimPoint{0.0f, 0.0f};
    int mLine = 0;
};

struct PlaythroughScript
{
    std::vector<PlaythroughStep> mSteps;
    // Empty when every line was read; otherwise "file:line: what is wrong".
    std::string mError;

    static PlaythroughScript Parse(const std::string& text, const std::string& fileName = "script");
    static PlaythroughScript Load(const std::string& path);
};

struct PlaythroughReport
{
    bool mLevelChangeRequested = false;
    std::string mNextLevel;
    // Frames run, including the one that asked for the change.
    int mFrames = 0;
    // Read in the frame of the request, before the change resets them, or
    // at the end of the script when nothing asked for a change.
    int mCollected = 0;
    int mLevelTotal = 0;
    // The HUD's two digits as a number; -1 when the HUD shows no digits.
    int mHudCount = -1;
    int mDeaths = 0;
    int mCheckpoints = 0;
    // Dialogue boxes opened (an object named "dialogue" appearing).
    int mDialogues = 0;
    // Times the game went into pause.
    int mPauses = 0;
    // Frames after the script waited for the exit's summary to end.
    int mWaitedOnSummary = 0;
    std::string mError;
    // One line per script step: where the player was when it ended.
    std::vector<std::string> mTrace;

    std::string Trace() const;
};

class PlaythroughFixture : public TongueFixture
{
protected:
    void TearDown() override;

    // Loads the level from the directory, plays the script (a path under
    // tests/Fixtures/Playthroughs/) and stops at the first level change request.
    PlaythroughReport PlayLevel(const std::string& level, const std::string& script,
                                const std::string& directory = "Data/Levels/");
    PlaythroughReport Play(const PlaythroughScript& script);
    void StartLevel(const std::string& level, const std::string& directory);
    // Loads the script and starts the level; the error ("" when both worked and the level has a player).
    std::string LoadAndStart(const std::string& level, const std::string& script, const std::string& directory,
                             PlaythroughScript& loaded);

    // Whether Play waits out a summary its script ends on (tests of the summary itself turn it off).
    bool mWaitOutSummary = true;
};

std::string PlaythroughDirectory();
// The recorded run of a level: "Meadow.level" plays "meadow.play".
std::string ScriptFor(const std::string& level);
// Every level in Data/Levels/ that has a recorded run, sorted by name.
std::vector<std::string> RecordedLevels();
