/*
 * Feeds the bytes of one input to one of the engine's loaders. RunFuzzInput readies the engine,
 * clears the frame flags and passes the bytes to the runner of the chosen target. Some runners
 * write them to a file in the scratch folder and have it loaded by name; the font and cursor
 * runners hand them over in memory. The engine lives on from one input to the next and the file
 * names stay the same, so the archetype and sound runners must also drop the cached entry before
 * loading.
 */
#include "FuzzInputs.h"

#include "FuzzSupport.h"

#include "Engine/Audio/SdlMixerAudio.h"
#include "Engine/Audio/SoundSystem.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Gamepad.h"
#include "Engine/Core/Globals.h"
#include "Engine/Graphics/GraphicsComponents/FontRenderer.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Platform/Cursor.h"

#include <SDL.h>

#include <cstdio>
#include <unistd.h>

namespace
{
// A spawner that spawns the fuzzed archetype whenever its timer passes 0.
const char* const kSpawnerLevel = R"({ "objects": [ { "Name": "FuzzSpawner", "ID": 1, "Mode": 0, "components": [
  { "Type": "class Transform2D", "ID": 2, "data": { "posX": 0, "posY": 0, "mZorder": 0, "mPosition": [100, 50],
    "mAngle": 0, "mScale": [64, 64], "mIsChild": false } },
  { "Type": "class Spawner", "ID": 3, "data": { "TimeToSpawn": 0, "ObjectToSpawnName": "Fuzz.archetype",
    "Enabled": true } } ] } ] })";
const std::string kSpawnerLevelName = "FuzzSpawner.level";

// Inputs must not inherit a pause or a debug window from the input before.
void ResetFrameState()
{
    gGamePaused = false;
    gShowDebugEditor = false;
}

void RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        RunFrame();
}

void RunLevel(const uint8_t* data, size_t size)
{
    WriteContentFile(kLevelDirectory + kFuzzLevelName, data, size);
    RequestLevelChange(kFuzzLevelName, kLevelDirectory);
    RunFrames(4);
}

// The spawner's level names "Fuzz.archetype" literally, so that text has to stay equal to
// kFuzzArchetypeName, or the spawner would ask for something other than the input.
void RunArchetype(const uint8_t* data, size_t size)
{
    // The level's text never changes, so the static's initialiser writes it once per process, on
    // the first archetype input. The variable exists only to run the lambda.
    static const bool written = [] {
        const std::string text = kSpawnerLevel;
        WriteContentFile(kLevelDirectory + kSpawnerLevelName, reinterpret_cast<const uint8_t*>(text.data()),
                         text.size());
        return true;
    }();
    (void)written;
    WriteContentFile(kArchetypeDirectory + kFuzzArchetypeName, data, size);
    // The cache would otherwise keep the first input for the whole run.
    ResourceManager::Instance().mArchetypeCache.erase(kFuzzArchetypeName);
    RequestLevelChange(kSpawnerLevelName, kLevelDirectory);
    RunFrames(6);
}

void RunPng(const uint8_t* data, size_t size)
{
    // The path is relative to the scratch folder. It serves for the write, which adds the folder
    // itself, and for the load, because StartFuzzEngine has made that folder the working
    // directory.
    WriteContentFile(kTextureDirectory + kFuzzTextureName, data, size);
    Graphics::Texture texture;
    texture.Load((kTextureDirectory + kFuzzTextureName).c_str());
}

void RunFont(const uint8_t* data, size_t size)
{
    GameObject* holder = GameObjectManager::Instance().CreateObject("FuzzText", true);
    auto* text = holder->AddComponent<Graphics::FontRenderer>();
    Graphics::FontAtlas atlas;
    atlas.mFontPath = "Fuzz.ttf";
    // Points into the scratch folder, so that an atlas picture written by the bake does not land
    // among the shipped files.
    atlas.mAtlasPath = FuzzContentDirectory() + "Fuzz-atlas.png";
    // The text takes over the atlas and lays out characters only when the bake succeeds; a
    // rejected font goes straight to the clean-up below.
    if (text->BakeFontAtlas(atlas, std::vector<unsigned char>(data, data + size)))
    {
        *text->mFont = atlas;
        std::string every;
        // Code 0 is left out. Where char is signed, codes from 128 up become negative values, so
        // the layout meets those as well.
        for (int code = 1; code < 256; ++code)
            every += static_cast<char>(code);
        text->SetText(every);
    }
    // A whole frame, so the renderer lets go of the text before it is destroyed.
    GameObjectManager::Instance().Kill(holder);
    RunFrame();
}

void RunCursor(const uint8_t* data, size_t size)
{
    int hotX = 0, hotY = 0;
    // The decoded surface belongs to the caller. Without the free, each cursor that decodes would
    // leave its picture in memory for the rest of the run.
    if (SDL_Surface* image = DecodeCursor(std::vector<unsigned char>(data, data + size), hotX, hotY))
        SDL_FreeSurface(image);
}

void RunMappings(const uint8_t* data, size_t size)
{
    const std::string path = "Fuzz-mappings.txt";
    WriteContentFile(path, data, size);
    LoadGamepadMappings(path);
}

void RunShader(const uint8_t* data, size_t size)
{
    const std::string path = "Shader/Fuzz.fs";
    WriteContentFile(path, data, size);
    // The source has to be read before Compile is called on it.
    Shader shader(path, Shader::kFragment);
    shader.ReadSource();
    shader.Compile();
}

// The second number in statm is the resident size in pages: 262144 pages of 4096 bytes make 1 GiB.
// If the file cannot be read the result is 0, so RunWav then restarts on its load count alone.
size_t ResidentBytes()
{
    unsigned long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r"))
    {
        if (std::fscanf(statm, "%lu %lu", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

void RunWav(const uint8_t* data, size_t size)
{
    // Opening the device costs tens of milliseconds; the back-end only frees
    // its sounds when released, so it restarts every so often instead.
    static int loadsSinceStart = 0;
    // The cast also gives null when there is no back-end at all, so the first sound input starts
    // the real one.
    const bool realLayer = dynamic_cast<SdlMixerAudio*>(SoundSystem::Instance().mSystem.get()) != nullptr;
    // Checked before the load: after 64 loads the next input restarts the audio and begins again
    // from 0.
    if (!realLayer || loadsSinceStart >= 64 || ResidentBytes() > (size_t{1} << 30))
    {
        ShutdownSound();
        StartSound(100);
        loadsSinceStart = 0;
    }
    WriteContentFile(kSoundDirectory + kFuzzSoundName, data, size);
    // Without this, GetSound could return the sound of an earlier input held under the same name.
    SoundSystem::Instance().mSounds.erase(kFuzzSoundName);
    // Counted before the result is known, so files that fail to load bring the restart closer too.
    ++loadsSinceStart;
    if (GetSound(kFuzzSoundName))
    {
        PlaySound(kFuzzSoundName);
        PlayLoopedSound(kFuzzSoundName, nullptr, false);
        UpdateSound();
        UpdateSound();
    }
    // Outside the condition, so that no looped sound plays on into the next input.
    StopAllSounds();
}
}

void RunFuzzInput(FuzzTarget target, const uint8_t* data, size_t size)
{
    // Comes first on every input, since the runners rely on the working directory and the clock
    // that it sets again.
    StartFuzzEngine();
    ResetFrameState();
    switch (target)
    {
    case FuzzTarget::Level: RunLevel(data, size); break;
    case FuzzTarget::Archetype: RunArchetype(data, size); break;
    case FuzzTarget::Png: RunPng(data, size); break;
    case FuzzTarget::Wav: RunWav(data, size); break;
    case FuzzTarget::Font: RunFont(data, size); break;
    case FuzzTarget::Cursor: RunCursor(data, size); break;
    case FuzzTarget::Mappings: RunMappings(data, size); break;
    case FuzzTarget::Shader: RunShader(data, size); break;
    }
}

// The match is exact and case-sensitive. On false, *target keeps its old value. A new target needs
// a row here and a case in RunFuzzInput, which has no default and would do nothing for it.
bool FuzzTargetFromName(const std::string& name, FuzzTarget* target)
{
    static const struct
    {
        const char* name;
        FuzzTarget target;
    } kTargets[] = {{"level", FuzzTarget::Level},
                    {"archetype", FuzzTarget::Archetype},
                    {"png", FuzzTarget::Png},
                    {"wav", FuzzTarget::Wav},
                    {"font", FuzzTarget::Font},
                    {"cursor", FuzzTarget::Cursor},
                    {"mappings", FuzzTarget::Mappings},
                    {"shader", FuzzTarget::Shader}};
    for (const auto& entry : kTargets)
        if (name == entry.name)
        {
            *target = entry.target;
            return true;
        }
    return false;
}
