/*
 * Checks that the shared lookup of the player, its head, its mouth and its tongue agrees with a
 * search by name while objects come and go. The tests start on a freshly loaded course, then free
 * the level, kill, rename or create objects, or shoot the tongue. Many of the questions are asked
 * with no frame run in between, because the answer has to be right at once and not only after the
 * next update.
 */
#include "Game/Player/PlayerContext.h"

#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObjectManager.h"

#include "Support/TongueFixture.h"

namespace
{
class PlayerContextTest : public TongueFixture
{
protected:
    void SetUp() override
    {
        TongueFixture::SetUp();
        StartTongueCourse();
    }

    static PlayerContext& Context() { return PlayerContext::Instance(); }

    // Each answer against the name lookup it stands for.
    static void ExpectSameAsLookups()
    {
        EXPECT_EQ(Context().Player(), FindObjectByName("player"));
        EXPECT_EQ(Context().Head(), FindObjectByName("PlayerHead"));
        EXPECT_EQ(Context().Mouth(), FindObjectByName("ThrowHead"));
        EXPECT_EQ(Context().Tongue(), FindObjectByName("Tongue"));
    }
};

TEST_F(PlayerContextTest, KnowsTheLoadedLevelsObjectsAndForgetsThemWhenTheLevelIsFreed)
{
    // These come before the comparison because two null answers would also count as equal. The
    // tongue is left out, as nothing has been shot yet.
    ASSERT_NE(Context().Player(), nullptr);
    ASSERT_NE(Context().Head(), nullptr);
    ASSERT_NE(Context().Mouth(), nullptr);
    ExpectSameAsLookups();

    LevelManager::Instance().mCurrentLevel->Free();
    EXPECT_EQ(Context().Player(), nullptr);
    EXPECT_EQ(Context().Head(), nullptr);
    EXPECT_EQ(Context().Mouth(), nullptr);
    EXPECT_EQ(Context().Tongue(), nullptr);

    // A player built by hand after the free (the way the menus' tests do) is found, whatever its case.
    GameObject* built = GameObjectManager::Instance().CreateObject("Player", true);
    EXPECT_EQ(Context().Player(), built);
}

TEST_F(PlayerContextTest, AKilledOrRenamedPlayerIsGoneAtOnceAndALaterOneIsFound)
{
    GameObjectManager& objects = GameObjectManager::Instance();
    GameObject* first = Context().Player();
    ASSERT_NE(first, nullptr);
    // A second object of the name made later never hides the first, live one.
    GameObject* second = objects.CreateObject("player", true);
    EXPECT_EQ(Context().Player(), first);

    first->Kill();
    EXPECT_EQ(Context().Player(), second) << "killed but not yet destroyed: the first live match is the later one";
    // The name is written straight to the field, so nothing announces the change; the answer has
    // to come from the name as it is now.
    second->mName = "someone else";
    EXPECT_EQ(Context().Player(), nullptr) << "renamed: no longer the player";
    second->Kill();
    // Removes the killed objects without running a frame, so a pointer kept to either of them
    // would be stale on the next line.
    objects.RemoveDead();
    EXPECT_EQ(Context().Player(), nullptr) << "both destroyed: nothing is read from them";

    GameObject* third = objects.CreateObject("player", true);
    EXPECT_EQ(Context().Player(), third);
    Steps(2);
    ExpectSameAsLookups();
}

TEST_F(PlayerContextTest, FollowsTheTongueFromShotToRetraction)
{
    ASSERT_EQ(Context().Tongue(), nullptr);
    Click({-1000.0f, 1000.0f});
    ASSERT_NE(Tongue(), nullptr);
    EXPECT_EQ(Context().Tongue(), Tongue());

    Tongue()->Kill();
    EXPECT_EQ(Context().Tongue(), nullptr) << "killed this frame";
    Step();
    EXPECT_EQ(Context().Tongue(), nullptr);

    // The next shot, once the cool-down is over, is a new object.
    Steps(30);
    Click({1000.0f, 1000.0f});
    ASSERT_NE(Tongue(), nullptr);
    EXPECT_EQ(Context().Tongue(), Tongue());
    // Once the tongue is gone, the comparison below expects null on both sides for it.
    ASSERT_TRUE(RunUntilTongueGone(600));
    ExpectSameAsLookups();
}

TEST_F(PlayerContextTest, AnObjectNamedOtherwiseIsNoTongue)
{
    GameObject* other = GameObjectManager::Instance().CreateObject("TongueEnding", true);
    // Registered by hand, so only a check of the name can turn it down. "TongueEnding" begins with
    // "Tongue", which a match on the start of the name would let through.
    Context().AddTongue(other);
    EXPECT_EQ(Context().Tongue(), nullptr);
}
}
