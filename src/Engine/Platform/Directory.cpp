#include "Engine/Platform/Directory.h"

#include <filesystem>

std::vector<std::string> ListDirectoryEntries(const std::string& directory)
{
    std::vector<std::string> names;
    std::error_code error;
    // The non-throwing forms throughout: an unreadable entry ends the listing.
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    return names;
}
