#include "Engine/Core/Log.h"

#include <sstream>

namespace
{
std::string& LogBuffer()
{
    static std::string* buffer = new std::string();
    return *buffer;
}
}

void LogMessage(const std::string& text)
{
    LogBuffer() += text;
    LogBuffer() += "\n";
}

const std::string& GetLogText() { return LogBuffer(); }

void ClearLog() { LogBuffer().clear(); }
