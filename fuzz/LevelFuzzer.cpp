// A level file, loaded through the real level change into live objects and
// run for a few frames.
#include "FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RunFuzzInput(FuzzTarget::Level, data, size);
    return 0;
}
