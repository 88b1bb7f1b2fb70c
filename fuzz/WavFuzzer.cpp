// A sound file, loaded and played by the real audio layer on SDL's dummy driver.
#include "FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RunFuzzInput(FuzzTarget::Wav, data, size);
    return 0;
}
