#include "FuzzSupport.h"

#include "Engine/Core/Engine.h"
#include "Engine/Platform/Clock.h"
#include "Game/ComponentRegistry.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

void StartFuzzEngine()
{
    static bool started = [] {
        // Every read moves 20 ms: frames never wait.
        static ManualClock clock(1'000'000, 20'000);
        SetClock(&clock);
        StartUpOptions options;
        options.headless = true;
        options.hooks.registerAllComponents = &RegisterAllComponents;
        StartUp(options);
        return true;
    }();
    (void)started;
}

std::string WriteScratchFile(const std::string& fileName, const uint8_t* data, size_t size)
{
    static const std::string dir = [] {
        std::filesystem::path path = std::filesystem::temp_directory_path() / ("quib-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path.string() + "/";
    }();
    std::ofstream(dir + fileName, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                           static_cast<std::streamsize>(size));
    return dir;
}
