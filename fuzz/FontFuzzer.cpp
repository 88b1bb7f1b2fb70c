// A TrueType font, baked and laid out by a text component.
#include "FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RunFuzzInput(FuzzTarget::Font, data, size);
    return 0;
}
