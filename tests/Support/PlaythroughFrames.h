// PlaythroughFrames: a recorded playthrough drawn for real (GL, a small
// window under a display) whose frames are read back and checked only at the
// moments that matter to a player:
//   respawn     a few frames after the player comes back: body and head drawn,
//               the HUD's digits and medal match the counts;
//   switch      a few frames after a lever flips: the lever shows its new
//               picture, every target it switched on is drawn (looked at with
//               the view on it when it is off screen), and a target that hides
//               when off (laser, trap door, propulsion point) is not; the
//               player drawn;
//   checkpoint  the frame of the touch: the poster shows it is saved, player
//               and HUD as above;
//   exit        the frame that asks for the next level: player and HUD;
//   pause       a few frames into a pause: the menu and its six buttons drawn.
// Every other frame runs its whole draw with the scissor shut, so nothing of it
// is rasterised: it costs its draw calls and the buffer swap, not the software
// renderer's fill. A failed check saves its frame as a PNG (its path is in the
// message); with QUIB_SAVE_FRAMES set every checked frame is saved. A test
// can also check frames of its own choosing: mWatch, asked after every update,
// returns a check for that frame or nothing.
//
// Usage: class MeadowFramesGLTest : public PlaythroughFramesFixture {};
//        PlaythroughReport r = PlayWatched("Meadow.level", "meadow.play");
//        EXPECT_EQ(Count(FrameMoment::Switch), 3);
//        mWatch = [&]() -> FrameCheck { return ready ? FrameCheck(look) : nullptr; };
#pragma once

#include "Support/Playthrough.h"

#include <functional>
#include <string>
#include <vector>

class FrameInspector;

enum class FrameMoment
{
    Respawn,
    Switch,
    Checkpoint,
    Exit,
    Pause,
};

const char* NameOf(FrameMoment moment);

struct CheckedFrame
{
    FrameMoment mMoment = FrameMoment::Exit;
    // Frames drawn since the run began.
    int mFrame = 0;
    // What the moment was about, e.g. "lever \"cliff lever\" on".
    std::string mWhat;
};

class PlaythroughFramesFixture : public PlaythroughFixture
{
public:
    using FrameCheck = std::function<void(FrameInspector&)>;
    // Asked in every frame of a watched run, after its update: a check it returns is
    // run on that frame, drawn in full.
    using FrameWatch = std::function<FrameCheck()>;

protected:
    static constexpr int kFrameWidth = 640;
    static constexpr int kFrameHeight = 360;

    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // As PlayLevel, with the frames checked at the moments.
    PlaythroughReport PlayWatched(const std::string& level, const std::string& script,
                                  const std::string& directory = "Data/Levels/");
    // The script on the level already loaded (after StartLevel, Place...).
    PlaythroughReport PlayWatched(const PlaythroughScript& script);

    int Count(FrameMoment moment) const;
    std::string Moments() const;

    // Every moment checked since the test began, in order.
    std::vector<CheckedFrame> mChecked;
    // Set before PlayWatched to check frames of the test's own choosing.
    FrameWatch mWatch;
    // Saved frames are named "<prefix>-<run>-<frame>-<moment>.png"; the test's name by default.
    std::string mFramePrefix;

private:
    int mRuns = 0;
    float mWindowWidth = 0.0f;
    float mWindowHeight = 0.0f;
};
