/*
 * Clicks at a fixed point under different settings and checks that the player teleports there,
 * shoots a tongue or does nothing. The click runs the input code, and position and tongue are read
 * straight afterwards.
 */
#include "Game/Player/TongueInput.h"

#include "Game/Player/PlayerStateMachine.h"

#include "Support/TongueFixture.h"

namespace
{
struct InputCase
{
    bool mTeleport;
    bool mLocked;
    int mButton;
    bool mMoves;
    bool mShoots;
};

class TongueInputTest : public TongueFixture, public ::testing::WithParamInterface<InputCase>
{
};

TEST_P(TongueInputTest, ClicksTeleportOrShootUnlessTheInputIsLocked)
{
    const InputCase c = GetParam();
    StartTongueCourse();
    TeleportModeEnabled = c.mTeleport;
    Machine()->mInputLocked = c.mLocked;
    const Vec2 target{500.0f, 700.0f};
    Click(target, c.mButton);
    EXPECT_EQ(Position() == target, c.mMoves);
    EXPECT_EQ(Tongue() != nullptr, c.mShoots);
}

// The third and last cases repeat a working click with the input locked, and neither may have an
// effect.
INSTANTIATE_TEST_SUITE_P(Cases, TongueInputTest,
                         ::testing::Values(InputCase{true, false, 1, true, false}, InputCase{false, false, 1, false, false},
                                           InputCase{true, true, 1, false, false}, InputCase{false, false, 0, false, true},
                                           InputCase{false, true, 0, false, false}));
}
