/*
 * Each call chooses afresh between one process-wide override and SDL's path, so a change applies
 * from the next call.
 */
#include "Engine/Platform/UserDirectory.h"

#include <SDL.h>

#include <filesystem>

namespace
{
std::string gOverride;
}

std::string UserDirectory()
{
    if (!gOverride.empty())
        return gOverride;
    // SDL_GetPrefPath creates the directory; it needs no SDL_Init.
    char* base = SDL_GetPrefPath("Orvanta", "Quib");
    if (!base)
        return "";
    std::string directory(base);
    SDL_free(base);
    return directory;
}

void SetUserDirectory(const std::string& directory)
{
    gOverride = directory;
    if (gOverride.empty())
        return;
    // Callers append bare file names, so "/tmp/q" is kept as "/tmp/q/".
    if (gOverride.back() != '/')
        gOverride += '/';
    std::error_code ignored;
    std::filesystem::create_directories(gOverride, ignored);
}
