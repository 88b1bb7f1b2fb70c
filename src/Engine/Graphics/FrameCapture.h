// Frame capture: reads the drawn frame back from the GL back buffer and saves
// it as a PNG, so a person can look at what the game shows and tests can
// check pixels. Call it while the frame is still in the back buffer
// (GraphicsSystem::mBeforeSwap).
//
// Usage: FramePixels f = ReadFramePixels(320, 180); f.At(10, 20); WriteFramePng(f, path);
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct FramePixels
{
    int mWidth = 0;
    int mHeight = 0;
    // RGBA, bottom row first (GL's order).
    std::vector<uint8_t> mRgba;

    // The pixel at x, y with y counted from the bottom; zeros outside.
    std::array<uint8_t, 4> At(int x, int y) const;
};

// Empty without a GL context.
FramePixels ReadFramePixels(int width, int height);
// The frame as PNG bytes, top row first; empty for an empty frame.
std::string EncodeFramePng(const FramePixels& frame);
// Writes the PNG atomically: false (old file kept, error says why) when
// writing failed or the frame is empty.
bool WriteFramePng(const FramePixels& frame, const std::string& path, std::string* error = nullptr);
