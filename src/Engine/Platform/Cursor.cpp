#include "Engine/Platform/Cursor.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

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

bool SetGameCursor(const std::string& path)
{
    static SDL_Cursor* cursor = nullptr;
    int hotX = 0, hotY = 0;
    SDL_Surface* image = ReadCursorHotSpot(path, hotX, hotY) ? IMG_Load(path.c_str()) : nullptr;
    if (image)
    {
        hotX = std::min(hotX, image->w - 1);
        hotY = std::min(hotY, image->h - 1);
        if (SDL_Cursor* loaded = SDL_CreateColorCursor(image, hotX, hotY))
        {
            cursor = loaded;
            SDL_SetCursor(cursor);
        }
        SDL_FreeSurface(image);
    }
    if (!cursor)
    {
        cursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        if (cursor)
            SDL_SetCursor(cursor);
        SDL_ShowCursor(SDL_ENABLE);
        return false;
    }
    SDL_ShowCursor(SDL_ENABLE);
    return true;
}
