// A shader source file, read by the shader loader.
#include "FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RunFuzzInput(FuzzTarget::Shader, data, size);
    return 0;
}
