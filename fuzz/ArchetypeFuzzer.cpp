// An archetype file, instantiated by a spawner in a small level.
#include "FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RunFuzzInput(FuzzTarget::Archetype, data, size);
    return 0;
}
