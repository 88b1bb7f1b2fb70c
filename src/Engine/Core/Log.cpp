#include "Engine/Core/Log.h"


namespace
{
std::string& LogBuffer()
{
    static std::string* buffer = new std::string();
    return *buffer;
}
}

// A long session of bad data must not grow the log without end: past the cap
// the oldest half is dropped.
constexpr size_t kLogCapacity = 256 * 1024;

void LogMessage(const std::string& text)
{
    std::string& log = LogBuffer();
    log += text;
    log += "\n";
    if (log.size() > kLogCapacity)
    {
        const size_t cut = log.find('\n', log.size() - kLogCapacity / 2);
        log.erase(0, cut == std::string::npos ? log.size() : cut + 1);
    }
}

const std::string& GetLogText() { return LogBuffer(); }

void ClearLog() { LogBuffer().clear(); }
