#include "Engine/Platform/Cursor.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>

CursorLook (*gCursorLookSource)() = nullptr;

namespace
{
SDL_Cursor* sCursors[2] = {nullptr, nullptr};
bool sPlainFromFile = false;
CursorLook sShown = CursorLook::Plain;

SDL_Cursor* LoadCursorFile(const std::string& path)
{
    int hotX = 0, hotY = 0;
    SDL_Surface* image = ReadCursorHotSpot(path, hotX, hotY) ? IMG_Load(path.c_str()) : nullptr;
    if (!image)
        return nullptr;
    hotX = std::min(hotX, image->w - 1);
    hotY = std::min(hotY, image->h - 1);
    SDL_Cursor* cursor = SDL_CreateColorCursor(image, hotX, hotY);
    SDL_FreeSurface(image);
    return cursor;
}

SDL_Cursor* CursorFor(CursorLook look)
{
    SDL_Cursor* wanted = sCursors[look == CursorLook::Reachable ? 1 : 0];
    return wanted ? wanted : sCursors[0];
}
}

bool ReadCursorHotSpot(const std::string& path, int& x, int& y)
{
    std::ifstream file(path, std::ios::binary);
    unsigned char header[14] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof(header)))
        return false;
    // ICONDIR: reserved 0, type 2 (cursor), count; the first entry's planes and
    // bit-count fields hold the hot spot.
    if (header[0] != 0 || header[1] != 0 || header[2] != 2 || header[3] != 0)
        return false;
    x = header[10] | (header[11] << 8);
    y = header[12] | (header[13] << 8);
    return true;
}

bool SetGameCursor(const std::string& path, const std::string& reachPath)
{
    if (!sCursors[0])
    {
        sCursors[0] = LoadCursorFile(path);
        sPlainFromFile = sCursors[0] != nullptr;
        if (!sCursors[0])
            sCursors[0] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    }
    if (!sCursors[1])
        sCursors[1] = LoadCursorFile(reachPath);
    if (SDL_Cursor* cursor = CursorFor(sShown))
        SDL_SetCursor(cursor);
    SDL_ShowCursor(SDL_ENABLE);
    return sPlainFromFile;
}

void ShowCursorLook(CursorLook look)
{
    if (look == sShown)
        return;
    sShown = look;
    if (SDL_Cursor* cursor = CursorFor(look))
        SDL_SetCursor(cursor);
}

CursorLook ShownCursorLook() { return sShown; }

void RefreshCursorLook() { ShowCursorLook(gCursorLookSource ? gCursorLookSource() : CursorLook::Plain); }

void ReapplyCursorLook()
{
    if (SDL_Cursor* cursor = CursorFor(sShown))
        SDL_SetCursor(cursor);
    SDL_ShowCursor(SDL_ENABLE);
}
