/*
 * Loads two mouse cursors from files and tells SDL which one to show. SetGameCursor fills
 * sCursors, CursorFor picks from it, and sShown remembers the chosen look. RefreshCursorLook asks
 * the installed source and passes the answer to ShowCursorLook, which ignores a look already
 * shown.
 */
#include "Engine/Platform/Cursor.h"

#include "Engine/Platform/ContentFile.h"
#include "Engine/Serialization/LoadContext.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

CursorLook (*gCursorLookSource)() = nullptr;

namespace
{
// Index 0 is the plain look and 1 the reachable one; null means not loaded.
SDL_Cursor* sCursors[2] = {nullptr, nullptr};
bool sPlainFromFile = false;
CursorLook sShown = CursorLook::Plain;

// A cursor image is a few kilobytes.
constexpr uint64_t kMaxCursorBytes = 1u << 20;

// Needs 14 bytes: the 6-byte header and the first 8 bytes of an entry. Both numbers are
// little-endian 16-bit values, so bytes 16 and 1 read as 16 + 256 = 272.
bool HotSpotOf(const std::vector<unsigned char>& bytes, int& x, int& y)
{
    // ICONDIR: reserved 0, type 2 (cursor), count; the first entry's planes and
    // bit-count fields hold the hot spot.
    if (bytes.size() < 14 || bytes[0] != 0 || bytes[1] != 0 || bytes[2] != 2 || bytes[3] != 0)
        return false;
    x = bytes[10] | (bytes[11] << 8);
    y = bytes[12] | (bytes[13] << 8);
    return true;
}

SDL_Cursor* LoadCursorFile(const std::string& path)
{
    std::vector<unsigned char> bytes;
    std::string why;
    if (!ReadContentFile(path, bytes, &why, kMaxCursorBytes))
    {
        // A missing file is an expected case and passes silently; any other refusal is reported.
        if (!IsMissingFileError(why))
            serialization::ReportLoadProblem(why + ", the system cursor is used");
        return nullptr;
    }
    int hotX = 0, hotY = 0;
    SDL_Surface* image = DecodeCursor(bytes, hotX, hotY);
    if (!image)
        return nullptr;
    // SDL refuses a hot spot outside the image, so it is pulled to the last pixel: 40 in an image
    // 32 wide becomes 31.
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

SDL_Surface* DecodeCursor(const std::vector<unsigned char>& bytes, int& hotX, int& hotY)
{
    if (!HotSpotOf(bytes, hotX, hotY))
        return nullptr;
    // Decoded from the bytes already read, so the file is opened once.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes IMG_Load_RW close the source, even when decoding fails.
    SDL_Surface* image = source ? IMG_Load_RW(source, 1) : nullptr;
    if (image && (image->w <= 0 || image->h <= 0))
    {
        SDL_FreeSurface(image);
        image = nullptr;
    }
    return image;
}

bool ReadCursorHotSpot(const std::string& path, int& x, int& y)
{
    std::vector<unsigned char> bytes;
    return ReadContentFile(path, bytes, nullptr, kMaxCursorBytes) && HotSpotOf(bytes, x, y);
}

bool SetGameCursor(const std::string& path, const std::string& reachPath)
{
    // The plain cursor is made once, so a later call with another path keeps the first one and its
    // stored result. A ring that failed to load is tried again.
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
    // Recorded even when there is no cursor to set, so ShownCursorLook still answers and
    // SetGameCursor can apply the look later.
    sShown = look;
    if (SDL_Cursor* cursor = CursorFor(look))
        SDL_SetCursor(cursor);
}

CursorLook ShownCursorLook() { return sShown; }

void RefreshCursorLook() { ShowCursorLook(gCursorLookSource ? gCursorLookSource() : CursorLook::Plain); }

void ReapplyCursorLook()
{
    // Goes to SDL directly, since ShowCursorLook would return early for an unchanged look.
    if (SDL_Cursor* cursor = CursorFor(sShown))
        SDL_SetCursor(cursor);
    SDL_ShowCursor(SDL_ENABLE);
}
