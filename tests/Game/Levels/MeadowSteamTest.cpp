// The Meadow's steam vent, as shipped and still on: a player who walks into
// it takes one hit and is thrown clear; walking away (or just standing) the
// player lives on with the one hit used, while a player who presses on into
// the steam is hurt again there and dies, so one hit is no pass through it.
// A player slow to turn round lands a vent's width clear of the steam, and
// may even step back into it for a moment while the same steam spares it.
#include "Support/Playthrough.h"

#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/States/DamageState.h"
#include "Support/RecordingComponents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace
{
struct SteamTouchCase
{
    const char* mName;
    // Frames 'D' stays held after the hit (a player slow to react).
    int mPressOn;
    // Held after that: 'A' walks away, 'D' presses on, 0 lets go.
    char mAfter;
    bool mSurvives;
};

void PrintTo(const SteamTouchCase& c, std::ostream* out) { *out << c.mName; }

constexpr float kPlateau = 1250.0f;

class MeadowSteamTest : public PlaythroughFixture, public ::testing::WithParamInterface<SteamTouchCase>
{
};

TEST_P(MeadowSteamTest, OneTouchThenWalkingAwayIsSurvived)
{
    const SteamTouchCase& c = GetParam();
    StartLevel("Meadow.level", "Data/Levels/");
    GameObject* steam = FindObjectByName("steam");
    ASSERT_NE(steam, nullptr);
    auto* respawns = GameObjectManager::Instance().CreateObject("listener", true)->AddComponent<RespawnListener>();
    const float steamLeft = steam->mTransform->mPosition.x - steam->mTransform->mScale.x / 2.0f;
    Place({steamLeft - 300.0f, kPlateau + 90.0f});
    Steps(30);
    ASSERT_EQ(respawns->mCalls, 0);

    Hold('D');
    ASSERT_TRUE(RunUntil([&] { return StateName() == "Damage_State"; }, 120)) << "never reached the steam";
    auto* damage = Machine()->GetState<PlayerSM::Damage_State>();
    EXPECT_EQ(damage->mHitsLeft, 0) << "an ordinary hit";
    Steps(c.mPressOn);
    Release('D');
    if (c.mAfter)
        Hold(c.mAfter);
    Steps(4 * 60);
    ReleaseAll();
    Steps(30);

    EXPECT_EQ(respawns->mCalls == 0, c.mSurvives) << "respawns " << respawns->mCalls << ", at x " << Position().x;
    EXPECT_EQ(PlayCount("MUSICA MUERTE.wav") == 0, c.mSurvives);
    if (c.mSurvives)
    {
        EXPECT_EQ(damage->mHitsLeft, 0) << "the hit stays used";
        EXPECT_EQ(PlayCount("damage.wav"), 1) << "hurt once";
        EXPECT_LT(Position().x, steamLeft) << "left of the vent";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MeadowSteamTest,
                         ::testing::Values(SteamTouchCase{"WalksAway", 0, 'A', true},
                                           SteamTouchCase{"LetsGo", 0, 0, true},
                                           // Still pressing on after landing: the knock-back
                                           // left room to turn round.
                                           SteamTouchCase{"TurnsRoundLate", 36, 'A', true},
                                           // Back in the steam for a moment, inside the grace.
                                           SteamTouchCase{"BackInBriefly", 44, 'A', true},
                                           SteamTouchCase{"PressesOn", 0, 'D', false}),
                         [](const auto& info) { return std::string(info.param.mName); });
}
