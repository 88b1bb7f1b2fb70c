/*
 * Drives the logo screen by hand, one input update followed by one component update per frame, and
 * checks when it asks for the menu level: after its time has run out, or at once on certain
 * presses. The input update has to come first, since it is what makes a message visible to the
 * logo on that frame.
 */
#include "Game/UI/LogoTimeLapse.h"

#include "Engine/Core/FrameRateController.h"
#include "Engine/Core/Input.h"
#include "Engine/Levels/LevelManager.h"
#include "Support/UiFixture.h"

namespace
{
class LogoTimeLapseTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        mLogo = GameObjectManager::Instance().CreateObject("logo", true)->AddComponent<LogoTimeLapse>();
        FRC::FrameRateController::Instance().mDt = 1.0 / 60.0;
    }

    // Only looks at the pending request; nothing here carries it out, so the logo object stays in
    // place.
    bool Requested() const
    {
        const LevelManager& levels = LevelManager::Instance();
        return levels.mPending && levels.mNextName == "menu tesk.level" && levels.mNextDirectory == "Data/Levels/";
    }

    LogoTimeLapse* mLogo = nullptr;
};

TEST_F(LogoTimeLapseTest, LeavesForTheMenuJustAfterFourSecondsWithoutInput)
{
    int frames = 0;
    // The limit ends the loop if no request ever comes. The count includes the frame that made the
    // request.
    while (!Requested() && frames < 1000)
    {
        Input::Instance().Update();
        mLogo->Update();
        ++frames;
    }
    // 240 frames make 4 s; the first frame past it requests.
    EXPECT_EQ(frames, 242);
    EXPECT_GT(mLogo->mElapsed, 4.0f);
}

struct SkipCase
{
    InputMessage message;
    int key;
    bool skips;
};

class LogoSkipTest : public LogoTimeLapseTest, public ::testing::WithParamInterface<SkipCase>
{
};

TEST_P(LogoSkipTest, AKeyOrAClickOnTheFirstFrameSkips)
{
    // One frame is far short of four seconds, so a request here can only come from the input.
    Input::Instance().HandleMessage(GetParam().message, GetParam().key);
    Input::Instance().Update();
    mLogo->Update();
    EXPECT_EQ(Requested(), GetParam().skips);
}

INSTANTIATE_TEST_SUITE_P(Inputs, LogoSkipTest,
                         ::testing::Values(SkipCase{InputMessage::KeyDown, 13, true},
                                           SkipCase{InputMessage::KeyDown, 32, true},
                                           SkipCase{InputMessage::KeyDown, 27, true},
                                           SkipCase{InputMessage::LeftDown, 0, true},
                                           SkipCase{InputMessage::RightDown, 0, true},
                                           SkipCase{InputMessage::MiddleDown, 0, false},
                                           SkipCase{InputMessage::KeyDown, 'A', false}));
}
