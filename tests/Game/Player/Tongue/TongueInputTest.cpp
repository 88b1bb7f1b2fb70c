/*
 * Checks how player input becomes a teleport or a tongue shot. The first group sends mouse clicks
 * with the teleport mode and the input lock switched on or off, and looks at whether the player
 * moved or a tongue appeared. The second group plugs in a virtual game pad and checks the
 * direction of the shot against the right stick or, with the stick at rest, against the way the
 * player faces.
 */
#include "Game/Player/Tongue/TongueInput.h"

#include "Game/Player/States/PlayerStateMachine.h"

#include "Support/TongueFixture.h"

namespace
{
// The first three fields are the setup, the last two the expected result.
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
    // The flags are set after the course has started, so the click is the first input that meets
    // them.
    TeleportModeEnabled = c.mTeleport;
    Machine()->mInputLocked = c.mLocked;
    const Vec2 target{500.0f, 700.0f};
    Click(target, c.mButton);
    EXPECT_EQ(Position() == target, c.mMoves);
    EXPECT_EQ(Tongue() != nullptr, c.mShoots);
}

// Button 1 teleports, and only with the mode on and the input unlocked. Button 0 shoots with the
// mode off. The lock stops both.
INSTANTIATE_TEST_SUITE_P(Cases, TongueInputTest,
                         ::testing::Values(InputCase{true, false, 1, true, false}, InputCase{false, false, 1, false, false},
                                           InputCase{true, true, 1, false, false}, InputCase{false, false, 0, false, true},
                                           InputCase{false, true, 0, false, false}));
}

#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Game/Player/Tongue/TongueComponent.h"
#include "Support/VirtualController.h"

#include <cmath>

namespace
{
struct PadShotCase
{
    const char* mName;
    Vec2 mStick;
    bool mFacesLeft;
    Vec2 mDirection;
};

class PadShotTest : public TongueFixture, public ::testing::WithParamInterface<PadShotCase>
{
};

TEST_P(PadShotTest, TheRightTriggerShootsAlongTheRightStickOrTheWayQuibFaces)
{
    const PadShotCase& c = GetParam();
    StartTongueCourse();
    GameObject* player = Object("player");
    ASSERT_NE(player, nullptr);
    // Facing counts only when the stick is at rest. In the down-left case the player faces right,
    // so the stick has to win over it.
    if (auto* anim = player->GetComponent<Graphics::AnimComp>())
        anim->mFlipped = c.mFacesLeft;
    // The mouse points the other way: a pad shot must not follow it.
    sCursor = PositionOf("ThrowHead") - c.mDirection * 800.0f;
    VirtualController pad;
    pad.Plug();
    pad.Stick(SDL_CONTROLLER_AXIS_RIGHTX, c.mStick);
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Step();
    TongueComponent* tongue = TongueOf();
    ASSERT_NE(tongue, nullptr) << c.mName;
    // Compares directions, not distances. The length check guards the division by zero below.
    const Vec2 aim = tongue->mTarget - PositionOf("ThrowHead");
    const float length = std::sqrt(aim.x * aim.x + aim.y * aim.y);
    ASSERT_GT(length, 0.0f);
    EXPECT_NEAR(aim.x / length, c.mDirection.x, 0.05f) << c.mName;
    EXPECT_NEAR(aim.y / length, c.mDirection.y, 0.05f) << c.mName;
}

// The expected vectors are the stick values at length 1: (-1, -0.2) has length 1.0198, which gives
// (-0.9806, -0.1961).
INSTANTIATE_TEST_SUITE_P(
    Aims, PadShotTest,
    ::testing::Values(PadShotCase{"stick up right", {1.0f, 1.0f}, false, {0.7071f, 0.7071f}},
                      PadShotCase{"stick down left", {-1.0f, -0.2f}, false, {-0.9806f, -0.1961f}},
                      PadShotCase{"stick at rest facing right", {0.0f, 0.0f}, false, {1.0f, 0.0f}},
                      PadShotCase{"stick at rest facing left", {0.0f, 0.0f}, true, {-1.0f, 0.0f}}));
}
