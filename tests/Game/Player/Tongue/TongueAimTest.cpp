/*
 * Checks that the cursor's look over a target agrees with what a tongue shot can do. The
 * parameterised test hangs a lever over the head, points at it, compares the reach query with the
 * cursor shown, and then shoots to see whether the lever flips. A second test covers moments when
 * a click would not shoot at all.
 */
#include "Game/Player/Tongue/TongueAim.h"

#include "Engine/Core/Globals.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/Cursor.h"
#include "Game/LevelObjects/Activable.h"

#include "Support/ColliderBox.h"
#include "Support/TongueFixture.h"

namespace
{
// The tongue course with nothing above the player: a lever hangs straight
// over the head point (0, 130), and maybe a slab between them.
struct AimCase
{
    const char* name;
    float leverHeight;  // its centre over the head point; its box is 60 x 130
    bool wallBetween;
    Vec2 cursorOffset;  // from the lever's centre
    bool reachable;
};

// GoogleTest finds this by its name and prints the case's label instead of the raw bytes of the
// struct.
void PrintTo(const AimCase& c, std::ostream* os) { *os << c.name; }

class TongueAimTest : public TongueFixture, public ::testing::WithParamInterface<AimCase>
{
};

// What the cursor shows over the lever is what the shot then does.
TEST_P(TongueAimTest, TheCursorShowsReachOverALeverExactlyWhenAShotFlipsIt)
{
    const AimCase& c = GetParam();
    StartTongueCourse();
    const Vec2 lever{0.0f, 130.0f + c.leverHeight};
    auto* activable = MakeStaticBox("lever", lever, {60.0f, 130.0f}, "activable", true)->AddComponent<Activable>();
    if (c.wallBetween)
        MakeStaticBox("slab", {0.0f, 130.0f + c.leverHeight * 0.5f}, {300.0f, 20.0f}, "Floor", false);
    // Past the lever's guard time.
    Steps(130);
    // The lever and slab heights are measured from y 130, so the cases mean nothing if the head is
    // elsewhere.
    ASSERT_NEAR(PositionOf("ThrowHead").y, 130.0f, 1.0f);

    sCursor = lever + c.cursorOffset;
    Step();
    EXPECT_EQ(TongueReachesAt(sCursor), c.reachable);
    EXPECT_EQ(ShownCursorLook(), c.reachable ? CursorLook::Reachable : CursorLook::Plain);

    // Only cases aimed at the lever's centre go on to shoot; the offset ones check the cursor
    // alone.
    if (c.cursorOffset.x == 0.0f && c.cursorOffset.y == 0.0f)
    {
        Click(sCursor);
        ASSERT_TRUE(RunUntilTongueGone(60));
        EXPECT_EQ(activable->mIsOn, c.reachable) << "the cursor told otherwise";
    }
}

// The box reaches 65 below its centre, so FiveHundredAway starts 435 from the head and Beyond 635.
// ItsEdge points 10 beside and 5 above the box and still counts, while BesideIt is 90 off its
// side.
INSTANTIATE_TEST_SUITE_P(Levers, TongueAimTest,
                         ::testing::Values(AimCase{"Near", 300.0f, false, {0, 0}, true},
                                           AimCase{"FiveHundredAway", 500.0f, false, {0, 0}, true},
                                           AimCase{"ItsEdge", 500.0f, false, {40, 70}, true},
                                           AimCase{"Beyond", 700.0f, false, {0, 0}, false},
                                           AimCase{"BehindASlab", 350.0f, true, {0, 0}, false},
                                           AimCase{"BesideIt", 300.0f, false, {120, 0}, false}),
                         [](const ::testing::TestParamInfo<AimCase>& info) { return std::string(info.param.name); });

class TongueCursorLookTest : public TongueFixture
{
};

TEST_F(TongueCursorLookTest, IsPlainWhenAClickWouldNotShoot)
{
    StartTongueCourse();
    sCursor = PositionOf("propulsion");
    Step();
    ASSERT_EQ(ShownCursorLook(), CursorLook::Reachable) << "the propulsion point is 430 from the head";
    Machine()->mInputLocked = true;
    Step();
    EXPECT_EQ(ShownCursorLook(), CursorLook::Plain) << "input locked";
    Machine()->mInputLocked = false;
    Step();
    // Back to reachable first, so that the pause alone explains the next change.
    ASSERT_EQ(ShownCursorLook(), CursorLook::Reachable);
    gGamePaused = true;
    Step();
    EXPECT_EQ(ShownCursorLook(), CursorLook::Plain) << "paused";
    gGamePaused = false;
}
}
