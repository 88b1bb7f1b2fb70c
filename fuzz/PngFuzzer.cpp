// An image file, decoded by the texture loader.
#include "FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RunFuzzInput(FuzzTarget::Png, data, size);
    return 0;
}
