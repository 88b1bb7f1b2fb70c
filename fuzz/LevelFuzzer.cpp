// A level file, loaded through the real level change into live objects and
// run for a few frames.
#include "FuzzSupport.h"

#include "Engine/Core/Engine.h"
#include "Engine/Levels/LevelManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzEngine();
    const std::string dir = WriteScratchFile("fuzz.level", data, size);
    RequestLevelChange("fuzz.level", dir);
    for (int frame = 0; frame < 4; ++frame)
        RunFrame();
    return 0;
}
