// GLFixture: an EngineFixture with a real window and GL 3.3 context (one per
// test program, 320 x 180 client pixels), the renderer started, generated
// solid-colour textures in the table and a frame grabber. GL tests run under
// a display (xvfb-run -a).
//
// Usage: class MyGLTest : public GLFixture {};  TEST_F(MyGLTest, X) { LoadFixtureLevel("a.level"); auto f = DrawFrame(); }
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Graphics/FrameCapture.h"
#include "Support/EngineFixture.h"

#include <array>
#include <string>

class GLFixture : public EngineFixture
{
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Loads a level from tests/Fixtures/Levels/ and points every layer at its own fresh camera.
    void LoadFixtureLevel(const std::string& name);
    // Renders one frame and returns what it drew.
    FramePixels DrawFrame();
    // Resizes the real window and the client size to width x height and refreshes the cameras.
    // Returns false when the window system would not give that size.
    bool ResizeWindow(int width, int height);
    // Renders one frame cleared to the colour and returns the whole client area as drawn.
    FramePixels DrawWholeFrame(const Vec4& clearColour);
    // Saves the frame under the temporary directory; returns the path.
    std::string SaveFrame(const FramePixels& frame, const std::string& name);
};

// The real window and the client size to width x height, without checking what the
// window system gave (GLFixture::ResizeWindow checks it and refreshes the cameras).
void SetWindowAndClientSize(float width, float height);

// The test program's one window and GL context with the renderer started, made by the
// first caller at that client size; later calls keep it as it is.
void StartGLWindow(int width, int height);

// "gl_white.png", "gl_red.png": 4 x 4 solid; "gl_halves.png": left green, right blue;
// "gl_cells.png": 2 x 2 cells, top row cyan, magenta, bottom row yellow, white.
void AddGeneratedTextures();

// Whether two colours differ by at most tolerance per channel (RGB only).
bool NearColour(const std::array<uint8_t, 4>& pixel, int r, int g, int b, int tolerance = 3);
