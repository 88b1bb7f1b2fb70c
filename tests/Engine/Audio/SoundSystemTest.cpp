/*
 * Checks the voice pool, the volume rules and the start and stop of the sound system against a
 * fake audio back end that records the calls it gets. A play moves a voice from the end of the
 * free list to the active list, and UpdateSound, ReleaseVoice or StopAllSounds moves it back, so
 * the tests follow voices by pointer through both lists. UpdateSound also reads the listener from
 * the main camera, clamps gMasterVolume and sends volumes to the channels, so many tests change a
 * value, update, and then read the channel. The voices belong to the SoundSystem singleton, and
 * pointers to them stay usable across a shutdown and a new start.
 */
#include "Engine/Audio/SoundSystem.h"

#include "Engine/Core/Globals.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Audio/RecordingAudioFixture.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace
{
// The transform is written without a null check, so this relies on CreateObject giving the object
// one when its second argument is true.
GameObject* PlaceObject(const std::string& name, Vec2 position)
{
    GameObject* object = GameObjectManager::Instance().CreateObject(name, true);
    object->mTransform->mPosition = position;
    return object;
}

// Compares addresses, not contents, because a voice is identified by its place in the system's
// array.
bool IsFree(const SoundVoice* voice)
{
    const auto& free = SoundSystem::Instance().mFreeVoices;
    return std::find(free.begin(), free.end(), voice) != free.end();
}

bool IsActive(const SoundVoice* voice)
{
    const auto& active = SoundSystem::Instance().mActiveVoices;
    return std::find(active.begin(), active.end(), voice) != active.end();
}
}

// Gives each test a started system with 100 free voices. Tests of a failing start cannot use it,
// since SetUp asserts that the start succeeds.
class SoundSystemTest : public RecordingAudioFixture
{
protected:
    void SetUp() override
    {
        RecordingAudioFixture::SetUp();
        ASSERT_TRUE(StartSound(100));
        // Drops the calls made by the start itself, so that a test can compare the complete call
        // list with just its own plays.
        mAudio->mCalls.clear();
    }
};

TEST_F(SoundSystemTest, StartsWithHundredChannelsAndAllVoicesFreeInArrayOrder)
{
    SoundSystem& system = SoundSystem::Instance();
    EXPECT_EQ(mAudio->mInitChannels, 100);
    // One start makes exactly one fake back end; a second entry would mean that the system had
    // been created twice.
    EXPECT_EQ(mFakes.size(), 1u);
    ASSERT_EQ(system.mFreeVoices.size(), 100u);
    EXPECT_TRUE(system.mActiveVoices.empty());
    for (size_t i = 0; i < 100; ++i)
        EXPECT_EQ(system.mFreeVoices[i], &system.mVoices[i]);
    // Acquisition takes the end of the free list.
    EXPECT_EQ(PlaySound("hit.wav"), &system.mVoices[99]);
    // The first play removed voice 99 from the end, which leaves voice 98 as the last entry.
    EXPECT_EQ(PlaySound("hit.wav"), &system.mVoices[98]);
}

TEST_F(SoundSystemTest, TheHundredAndFirstPlayGetsNoVoiceUntilOneFinishes)
{
    std::set<SoundVoice*> voices;
    for (int i = 0; i < 100; ++i)
    {
        // Odd plays are one-shots and even ones are loops, with every second loop paused. The 100
        // voices are thus 50 one-shots, 25 running loops and 25 paused loops, so the limit is
        // shown to cover all three kinds.
        SoundVoice* voice = i % 2 ? PlaySound("hit.wav") : PlayLoopedSound("loop.wav", nullptr, i % 4 == 0);
        ASSERT_NE(voice, nullptr) << "play " << i;
        voices.insert(voice);
    }
    // A set drops duplicates, so a size of 100 proves that no voice was handed out twice.
    EXPECT_EQ(voices.size(), 100u);
    EXPECT_EQ(PlaySound("hit.wav"), nullptr);
    EXPECT_EQ(PlayLoopedSound("loop.wav", nullptr, false), nullptr);
    // The two refused plays opened no channel, and the 25 paused loops count as playing here.
    EXPECT_EQ(mAudio->PlayingCount(), 100);

    // Entry 1 is the voice of the second play, a one-shot. Finishing its channel does not free the
    // voice by itself; the update has to notice it and move it to the free list.
    SoundVoice* finished = SoundSystem::Instance().mActiveVoices[1];
    mAudio->Finish(finished->mChannel);
    UpdateSound();
    EXPECT_TRUE(IsFree(finished));
    EXPECT_EQ(PlaySound("hit.wav"), finished);
    // Only one voice came back, so the pool is empty again after a single play.
    EXPECT_EQ(PlaySound("hit.wav"), nullptr);
}

TEST_F(SoundSystemTest, OneShotPlaysOnceUnpausedAndNotPositional)
{
    SoundVoice* voice = PlaySound("hit.wav");
    ASSERT_NE(voice, nullptr);
    // Compares the whole list, so an extra, missing or reordered call fails the test. The loop
    // count of 0 means no repeats, in contrast to the -1 that an endless loop gets.
    EXPECT_EQ(mAudio->mCalls, (std::vector<std::string>{"CreateSound Data/Sounds/hit.wav", "PlaySound playing",
                                                         "SetPaused false", "SetLoopCount 0", "SetVolume"}));
    RecordingAudio::Channel& channel = ChannelOf(voice);
    EXPECT_EQ(channel.mPath, "Data/Sounds/hit.wav");
    EXPECT_EQ(channel.mLoopCount, 0);
    EXPECT_FALSE(channel.mPaused);
    EXPECT_FALSE(voice->mPositional);
    EXPECT_FALSE(voice->mLooping);
    EXPECT_FALSE(voice->mPaused);

    // The file is loaded once and kept.
    PlaySound("hit.wav");
    EXPECT_EQ(std::count(mAudio->mCalls.begin(), mAudio->mCalls.end(), "CreateSound Data/Sounds/hit.wav"), 1);
}

TEST_F(SoundSystemTest, PausedLoopKeepsItsVoiceAndItsVolumeFollowsTheMaster)
{
    SoundVoice* voice = PlayLoopedSound("loop.wav", nullptr, true);
    ASSERT_NE(voice, nullptr);
    RecordingAudio::Channel& channel = ChannelOf(voice);
    EXPECT_TRUE(channel.mPaused);
    EXPECT_EQ(channel.mLoopCount, -1);
    EXPECT_TRUE(voice->mLooping);
    EXPECT_TRUE(voice->mPaused);
    EXPECT_FALSE(voice->mPositional);

    // The voice has no source object, so its volume is base times gain times master: 1.0 * 0.8 *
    // 0.5 = 0.4.
    gMasterVolume = 0.5f;
    voice->mGain = 0.8f;
    // Repeated updates show that a paused channel is not mistaken for a finished one, which would
    // send the voice back to the free list.
    for (int frame = 0; frame < 3; ++frame)
        UpdateSound();
    EXPECT_TRUE(IsActive(voice));
    EXPECT_FLOAT_EQ(channel.mVolume, 0.4f);

    // Unpausing reaches the channel at once; no update is needed in between.
    voice->SetPaused(false);
    EXPECT_FALSE(channel.mPaused);
    EXPECT_FALSE(voice->mPaused);
}

// One point on the distance curve: how far the source is from the listener, the voice's own
// volume, the master volume, and the channel volume that must result.
struct DistanceCase
{
    const char* name;
    float distance;
    float baseVolume;
    float master;
    float expected;
};

class SoundDistanceTest : public SoundSystemTest, public ::testing::WithParamInterface<DistanceCase>
{
};

// The expected values fit min(base, f) * master with f = ((3000 - distance) / 2500) squared, and 0
// from 3000 on. At 1750, f is (1250 / 2500) squared = 0.25, so a base of 1 gives 0.25 and a base
// of 0.1 stays 0.1.
TEST_P(SoundDistanceTest, PositionalVolumeFallsFromFiveHundredToThreeThousand)
{
    const DistanceCase& c = GetParam();
    const Vec2 listener{300.0f, -200.0f};
    PlaceObject("mainCamera", listener);
    // Lets the system find the camera before the play, because a play measures from the listener
    // position of the last update.
    UpdateSound();
    // Off the axes, so that the distance is the true 2D one.
    Vec2 offset{c.distance * 0.6f, c.distance * 0.8f};
    // The factors 0.6 and 0.8 form a vector of length 1, so the vent lies exactly c.distance away.
    // For 1750 the offset is (1050, 1400), which puts the vent at (1350, 1200).
    GameObject* vent = PlaceObject("vent", {listener.x + offset.x, listener.y + offset.y});
    gMasterVolume = c.master;

    SoundVoice* voice = PlayLoopedSound("loop.wav", vent, false);
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(voice->mPositional);
    EXPECT_FLOAT_EQ(voice->mSourcePosition.x, vent->mTransform->mPosition.x);
    // The base volume is set after the play has already computed a volume, so it takes the next
    // update to reach the channel.
    voice->mVolume = c.baseVolume;
    UpdateSound();
    EXPECT_NEAR(ChannelOf(voice).mVolume, c.expected, 1e-4f);
    EXPECT_NEAR(voice->mCurrentVolume, c.expected, 1e-4f);
    // Silent voices still hold their channel.
    EXPECT_TRUE(IsActive(voice));
}

// The cases sit on both sides of the limits at 500 and 3000. The loud base of 1.3 is below f =
// 1.44, so it passes uncut and gives 1.3 * 0.5 = 0.65; cutting it to 1 before applying the master
// would give 0.5.
INSTANTIATE_TEST_SUITE_P(
    Distances, SoundDistanceTest,
    ::testing::Values(DistanceCase{"At400FullBase", 400.0f, 1.0f, 1.0f, 1.0f},
                      DistanceCase{"At400CappedByBaseAndMaster", 400.0f, 0.6f, 0.5f, 0.3f},
                      DistanceCase{"At0", 0.0f, 0.05f, 1.0f, 0.05f},
                      // Inside 500 the curve is taken at distance 1 (f = 1.44), so a loud base still counts.
                      DistanceCase{"At400LoudBase", 400.0f, 1.3f, 0.5f, 0.65f},
                      DistanceCase{"At500", 500.0f, 1.0f, 1.0f, 1.0f},
                      DistanceCase{"At1750Quarter", 1750.0f, 1.0f, 1.0f, 0.25f},
                      DistanceCase{"At1750TimesMaster", 1750.0f, 1.0f, 0.5f, 0.125f},
                      DistanceCase{"At1750BaseBelowCurve", 1750.0f, 0.1f, 1.0f, 0.1f},
                      DistanceCase{"At3000", 3000.0f, 1.0f, 1.0f, 0.0f},
                      DistanceCase{"At3001Silent", 3001.0f, 1.0f, 1.0f, 0.0f}),
    [](const ::testing::TestParamInfo<DistanceCase>& info) { return std::string(info.param.name); });

TEST_F(SoundSystemTest, ListenerFollowsTheMainCameraAndKeepsItsLastPlaceWhenItDies)
{
    // Spelled with a capital M here and with a small one further down; both names have to be
    // accepted as the listener.
    GameObject* camera = PlaceObject("MainCamera", {0.0f, 0.0f});
    GameObject* sheep = PlaceObject("sheep", {1750.0f, 0.0f});
    SoundVoice* voice = PlayLoopedSound("loop.wav", sheep, false);
    ASSERT_NE(voice, nullptr);
    // The play used the listener of the last update: (0, 0).
    EXPECT_NEAR(ChannelOf(voice).mVolume, 0.25f, 1e-4f);

    // The source stays at (1750, 0), so the camera is now 400 away and inside the full-volume
    // range.
    camera->mTransform->mPosition = {1750.0f, 400.0f};
    UpdateSound();
    EXPECT_NEAR(ChannelOf(voice).mVolume, 1.0f, 1e-4f);
    // The source position is the one taken at play time.
    sheep->mTransform->mPosition = {-5000.0f, 0.0f};
    // Had the voice followed the sheep to x = -5000, it would be far beyond 3000 and silent.
    UpdateSound();
    EXPECT_NEAR(ChannelOf(voice).mVolume, 1.0f, 1e-4f);

    camera->Kill();
    UpdateSound();
    EXPECT_FLOAT_EQ(SoundSystem::Instance().mListenerPosition.x, 1750.0f);
    // Removes the killed camera before a new one is made, so that just one camera object is left
    // to be found.
    GameObjectManager::Instance().RemoveDead();
    // The new camera is 3001 to the right of the source and 400 off its line, about 3027 away, so
    // the voice falls silent. This also proves that the listener moved on to the new object.
    GameObject* next = PlaceObject("mainCamera", {1750.0f + 3001.0f, 400.0f});
    UpdateSound();
    EXPECT_EQ(SoundSystem::Instance().mListener.Get(), next);
    EXPECT_FLOAT_EQ(ChannelOf(voice).mVolume, 0.0f);

    // A reset clears both the tracked object and the remembered position, whereas the camera's
    // death left the position in place.
    ResetListener();
    EXPECT_EQ(SoundSystem::Instance().mListener.Get(), nullptr);
    EXPECT_FLOAT_EQ(SoundSystem::Instance().mListenerPosition.x, 0.0f);
}

// baseVolume comes last and defaults to 1, so cases that don't test it can leave it out.
struct MasterCase
{
    const char* name;
    float master;
    float gain;
    float clampedMaster;
    float expected;
    float baseVolume = 1.0f;
};

class MasterVolumeTest : public SoundSystemTest, public ::testing::WithParamInterface<MasterCase>
{
};

// The channel volume is base * gain * clamped master, cut to at most 1. A gain of 2 with a master
// of 0.8 makes 1.6 and ends as 1, while 0.5 * 0.8 * 0.5 gives 0.2.
TEST_P(MasterVolumeTest, MasterIsClampedAtTheNextUpdateAndScalesNonPositionalVoices)
{
    const MasterCase& c = GetParam();
    SoundVoice* voice = PlayLoopedSound("loop.wav", nullptr, false);
    ASSERT_NE(voice, nullptr);
    voice->mGain = c.gain;
    voice->mVolume = c.baseVolume;
    gMasterVolume = c.master;
    UpdateSound();
    // The clamped value is written back to the global itself, not just used for the channel.
    EXPECT_FLOAT_EQ(gMasterVolume, c.clampedMaster);
    EXPECT_FLOAT_EQ(ChannelOf(voice).mVolume, c.expected);
}

// NaN needs a case of its own: every ordered comparison with it is false, so a clamp made of
// comparisons alone can let it through. Here it has to become 0.
INSTANTIATE_TEST_SUITE_P(Masters, MasterVolumeTest,
                         ::testing::Values(MasterCase{"Above", 1.3f, 1.0f, 1.0f, 1.0f},
                                           MasterCase{"Below", -0.2f, 1.0f, 0.0f, 0.0f},
                                           MasterCase{"Inside", 0.4f, 1.0f, 0.4f, 0.4f},
                                           MasterCase{"GainScales", 0.5f, 0.5f, 0.5f, 0.25f},
                                           MasterCase{"LoudGainClamped", 0.8f, 2.0f, 0.8f, 1.0f},
                                           MasterCase{"BaseVolumeScales", 1.0f, 1.0f, 1.0f, 0.6f, 0.6f},
                                           MasterCase{"BaseGainAndMaster", 0.5f, 0.8f, 0.5f, 0.2f, 0.5f},
                                           MasterCase{"NotANumber", std::nanf(""), 1.0f, 0.0f, 0.0f}),
                         [](const ::testing::TestParamInfo<MasterCase>& info) { return std::string(info.param.name); });

// A voice comes back from the pool with whatever its last caller set; the
// next play must not inherit a quiet vent's 0.05.
TEST_F(SoundSystemTest, APlayForgetsTheVolumeTheVoiceHadBefore)
{
    GameObject* vent = PlaceObject("vent", {100.0f, 0.0f});
    SoundVoice* quiet = PlayLoopedSound("loop.wav", vent, false);
    ASSERT_NE(quiet, nullptr);
    quiet->mVolume = 0.05f;
    quiet->mGain = 0.5f;
    // A release appends to the free list and a play takes from its end, so the very next play gets
    // this same voice.
    ReleaseVoice(quiet);
    SoundVoice* next = PlaySound("hit.wav");
    ASSERT_EQ(next, quiet) << "the released voice is the next one handed out";
    EXPECT_FLOAT_EQ(next->mVolume, 1.0f);
    EXPECT_FLOAT_EQ(next->mGain, 1.0f);
    // The fields were checked straight after the play; the update shows that the volume sent to
    // the channel starts afresh too.
    UpdateSound();
    EXPECT_FLOAT_EQ(ChannelOf(next).mVolume, 1.0f);
}

TEST_F(SoundSystemTest, UpdateReturnsFinishedAndBrokenVoicesInOrderAndKeepsTheRest)
{
    SoundVoice* a = PlaySound("hit.wav");
    SoundVoice* b = PlayLoopedSound("loop.wav", nullptr, true);
    SoundVoice* c = PlaySound("hit.wav");
    SoundVoice* d = PlayLoopedSound("loop.wav", nullptr, false);
    // A play that the back end refuses still returns a voice, with channel 0. It sits in the
    // active list until the next update takes it back.
    mAudio->mFailPlay = true;
    SoundVoice* e = PlaySound("hit.wav");
    mAudio->mFailPlay = false;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->mChannel, 0u);
    // Finished in the order c, a on purpose: the free list must receive them in the order of the
    // active list, which gives a, c, e.
    mAudio->Finish(c->mChannel);
    mAudio->Finish(a->mChannel);

    UpdateSound();
    SoundSystem& system = SoundSystem::Instance();
    EXPECT_EQ(system.mActiveVoices, (std::vector<SoundVoice*>{b, d}));
    // Five of the 100 voices were taken and three came back: 95 + 3 = 98.
    ASSERT_EQ(system.mFreeVoices.size(), 98u);
    EXPECT_EQ(std::vector<SoundVoice*>(system.mFreeVoices.end() - 3, system.mFreeVoices.end()),
              (std::vector<SoundVoice*>{a, c, e}));
    EXPECT_EQ(mAudio->mUpdates, 1);

    // When the back end cannot say whether a channel plays, the voice counts as finished. Even the
    // paused loop b and the running loop d are given back.
    mAudio->mFailIsPlaying = true;
    UpdateSound();
    EXPECT_TRUE(system.mActiveVoices.empty());
}

TEST_F(SoundSystemTest, StopAllAndReleaseStopChannelsAndFreeVoicesOnce)
{
    std::vector<SoundVoice*> voices;
    for (int i = 0; i < 5; ++i)
        voices.push_back(PlayLoopedSound("loop.wav", nullptr, false));
    // The channel handles are copied first, so the channels can still be checked after their
    // voices have been released.
    std::vector<AudioChannelHandle> channels;
    for (SoundVoice* voice : voices)
        channels.push_back(voice->mChannel);

    ReleaseVoice(voices[2]);
    // The second release must change nothing. A duplicate in the free list would later hand the
    // same voice to two plays.
    ReleaseVoice(voices[2]);
    SoundSystem& system = SoundSystem::Instance();
    EXPECT_EQ(std::count(system.mFreeVoices.begin(), system.mFreeVoices.end(), voices[2]), 1);
    EXPECT_EQ(system.mFreeVoices.back(), voices[2]);
    EXPECT_EQ(system.mActiveVoices.size(), 4u);
    EXPECT_TRUE(mAudio->mChannels[channels[2]].mStopped);

    StopAllSounds();
    EXPECT_TRUE(system.mActiveVoices.empty());
    // The four remaining voices join the 96 that were already free.
    EXPECT_EQ(system.mFreeVoices.size(), 100u);
    for (AudioChannelHandle channel : channels)
        EXPECT_TRUE(mAudio->mChannels[channel].mStopped);
    EXPECT_EQ(mAudio->PlayingCount(), 0);
    // A stale voice pointer is harmless, and the pool plays again.
    voices[0]->SetVolume(0.5f);
    voices[0]->SetPaused(true);
    EXPECT_NE(PlaySound("hit.wav"), nullptr);
}

TEST_F(SoundSystemTest, MissingAndBrokenFilesGiveNullSilently)
{
    mAudio->mFailingPaths = {"Data/Sounds/broken.wav"};
    EXPECT_EQ(GetSound("absent.wav"), nullptr);
    // The name has to match in case too, even though hit.wav exists.
    EXPECT_EQ(GetSound("HIT.wav"), nullptr);
    EXPECT_EQ(PlaySound("absent.wav"), nullptr);
    EXPECT_EQ(PlayLoopedSound("broken.wav", nullptr, false), nullptr);
    EXPECT_EQ(PlaySound("broken.wav"), nullptr);
    // Only files of the sound folder are tried; a failed load keeps no entry.
    EXPECT_EQ(mAudio->mCalls, (std::vector<std::string>{"CreateSound Data/Sounds/broken.wav",
                                                         "CreateSound Data/Sounds/broken.wav"}));
    // Because nothing is stored for the failed load, each of the two plays of broken.wav tries the
    // file again, hence the two identical calls above.
    EXPECT_EQ(SoundSystem::Instance().mSounds.count("broken.wav"), 0u);
    EXPECT_TRUE(SoundSystem::Instance().mActiveVoices.empty());
    EXPECT_TRUE(mAudio->mChannels.empty());
}

TEST_F(SoundSystemTest, RestartKeepsVoicePointersSafeAndForgetsLoadedSounds)
{
    SoundVoice* kept = PlayLoopedSound("loop.wav", nullptr, false);
    ASSERT_NE(kept, nullptr);
    kept->mVolume = 0.05f;
    // The second start points mAudio at a new fake, so the first one is remembered here to check
    // that it was released.
    RecordingAudio* old = mAudio;
    ShutdownSound();
    EXPECT_TRUE(old->mReleased);
    EXPECT_FALSE(SoundSystemExists());
    EXPECT_TRUE(SoundSystem::Instance().mSounds.empty());

    ASSERT_TRUE(StartSound(100));
    ASSERT_EQ(mFakes.size(), 2u);
    EXPECT_NE(mAudio, old);
    // The pointer still refers to the same array element, but the restart put its fields back to
    // their defaults: no channel and a volume of 1.
    EXPECT_EQ(kept->mChannel, 0u);
    EXPECT_FLOAT_EQ(kept->mVolume, 1.0f);
    // With channel 0 this must not touch the new back end or crash.
    kept->SetPaused(true);
    EXPECT_NE(PlaySound("loop.wav"), nullptr);
    // SetUp's clearing does not apply to this second start, so the log begins with the creation of
    // the back end.
    EXPECT_EQ(mAudio->mCalls.front(), "Create");
    // The shutdown emptied the table of loaded sounds, so the file is loaded once more on the new
    // back end.
    EXPECT_EQ(std::count(mAudio->mCalls.begin(), mAudio->mCalls.end(), "CreateSound Data/Sounds/loop.wav"), 1);
}

struct StartFailure
{
    const char* name;
    bool failCreate;
    bool failInit;
};

// Built on the plain fixture, because SoundSystemTest would already have started the system
// successfully.
class SoundStartFailureTest : public RecordingAudioFixture, public ::testing::WithParamInterface<StartFailure>
{
};

TEST_P(SoundStartFailureTest, WithoutABackEndEveryOperationDoesNothing)
{
    const StartFailure failure = GetParam();
    // The flags are captured by value and set on the fake as it is made, since they have to be in
    // place before StartSound creates and initialises the back end.
    mConfigure = [failure](RecordingAudio& audio) {
        audio.mFailCreate = failure.failCreate;
        audio.mFailInit = failure.failInit;
    };
    EXPECT_FALSE(StartSound(100));
    EXPECT_FALSE(SoundSystemExists());
    EXPECT_TRUE(mAudio->mReleased);
    PlaceObject("mainCamera", {10.0f, 10.0f});
    gMasterVolume = 1.5f;
    UpdateSound();
    // Without a back end UpdateSound does not even clamp the master volume, so 1.5 stays as it
    // was.
    EXPECT_FLOAT_EQ(gMasterVolume, 1.5f);
    EXPECT_EQ(GetSound("hit.wav"), nullptr);
    EXPECT_EQ(PlaySound("hit.wav"), nullptr);
    EXPECT_EQ(PlayLoopedSound("loop.wav", FindObjectByName("mainCamera"), true), nullptr);
    SoundVoice stray;
    // A channel number other than 0 makes the voice look like it is playing, so the calls below
    // can't be skipped just for lack of a channel.
    stray.mChannel = 1000;
    ReleaseVoice(&stray);
    stray.SetVolume(0.5f);
    StopAllSounds();
    ShutdownSound();
    // SetVolume(0.5) left the stored volume at its default of 1.
    EXPECT_FLOAT_EQ(stray.mCurrentVolume, 1.0f);
    EXPECT_TRUE(SoundSystem::Instance().mFreeVoices.empty());
    EXPECT_EQ(mAudio->mUpdates, 0);
}

INSTANTIATE_TEST_SUITE_P(Failures, SoundStartFailureTest,
                         ::testing::Values(StartFailure{"CreateFails", true, false},
                                           StartFailure{"InitFails", false, true}),
                         [](const ::testing::TestParamInfo<StartFailure>& info) { return std::string(info.param.name); });

// Does not start the sound system itself, because the engine's own start-up is what is being
// tested.
class SoundInTheEngineTest : public RecordingAudioFixture
{
};

TEST_F(SoundInTheEngineTest, StartUpStartsTheSystemOnceAndEveryFrameUpdatesItEvenPausedOrMinimised)
{
    StartHeadless();
    // The resource rescan starts it; start-up does not start one of its own first.
    ASSERT_EQ(mFakes.size(), 1u);
    EXPECT_FALSE(mFakes[0]->mReleased);
    EXPECT_EQ(mFakes[0]->mInitChannels, 100);
    EXPECT_EQ(SoundSystem::Instance().mFreeVoices.size(), 100u);

    // Counted from here, because start-up may already have run updates. Two paused and two
    // minimised frames must add exactly four.
    int before = mAudio->mUpdates;
    gGamePaused = true;
    RunFrames(2);
    gGamePaused = false;
    gWindowMinimized = true;
    gMasterVolume = 1.4f;
    RunFrames(2);
    EXPECT_EQ(mAudio->mUpdates, before + 4);
    // The clamp from 1.4 to 1 shows that the update does its full work while the window is
    // minimised.
    EXPECT_FLOAT_EQ(gMasterVolume, 1.0f);
}
