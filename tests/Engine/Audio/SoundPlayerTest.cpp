/*
 * Checks how the SoundPlayer component preloads, starts and gives up its music, reading the calls
 * and channels kept by the recording back-end. Each test writes a level with one object through
 * Load, which triggers the preload, and then runs frames, the first of which starts the loop. The
 * voice comes from a pool of 100, so the free list shows whether a failed start, a killed object
 * or a freed level leaves the pool whole.
 */
#include "Engine/Audio/SoundPlayer.h"

#include "Engine/Audio/RecordingAudioFixture.h"
#include "Engine/Audio/SoundSystem.h"
#include "Engine/Levels/Level.h"
#include "Engine/Levels/LevelLoader.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/ComponentFactory.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/CollisionEvent.h"

#include <algorithm>
#include <string>

namespace
{
std::string LevelWithPlayer(const std::string& dataJson)
{
    // The text is pasted in as it is, so dataJson must be a complete JSON value, such as "{}".
    return R"({ "objects": [ { "Name": "music", "components": [
        { "Type": "class SoundPlayer", "data": )" +
           dataJson + R"( } ] } ] })";
}
}

class SoundPlayerTest : public RecordingAudioFixture
{
protected:
    void SetUp() override
    {
        RecordingAudioFixture::SetUp();
        // The base SetUp installs the recording factory, so the sound system may start only after
        // it. The tests need the back-end made here, as mAudio points to it.
        ASSERT_TRUE(StartSound(100));
    }

    SoundPlayer* Load(const std::string& dataJson)
    {
        LoadObjects("music.level", WriteTempFile("music.level", LevelWithPlayer(dataJson)));
        GameObject* music = FindObjectByName("music");
        // Null when the object or its component was not made, so callers assert on the result
        // before using it.
        return music ? music->GetComponent<SoundPlayer>() : nullptr;
    }

    // Matches the whole recorded text, so a call with another path or state is not counted.
    long Count(const std::string& call) const { return std::count(mAudio->mCalls.begin(), mAudio->mCalls.end(), call); }
};

TEST_F(SoundPlayerTest, PreloadsAtInitializeAndStartsAnEndlessLoopOnItsFirstUpdateOnly)
{
    SoundPlayer* player = Load(R"({ "m_name": "Music", "soundName": "music.wav" })");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->m_name, "Music");
    EXPECT_EQ(Count("CreateSound Data/Sounds/music.wav"), 1);
    EXPECT_EQ(Count("PlaySound playing"), 0);
    EXPECT_EQ(player->mVoice, nullptr);

    // The first frame starts the music. The other three would show a repeated start as a count
    // above 1.
    RunFrames(4);
    EXPECT_TRUE(player->mStarted);
    ASSERT_NE(player->mVoice, nullptr);
    EXPECT_EQ(Count("PlaySound playing"), 1);
    EXPECT_EQ(Count("CreateSound Data/Sounds/music.wav"), 1);
    RecordingAudio::Channel& channel = ChannelOf(player->mVoice);
    EXPECT_EQ(channel.mLoopCount, -1);
    EXPECT_FALSE(channel.mPaused);
    EXPECT_FALSE(player->mVoice->mPositional);

    Json::Value saved;
    player->ToJson(saved);
    EXPECT_EQ(saved["soundName"].asString(), "music.wav");
    EXPECT_EQ(saved["m_name"].asString(), "Music");
    // Just the two settings are saved; run-time state such as mStarted and mVoice must stay out of
    // the level file.
    EXPECT_EQ(saved.size(), 2u);
}

// The name becomes the test's suffix, so it may hold only letters, digits and underscores; data is
// the component's JSON.
struct SilentCase
{
    const char* name;
    const char* data;
};

class SilentSoundPlayerTest : public SoundPlayerTest, public ::testing::WithParamInterface<SilentCase>
{
};

TEST_P(SilentSoundPlayerTest, PlaysNothingAndNeverRetries)
{
    // Must come after SetUp, which makes the back-end, and before Load, which already tries to
    // preload the file.
    mAudio->mFailingPaths = {"Data/Sounds/broken.wav"};
    SoundPlayer* player = Load(GetParam().data);
    ASSERT_NE(player, nullptr);
    RunFrames(5);
    // The start counts as done even though nothing plays, which fits the limit on load attempts
    // below.
    EXPECT_TRUE(player->mStarted);
    EXPECT_EQ(player->mVoice, nullptr);
    EXPECT_TRUE(mAudio->mChannels.empty());
    // At most the preload and the one start attempt.
    EXPECT_LE(std::count_if(mAudio->mCalls.begin(), mAudio->mCalls.end(),
                            [](const std::string& call) { return call.rfind("CreateSound", 0) == 0; }),
              2);
    // A start that fails must not keep a voice, or the pool would shrink with each one.
    EXPECT_EQ(SoundSystem::Instance().mFreeVoices.size(), 100u);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SilentSoundPlayerTest,
    ::testing::Values(SilentCase{"Default", "{}"},
                      SilentCase{"NoSoundSelected", R"({ "soundName": "NO SOUND SELECTED" })"},
                      SilentCase{"NotInTheFolder", R"({ "soundName": "absent.wav" })"},
                      SilentCase{"FailsToLoad", R"({ "soundName": "broken.wav" })"},
                      SilentCase{"WrongJsonType", R"({ "soundName": 12 })"}),
    [](const ::testing::TestParamInfo<SilentCase>& info) { return std::string(info.param.name); });

TEST_F(SoundPlayerTest, DestructionAndLevelFreeStopTheMusicAndFreeTheVoice)
{
    SoundPlayer* player = Load(R"({ "soundName": "music.wav" })");
    ASSERT_NE(player, nullptr);
    RunFrames(1);
    ASSERT_NE(player->mVoice, nullptr);
    // Copied now, because the player cannot be read once its object has been destroyed.
    AudioChannelHandle channel = player->mVoice->mChannel;
    SoundVoice* voice = player->mVoice;

    // A frame runs after Kill so that the object is really removed before the checks.
    player->mOwner->Kill();
    RunFrames(1);
    EXPECT_TRUE(mAudio->mChannels[channel].mStopped);
    EXPECT_TRUE(SoundSystem::Instance().mActiveVoices.empty());
    EXPECT_EQ(SoundSystem::Instance().mFreeVoices.back(), voice);

    SoundPlayer* second = Load(R"({ "soundName": "music.wav" })");
    ASSERT_NE(second, nullptr);
    RunFrames(1);
    ASSERT_NE(second->mVoice, nullptr);
    channel = second->mVoice->mChannel;
    LevelTest level;
    level.Free();
    EXPECT_TRUE(mAudio->mChannels[channel].mStopped);
    EXPECT_EQ(SoundSystem::Instance().mFreeVoices.size(), 100u);
    // The full count and this single entry together show that the first voice was neither lost nor
    // put back twice.
    EXPECT_EQ(std::count(SoundSystem::Instance().mFreeVoices.begin(), SoundSystem::Instance().mFreeVoices.end(),
                         voice),
              1);
}

TEST_F(SoundPlayerTest, IsRegisteredAndSubscribedToCollisionStarts)
{
    std::unique_ptr<Component> made = ComponentFactory::Instance().CreateComponent("class SoundPlayer");
    ASSERT_NE(dynamic_cast<SoundPlayer*>(made.get()), nullptr);
    // The default name of a component made without data; the m_name in a level's JSON replaces it,
    // as "Music" does in the first test.
    EXPECT_EQ(made->m_name, "SoundPlayer");

    SoundPlayer* player = Load(R"({ "soundName": "music.wav" })");
    ASSERT_NE(player, nullptr);
    // Kept because the last check needs the object after the player itself has been removed.
    GameObject* owner = player->mOwner;
    Messaging::EventTypeKey key = Messaging::KeyOf<OnCollisionStarted>();
    EXPECT_EQ(EventDispatcher::Instance().SubscriptionCount(&owner->mEvents, key), 1u);
    RunFrames(1);
    SoundVoice* voice = player->mVoice;
    OnCollisionStarted contact;
    // A contact must leave the music alone: the voice stays the same and no second play is
    // recorded.
    EventDispatcher::Instance().SendTo(&owner->mEvents, &contact);
    EXPECT_EQ(player->mVoice, voice);
    EXPECT_EQ(Count("PlaySound playing"), 1);

    // Removing the component alone leaves the object unsubscribed.
    player->Kill();
    // Called directly instead of running a frame, so that only the component goes and its object
    // stays to be asked for its subscriptions.
    owner->RemoveDeadComponents();
    EXPECT_EQ(EventDispatcher::Instance().SubscriptionCount(&owner->mEvents, key), 0u);
}
