// Graphics::Texture: one PNG decoded to RGBA and, with a GL context, uploaded
// as a 2D texture (nearest filtering, clamped to a transparent red border).
// Rows are flipped so that texture coordinate (0, 0) is the picture's
// lower-left corner. Without a GL context the image is still decoded, so its
// size is known, but nothing is uploaded and mGLName stays 0.
//
// The header is read before the pixels: a file that is not a PNG (the
// decoder would guess another format) and an image wider or taller than
// kMaxTextureSide are refused like a file that does not decode (no pixels,
// GL name 0) with a log line naming the file, so hostile bytes never reach
// the decoder's lesser-used readers and a header cannot make it allocate
// gigabytes.
//
// The texture table (TextureCache.h) owns every texture. The alpha of the
// decoded pixels is summarised in mAlpha before they are freed.
//
// Decoding is split from uploading so that a level's files can be decoded on
// worker threads (DecodeImageFile touches no GL and reports nothing) and
// uploaded on the main thread (LoadDecoded, which also notes the read and
// reports a refusal, as Load does).
//
// Usage: Graphics::Texture t; t.Load("Data/Textures/Default.png"); t.mWidth
#pragma once

#include "Engine/Graphics/AlphaMap.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Graphics
{
// 8192 x 8192 RGBA is 256 MB, far beyond any sprite the game draws.
inline constexpr int kMaxTextureSide = 8192;

// What reading one file gave: pixels (already flipped: bottom row first, as
// GL wants them) or none, and why not.
struct DecodedImage
{
    struct FreePixels
    {
        void operator()(unsigned char* pixels) const;
    };
    std::unique_ptr<unsigned char, FreePixels> mPixels;
    int mWidth = 0;
    int mHeight = 0;
    bool mOpened = false;
    // Set when the file was refused before decoding.
    std::string mRefusal;
    // Made from the pixels where they are decoded.
    AlphaMap mAlpha;
};

// Safe on any thread: reads and decodes only.
DecodedImage DecodeImageFile(const char* path);
// The size a file that would not be refused declares, without decoding it;
// false for a file that cannot be opened or would be refused.
bool ReadImageSize(const char* path, int& width, int& height);

class Texture
{
public:
    Texture() = default;
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Returns whether pixels were decoded.
    bool Load(const char* path);
    // Load's second half, for an image decoded elsewhere from path.
    bool LoadDecoded(const char* path, DecodedImage& image);
    // Takes RGBA rows top row first, as a decoder gives them (flipped in place).
    void LoadPixels(unsigned char* rgba, int width, int height);

private:
    // LoadPixels without the flip: rows bottom row first.
    void UploadRows(const unsigned char* rgba, int width, int height);

public:

    int mWidth = 0;
    int mHeight = 0;
    unsigned int mGLName = 0;
    // Where the picture is transparent or opaque (the renderer's fill saving).
    AlphaMap mAlpha;
};

// Swaps row r with row height - 1 - r for the upper half (rows of width * 4 bytes).
void FlipRowsInPlace(unsigned char* pixels, int width, int height);
}
