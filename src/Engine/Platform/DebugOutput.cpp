#include "Engine/Platform/DebugOutput.h"

#include <cstdio>

void DebugOutput(const std::string& text)
{
    std::fputs(text.c_str(), stderr);
    if (text.empty() || text.back() != '\n')
        std::fputc('\n', stderr);
}
