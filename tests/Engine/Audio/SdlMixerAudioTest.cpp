/*
 * Runs the SDL_mixer back-end on real WAV files, either written by WriteTone or shipped with the
 * game. Two tests drive the back-end directly through Create, Init and CreateSound; the other two
 * go through the sound system. Those two change the working directory, because sound paths are
 * relative to it, and TearDown puts it back. Playback runs in real time, so waits for a sound to
 * end are polled with a time limit.
 */
#include "Engine/Audio/SdlMixerAudio.h"

#include "Engine/Audio/SoundSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/Levels/ResourceManager.h"
#include "Support/EngineFixture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace
{
void PutLittleEndian(std::ofstream& out, uint32_t value, int bytes)
{
    // Lowest byte first, whatever the host's byte order: 22050 is 0x5622 and goes out in four
    // bytes as 22 56 00 00.
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit PCM tone.
void WriteTone(const std::filesystem::path& path, double seconds)
{
    const uint32_t rate = 22050;
    // The fraction is dropped: 0.05 s gives 1102 samples, or 2204 bytes of data.
    const uint32_t samples = static_cast<uint32_t>(rate * seconds);
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36. For 1102
    // samples this is 2240.
    PutLittleEndian(out, 36 + samples * 2, 4);
    out << "WAVEfmt ";
    // A 16-byte format chunk: PCM, one channel, sample rate, bytes per second, bytes per frame,
    // bits per sample. The rate lands at byte 24 and the data size at byte 40, and a test below
    // patches both places, so the layout must stay as it is.
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, rate, 4);
    PutLittleEndian(out, rate * 2, 4);
    PutLittleEndian(out, 2, 2);
    PutLittleEndian(out, 16, 2);
    out << "data";
    PutLittleEndian(out, samples * 2, 4);
    // A peak of 8000 fits a signed 16-bit sample. Going through int16_t first keeps the bit
    // pattern of negative samples.
    for (uint32_t i = 0; i < samples; ++i)
        PutLittleEndian(out, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1))), 2);
}

// Polls until the channel stops playing or the time runs out.
bool StopsWithin(AudioBackend& audio, AudioChannelHandle channel, std::chrono::milliseconds limit)
{
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end)
    {
        // Starts as true so that only an answer from the back-end can end the wait. An error
        // counts as stopped too, because the handle of a finished play may already be dead.
        bool playing = true;
        if (audio.IsPlaying(channel, &playing) != AudioResult::kOk || !playing)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}
}

// SDL_mixer on SDL's dummy audio driver: real mixing, no device needed.
class SdlMixerAudioTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        SetAudioBackendFactory({});  // the real layer, on the dummy driver
        // Kept as an optional so that TearDown can tell an unset variable from an empty one and
        // unset it again.
        if (const char* driver = std::getenv("SDL_AUDIODRIVER"))
            mOldDriver = driver;
        // Must be set before a test opens the audio, since SDL reads the driver name when its
        // audio starts.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Laid out like the game's own folder, so a test can make it the working directory and
        // find Data/Sounds below it.
        mDirectory = std::filesystem::path(WriteTempFile("placeholder", "")) / "run";
        std::filesystem::create_directories(mDirectory / "Data/Sounds");
        WriteTone(mDirectory / "Data/Sounds/beep.wav", 0.05);
        WriteTone(mDirectory / "Data/Sounds/hum.wav", 0.5);
        std::ofstream(mDirectory / "Data/Sounds/garbage.wav") << "not a wave file";
    }

    void TearDown() override
    {
        ShutdownSound();
        // Empty unless a test changed directory. A test must therefore store the old directory
        // here before it moves.
        if (!mPreviousDirectory.empty())
            std::filesystem::current_path(mPreviousDirectory);
        ResourceManager::Instance().mSoundFiles.clear();
        if (mOldDriver)
            setenv("SDL_AUDIODRIVER", mOldDriver->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        EngineFixture::TearDown();
    }

    std::filesystem::path Sound(const std::string& name) const { return mDirectory / "Data/Sounds" / name; }

    std::optional<std::string> mOldDriver;
    std::filesystem::path mDirectory;
    std::filesystem::path mPreviousDirectory;
};

TEST_F(SdlMixerAudioTest, PlaysPausesLoopsAndStopsOnTheDummyDevice)
{
    SdlMixerAudio audio;
    // A junk value on purpose: the check after the absent file shows that a failed load writes 0
    // over it. The first attempt must fail because Create has not run yet.
    AudioSoundHandle none = 99;
    EXPECT_NE(audio.CreateSound(Sound("beep.wav").string(), &none), AudioResult::kOk);
    ASSERT_EQ(audio.Create(), AudioResult::kOk);
    ASSERT_EQ(audio.Init(100), AudioResult::kOk);

    EXPECT_NE(audio.CreateSound(Sound("absent.wav").string(), &none), AudioResult::kOk);
    EXPECT_EQ(none, 0u);
    EXPECT_NE(audio.CreateSound(Sound("garbage.wav").string(), &none), AudioResult::kOk);
    AudioSoundHandle beep = 0;
    ASSERT_EQ(audio.CreateSound(Sound("beep.wav").string(), &beep), AudioResult::kOk);
    ASSERT_NE(beep, 0u);

    AudioChannelHandle oneShot = 0, loop = 0, paused = 0;
    ASSERT_EQ(audio.PlaySound(beep, false, &oneShot), AudioResult::kOk);
    // A loop count of 0 plays the sound once; -1 repeats it without end.
    ASSERT_EQ(audio.SetLoopCount(oneShot, 0), AudioResult::kOk);
    ASSERT_EQ(audio.PlaySound(beep, false, &loop), AudioResult::kOk);
    ASSERT_EQ(audio.SetLoopCount(loop, -1), AudioResult::kOk);
    ASSERT_EQ(audio.PlaySound(beep, true, &paused), AudioResult::kOk);
    EXPECT_EQ(audio.SetVolume(loop, 0.5f), AudioResult::kOk);
    EXPECT_NE(oneShot, loop);

    // The 50 ms one-shot ends; the loop and the paused play do not.
    EXPECT_TRUE(StopsWithin(audio, oneShot, std::chrono::milliseconds(3000)));
    // Reset to false before each query, so a true result must have been written by the call.
    bool playing = false;
    EXPECT_EQ(audio.IsPlaying(loop, &playing), AudioResult::kOk);
    EXPECT_TRUE(playing);
    playing = false;
    EXPECT_EQ(audio.IsPlaying(paused, &playing), AudioResult::kOk);
    EXPECT_TRUE(playing);

    // A stopped play's handle is dead, even once its channel is reused.
    EXPECT_EQ(audio.Stop(loop), AudioResult::kOk);
    EXPECT_EQ(audio.IsPlaying(loop, &playing), AudioResult::kInvalidHandle);
    AudioChannelHandle reuse = 0;
    ASSERT_EQ(audio.PlaySound(beep, true, &reuse), AudioResult::kOk);
    // If the new play got the old handle value, a caller still holding that handle would control
    // the wrong sound.
    EXPECT_NE(reuse, loop);
    EXPECT_EQ(audio.SetPaused(loop, false), AudioResult::kInvalidHandle);
    EXPECT_EQ(audio.SetVolume(loop, 1.0f), AudioResult::kInvalidHandle);
    EXPECT_EQ(audio.Update(), AudioResult::kOk);
    EXPECT_EQ(audio.Release(), AudioResult::kOk);
    // This play was never stopped, so it is Release that ends its handle.
    EXPECT_EQ(audio.IsPlaying(paused, &playing), AudioResult::kInvalidHandle);
    EXPECT_NE(audio.Update(), AudioResult::kOk);
}

TEST_F(SdlMixerAudioTest, SoundSystemOnTheRealLayerHasAHundredVoices)
{
    mPreviousDirectory = std::filesystem::current_path();
    std::filesystem::current_path(mDirectory);
    ResourceManager::Instance().mSoundFiles = {"beep.wav", "hum.wav", "garbage.wav"};
    ASSERT_TRUE(StartSound(100));
    // The file is in the list, so the null comes from the failed load and not from an unknown
    // name.
    EXPECT_EQ(GetSound("garbage.wav"), nullptr);
    EXPECT_EQ(PlaySound("garbage.wav"), nullptr);

    SoundVoice* beep = PlaySound("beep.wav");
    ASSERT_NE(beep, nullptr);
    std::vector<SoundVoice*> loops;
    // With the beep, these 99 loops take all 100 voices, so the next request gets null.
    for (int i = 0; i < 99; ++i)
        loops.push_back(PlayLoopedSound("hum.wav", nullptr, true));
    EXPECT_EQ(std::count(loops.begin(), loops.end(), nullptr), 0);
    EXPECT_EQ(PlayLoopedSound("hum.wav", nullptr, true), nullptr);

    // The one-shot ends and its voice comes back; the paused loops keep theirs.
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(3000);
    // UpdateSound is what hands an ended voice back; without that call the count would stay at 100
    // until the time limit.
    while (SoundSystem::Instance().mActiveVoices.size() == 100 && std::chrono::steady_clock::now() < end)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        UpdateSound();
    }
    EXPECT_EQ(SoundSystem::Instance().mActiveVoices.size(), 99u);
    ASSERT_FALSE(SoundSystem::Instance().mFreeVoices.empty());
    // A returned voice goes to the back of the free list, and the pointer shows it is the beep's
    // own.
    EXPECT_EQ(SoundSystem::Instance().mFreeVoices.back(), beep);
    EXPECT_NE(PlaySound("beep.wav"), nullptr);

    StopAllSounds();
    EXPECT_EQ(SoundSystem::Instance().mFreeVoices.size(), 100u);
}

TEST_F(SdlMixerAudioTest, HostileHeadersAreCutOrRefusedWithALineNamingTheFile)
{
    // A data chunk that claims 3.8 GB holds 0.05 s: the claim is cut, the sound loads.
    WriteTone(Sound("claims.wav"), 0.05);
    {
        // Opened for both reading and writing, because opening for output alone would empty the
        // file. The block closes it before the load.
        std::fstream file(Sound("claims.wav"), std::ios::in | std::ios::out | std::ios::binary);
        // Byte 40 is the data size. The bytes give 0xE6000020, or 3858759712, against the 2204
        // really there. The length is passed because the literal holds zero bytes.
        file.seekp(40);
        file.write("\x20\x00\x00\xE6", 4);
    }
    // At 1 Hz the conversion to the device rate would need gigabytes.
    WriteTone(Sound("slow.wav"), 0.5);
    {
        std::fstream file(Sound("slow.wav"), std::ios::in | std::ios::out | std::ios::binary);
        // Byte 24 is the sample rate. The tone has 11025 samples, which at 1 Hz last over three
        // hours.
        file.seekp(24);
        file.write("\x01\x00\x00\x00", 4);
    }
    SdlMixerAudio audio;
    ASSERT_EQ(audio.Create(), AudioResult::kOk);
    ASSERT_EQ(audio.Init(8), AudioResult::kOk);
    ClearLog();
    AudioSoundHandle sound = 0;
    EXPECT_EQ(audio.CreateSound(Sound("claims.wav").string(), &sound), AudioResult::kOk);
    EXPECT_NE(sound, 0u);
    // The handle is still set from the load before, so the zero below shows that a refused load
    // clears it.
    EXPECT_EQ(audio.CreateSound(Sound("slow.wav").string(), &sound), AudioResult::kFailed);
    EXPECT_EQ(sound, 0u);
    EXPECT_NE(GetLogText().find(Sound("slow.wav").string() + ": decoding would need"), std::string::npos)
        << GetLogText();
    EXPECT_EQ(audio.CreateSound(Sound("garbage.wav").string(), &sound), AudioResult::kFailed);
    EXPECT_NE(GetLogText().find(Sound("garbage.wav").string() + ": not a RIFF WAVE file"), std::string::npos);
}

TEST_F(SdlMixerAudioTest, EveryShippedSoundLoads)
{
    ResourceManager& resources = ResourceManager::Instance();
    resources.mSoundFiles.clear();
    ResourceManager::ListDirectory(std::string(QUIB_SOURCE_DIR) + "/" + kSoundDirectory, resources.mSoundFiles);
    if (resources.mSoundFiles.empty())
        GTEST_SKIP() << "no sounds in " << kSoundDirectory;
    mPreviousDirectory = std::filesystem::current_path();
    // The sound system opens its files by relative path, so the working directory must be the
    // source tree before GetSound is called.
    std::filesystem::current_path(QUIB_SOURCE_DIR);
    ASSERT_TRUE(StartSound(100));
    int loaded = 0;
    for (const std::string& name : resources.mSoundFiles)
    {
        // The folder listing is unfiltered (".keep" and the like).
        if (!name.ends_with(".wav"))
            continue;
        EXPECT_NE(GetSound(name), nullptr) << name;
        ++loaded;
    }
    // Without this, a folder holding no .wav file would pass with nothing checked.
    EXPECT_GT(loaded, 0);
}
