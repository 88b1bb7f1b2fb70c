/*
 * Counts file reads by exact path string in one shared map, created on first use and never freed.
 */
#include "Engine/Core/FileReads.h"

namespace
{
std::map<std::string, int>& Tally()
{
    static auto* tally = new std::map<std::string, int>();
    return *tally;
}
}

void NoteFileRead(const std::string& path) { ++Tally()[path]; }

int FileReadCount(const std::string& path)
{
    // Looked up with find, because [] would add a zero entry for an unread path.
    const auto found = Tally().find(path);
    return found == Tally().end() ? 0 : found->second;
}

const std::map<std::string, int>& FileReads() { return Tally(); }
