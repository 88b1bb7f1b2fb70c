#include "Engine/Core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{
std::string& LogBuffer()
{
    static std::string* buffer = new std::string();
    return *buffer;
}

std::FILE* gLogFile = nullptr;

std::string& FilePath()
{
    static std::string* path = new std::string();
    return *path;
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
    if (gLogFile)
    {
        std::fputs(text.c_str(), gLogFile);
        std::fputc('\n', gLogFile);
        std::fflush(gLogFile);
    }
    if (log.size() > kLogCapacity)
    {
        const size_t cut = log.find('\n', log.size() - kLogCapacity / 2);
        log.erase(0, cut == std::string::npos ? log.size() : cut + 1);
    }
}

const std::string& GetLogText() { return LogBuffer(); }

void ClearLog() { LogBuffer().clear(); }

bool OpenLogFile(const std::string& path, std::string* error)
{
    CloseLogFile();
    // The previous run's log is what a player sends after a crash.
    std::rename(path.c_str(), (path + ".1").c_str());
    gLogFile = std::fopen(path.c_str(), "w");
    if (!gLogFile)
    {
        if (error)
            *error = path + ": cannot be written (" + std::strerror(errno) + ")";
        return false;
    }
    FilePath() = path;
    const std::string& earlier = LogBuffer();
    std::fwrite(earlier.data(), 1, earlier.size(), gLogFile);
    std::fflush(gLogFile);
    return true;
}

void CloseLogFile()
{
    if (gLogFile)
        std::fclose(gLogFile);
    gLogFile = nullptr;
    FilePath().clear();
}

const std::string& LogFilePath() { return FilePath(); }
