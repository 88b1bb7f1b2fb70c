// LevelShotFixture: screenshots of a shipped play level in a 1280 x 720
// window with the player put at a chosen spot, and the check that every
// pixel comes from the level (the clear colour is magenta, so a gap in the
// backgrounds anywhere the camera can go shows).
//
// Usage: class ForestGLTest : public LevelShotFixture, public ::testing::WithParamInterface<LevelSpot> {};
//        TEST_P(ForestGLTest, ViewIsCoveredWherever) { ExpectCovered("Forest.level", "forest", GetParam()); }
#pragma once

#include "Support/GLFixture.h"

#include <string>

struct LevelSpot
{
    const char* mName;
    float mX;
    float mY;
};

class LevelShotFixture : public GLFixture
{
protected:
    static constexpr int kShotWidth = 1280;
    static constexpr int kShotHeight = 720;

    void SetUp() override;
    void TearDown() override;

    // Loads the level, puts the player at the spot at rest, and reads the frame after the given count.
    FramePixels ShotAt(const std::string& level, const LevelSpot& spot, int frames = 90);
    // Runs one frame and reads it back.
    FramePixels NextFrame();
    // Saves the shot as "<prefix>-<spot>.png" and expects no magenta pixel.
    void ExpectCovered(const std::string& level, const std::string& prefix, const LevelSpot& spot);
};
