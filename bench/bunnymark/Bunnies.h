// Bunnies: the moving sprites of the bunnymark, the same for every renderer
// measured. Each bunny falls, bounces off the floor and the walls of a
// 1280 x 720 pixel screen (y down) and starts from a seeded random place and
// speed, so every renderer draws the same sprites in the same places.
//
// Usage: BunnyField field; field.SetSpriteWidth(16); field.Resize(5000); field.Step(); field.mBunnies[i].mX
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Bunny
{
    float mX, mY;
    float mVx, mVy;
};

class BunnyField
{
public:
    static constexpr float kWidth = 1280.0f;
    static constexpr float kHeight = 720.0f;
    // "Rabbit walk 2nd.png" is 160 x 180; drawn at a fifth of that by default.
    static constexpr float kSpriteAspect = 36.0f / 32.0f;

    // Drawn size in pixels.
    float mSpriteWidth = 32.0f;
    float mSpriteHeight = 36.0f;
    void SetSpriteWidth(float width)
    {
        mSpriteWidth = width;
        mSpriteHeight = width * kSpriteAspect;
    }

    // Keeps the first bunnies, adds new ones from the seeded sequence.
    void Resize(size_t count)
    {
        while (mBunnies.size() < count)
            mBunnies.push_back({Next() * kWidth, Next() * kHeight * 0.5f, Next() * 8.0f - 4.0f, Next() * 4.0f - 2.0f});
        mBunnies.resize(count);
    }

    void Step()
    {
        for (Bunny& b : mBunnies)
        {
            b.mX += b.mVx;
            b.mY += b.mVy;
            b.mVy += 0.5f;
            if (b.mX < 0.0f || b.mX > kWidth)
            {
                b.mVx = -b.mVx;
                b.mX = b.mX < 0.0f ? 0.0f : kWidth;
            }
            if (b.mY > kHeight)
            {
                b.mVy *= -0.85f;
                b.mY = kHeight;
            }
            else if (b.mY < 0.0f)
            {
                b.mVy = 0.0f;
                b.mY = 0.0f;
            }
        }
    }

    std::vector<Bunny> mBunnies;

private:
    // A 32-bit linear congruential sequence in [0, 1).
    float Next()
    {
        mSeed = mSeed * 1664525u + 1013904223u;
        return static_cast<float>(mSeed >> 8) / 16777216.0f;
    }

    uint32_t mSeed = 12345u;
};
