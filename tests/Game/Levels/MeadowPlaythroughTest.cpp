#include "Support/Playthrough.h"

#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/LevelObjects/Activable.h"
#include "Game/LevelObjects/CamZoom.h"
#include "Game/LevelObjects/TrapDoor.h"
#include "Game/Player/Head/FlyComponent.h"
#include "Game/Player/States/PlayerStateMachine.h"

#include <gtest/gtest.h>

#include <algorithm>

class MeadowPlaythroughTest : public PlaythroughFixture
{
};

// The recorded run crosses the pond by propulsion, flips a lever through the
// pipe, shuts the steam off, passes both sheep unseen and drops through the
// trap door, catching every fly on the way.
TEST_F(MeadowPlaythroughTest, RecordedRunReachesTheGroveWithEveryFly)
{
    const PlaythroughReport report = PlayLevel("Meadow.level", "meadow.play");
    ASSERT_EQ(report.mError, "");
    EXPECT_TRUE(report.mLevelChangeRequested) << report.Trace();
    EXPECT_EQ(report.mNextLevel, "Grove.level");
    EXPECT_EQ(report.mLevelTotal, 5);
    EXPECT_EQ(report.mCollected, 5) << report.Trace();
    EXPECT_EQ(report.mHudCount, 5);
    EXPECT_EQ(report.mCheckpoints, 4);
    EXPECT_EQ(report.mDeaths, 0) << report.Trace();
}

// The pond's drops splash on its surface: standing a few minutes by the
// start, the level's object count stays where it was, give or take the
// drops in the air, while new drops keep coming.
TEST_F(MeadowPlaythroughTest, DropsEndSoTheObjectCountStaysBounded)
{
    StartLevel("Meadow.level", "Data/Levels/");
    const auto& objects = GameObjectManager::Instance().mObjects;
    auto drops = [&objects] {
        return std::count_if(objects.begin(), objects.end(),
                             [](const auto& object) { return object->mName == "Drop"; });
    };
    const PlaythroughScript second = PlaythroughScript::Parse("60 - - -");
    ASSERT_EQ(second.mError, "");
    Play(second);
    const size_t start = objects.size();
    long mostDrops = 0;
    long seen = 0;
    for (int i = 0; i < 180; ++i)
    {
        Play(second);
        mostDrops = std::max(mostDrops, static_cast<long>(drops()));
        seen += drops() > 0 ? 1 : 0;
        ASSERT_LE(objects.size(), start + 2) << "after " << i + 2 << " s";
    }
    EXPECT_LE(mostDrops, 2);
    EXPECT_GT(seen, 30) << "the spawner stopped";
}

// Invisible zones are in a group the tongue passes through: a tongue shot
// across the meadow's zoom zone neither stops there nor starts the zoom,
// which only the player's own walk through it does.
TEST_F(MeadowPlaythroughTest, TonguePassesThroughTheZoomZone)
{
    StartLevel("Meadow.level", "Data/Levels/");
    // Long enough for the zone's cooldown to have run out.
    Play(PlaythroughScript::Parse("300 - - -"));
    GameObject* player = FindObjectByName("player");
    auto* zoom = FindObjectByName("meadow zoom")->GetComponent<CamZoom>();
    auto* machine = player->GetComponent<PlayerStateMachine>();
    // On the platform before the zone, then a shot straight across it.
    player->mTransform->mPosition = {7700.0f, 1562.0f};
    Play(PlaythroughScript::Parse("30 - - -\n1 - 8300,1600 L"));
    float reach = 0.0f;
    for (int frame = 0; frame < 60; ++frame)
    {
        Play(PlaythroughScript::Parse("1 - - -"));
        if (auto* tongue = FindObjectByName("TongueEnding"))
            reach = std::max(reach, tongue->mTransform->mPosition.x);
    }
    EXPECT_GT(reach, 8050.0f) << "the tongue stopped in the zone";
    EXPECT_FALSE(zoom->mActive);
    EXPECT_EQ(zoom->mTouchCount, 0);
    EXPECT_FALSE(machine->mInputLocked);
}

// Standing in a lever, a shot aimed away from it reaches what it was aimed
// at and leaves the lever (and what it drives) alone.
TEST_F(MeadowPlaythroughTest, AShotFromInsideALeverLeavesTheLeverAlone)
{
    StartLevel("Meadow.level", "Data/Levels/");
    Play(PlaythroughScript::Parse("150 - - -"));
    GameObject* player = FindObjectByName("player");
    auto* trapLever = FindObjectByName("trap door lever")->GetComponent<Activable>();
    auto* cliffLever = FindObjectByName("cliff lever")->GetComponent<Activable>();
    auto* trapDoor = FindObjectByName("trap door")->GetComponent<TrapDoor>();

    // By the trap door lever, at the fly above it.
    player->mTransform->mPosition = {12800.0f, 1340.0f};
    Play(PlaythroughScript::Parse("30 - - -\n1 - 12600,1730 L\n60 - - -"));
    EXPECT_FALSE(trapLever->mIsOn);
    EXPECT_TRUE(trapDoor->is_active) << "the trap door opened under the player";
    int caught = 0;
    for (const auto& object : GameObjectManager::Instance().mObjects)
        if (auto* fly = object->GetComponent<FlyComponent>(); fly && fly->mCaught)
            ++caught;
    EXPECT_EQ(caught, 1) << "the fly above the lever";

    // By the cliff lever, up at the point over the cliff.
    player->mTransform->mPosition = {6400.0f, 1340.0f};
    Play(PlaythroughScript::Parse("30 - - -\n1 - 5850,1380 L\n60 - - -"));
    EXPECT_FALSE(cliffLever->mIsOn);
}

// The lever on the plateau lights the propulsion point up the cliff: hidden
// and passed through before, drawn (visible, alpha above 0) and latchable
// after, which is what lets a newcomer up the cliff.
TEST_F(MeadowPlaythroughTest, CliffLeverShowsTheCliffPoint)
{
    StartLevel("Meadow.level", "Data/Levels/");
    Play(PlaythroughScript::Parse("10 - - -"));
    GameObject* point = FindObjectByName("cliff point");
    GameObject* lever = FindObjectByName("cliff lever");
    ASSERT_TRUE(point && lever);
    auto* sprite = point->GetComponent<Graphics::Renderable>();
    auto* collider = point->GetComponent<Collider>();
    ASSERT_TRUE(sprite && collider && lever->GetComponent<Activable>());
    EXPECT_EQ(sprite->mColor.w, 0.0f) << "shown before the lever";
    EXPECT_EQ(collider->mGroup.mName, "disablepropulsion");

    lever->GetComponent<Activable>()->ApplyActions();
    Play(PlaythroughScript::Parse("2 - - -"));
    EXPECT_TRUE(sprite->mIsVisible);
    EXPECT_GT(sprite->mColor.w, 0.0f);
    EXPECT_EQ(collider->mGroup.mName, "propulsionobj");
}
