#include "FuzzSupport.h"

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Platform/Clock.h"
#include "Game/HeadlessStart.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// Directories become real directories and files links, so that whatever the
// game writes (the font bake) lands in the scratch copy, not in the sources.
void MirrorTree(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::create_directories(to, error);
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error))
    {
        const fs::path target = to / entry.path().filename();
        if (entry.is_directory())
            MirrorTree(entry.path(), target);
        else
            fs::create_symlink(fs::absolute(entry.path()), target, error);
    }
}

std::string MakeContentDirectory()
{
    const fs::path root = fs::temp_directory_path() / ("quib-fuzz-" + std::to_string(getpid()));
    std::error_code error;
    fs::remove_all(root, error);
    const fs::path source = QUIB_SOURCE_DIR;
    MirrorTree(source / "Data", root / "Data");
    MirrorTree(source / "Shader", root / "Shader");
    for (const std::string& placeholder : {"Data/Levels/" + kFuzzLevelName, "Data/Archetypes/" + kFuzzArchetypeName,
                                           "Data/Textures/" + kFuzzTextureName, "Data/Sounds/" + kFuzzSoundName})
        std::ofstream(root / placeholder, std::ios::binary);
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(FuzzContentDirectory(), ignored);
    });
    return root.string() + "/";
}

// Every read moves 20 ms: frames never wait.
ManualClock gFuzzClock(1'000'000, 20'000);
}

const std::string& FuzzContentDirectory()
{
    // Never destroyed: the exit handler still needs it.
    static const std::string* directory = new std::string(MakeContentDirectory());
    return *directory;
}

void StartFuzzEngine()
{
    const std::string& directory = FuzzContentDirectory();
    if (chdir(directory.c_str()) != 0)
        std::abort();
    SetClock(&gFuzzClock);
    static bool started = [] {
        // The real audio layer, on a device that plays into nothing.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SetAudioBackendFactory({});
        StartUpHeadless();
        return true;
    }();
    (void)started;
}

void WriteContentFile(const std::string& relativePath, const uint8_t* data, size_t size)
{
    std::ofstream(FuzzContentDirectory() + relativePath, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
