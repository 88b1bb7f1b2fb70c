// A cursor file, read for its hot spot and decoded.
#include "FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RunFuzzInput(FuzzTarget::Cursor, data, size);
    return 0;
}
