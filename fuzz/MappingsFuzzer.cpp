// A controller mapping file, added to SDL's mapping list.
#include "FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RunFuzzInput(FuzzTarget::Mappings, data, size);
    return 0;
}
