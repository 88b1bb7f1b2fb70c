/*
 * Sends a text to stderr and the log, adding a missing final newline for stderr and dropping one
 * for the log.
 */
#include "Engine/Platform/DebugOutput.h"

#include "Engine/Core/Log.h"

#include <cstdio>

void DebugOutput(const std::string& text)
{
    std::fputs(text.c_str(), stderr);
    if (text.empty() || text.back() != '\n')
        std::fputc('\n', stderr);
    LogMessage(text.empty() || text.back() != '\n' ? text : text.substr(0, text.size() - 1));
}
