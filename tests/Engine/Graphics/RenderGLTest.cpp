/*
 * Draws whole frames with real GL and compares chosen pixels, so transforms, cameras, textures and
 * shaders are tested together. One fixture loads a scene from a level file; its tests draw it as
 * it is, or change a component or the camera, draw again and read known spots. The other tests
 * build sprites in code, ask GL for a texture's settings, or use shaders that are broken or lack
 * uniforms and then read the recorded message boxes and the captured output.
 */
#include "Engine/Graphics/GLErrors.h"
#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsComponents/FontRenderer.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/MessageBox.h"
#include "Support/GLFixture.h"

#include <GL/glew.h>

#include <chrono>
#include <iostream>

namespace
{
// 320 x 180 pixels show the default 2560 x 1440 view: 8 world units a pixel, origin at (160, 90).
class RenderSceneGLTest : public GLFixture
{
protected:
    void SetUp() override
    {
        GLFixture::SetUp();
        LoadFixtureLevel("RenderScene.level");
    }

    // Null when the object is missing and also when it lacks the component, so callers have one
    // pointer to check.
    template <typename T>
    T* Find(const std::string& name)
    {
        GameObject* object = GameObjectManager::Instance().FindObjectByName(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

// Coordinates are frame pixels with y counted from the bottom, as in GL.
struct PixelCase
{
    const char* what;
    int x, y;
    int r, g, b;
};

TEST_F(RenderSceneGLTest, SpritesLandWhereTheirTransformsPutThem)
{
    const FramePixels frame = DrawFrame();
    std::cout << "frame saved to " << SaveFrame(frame, "RenderScene.png") << "\n";
    // At 8 units a pixel the spots can be turned back into world positions: (60, 90) is 100 pixels
    // left of the centre, which is world (-800, 0).
    const PixelCase cases[] = {
        {"background layer fills the view", 5, 170, 255, 0, 0},
        {"tinted white sprite", 60, 90, 0, 0, 255},
        {"higher z-order drawn over lower, though added first", 166, 140, 0, 255, 0},
        {"lower z-order where nothing covers it", 190, 140, 255, 255, 0},
        {"half-transparent foreground blends over red", 260, 40, 255, 128, 128},
        {"negative x scale mirrors: right half of the texture on the left", 250, 140, 0, 0, 255},
        {"negative x scale mirrors: left half on the right", 270, 140, 0, 255, 0},
        {"animation shows cell 0 (top-left)", 110, 40, 0, 255, 255},
        {"screen-space sprite", 35, 28, 0, 255, 0},
        {"invisible sprite draws nothing", 160, 40, 255, 0, 0},
    };
    for (const PixelCase& c : cases)
    {
        const auto p = frame.At(c.x, c.y);
        // The channels are cast to int because bytes would be streamed as characters.
        EXPECT_TRUE(NearColour(p, c.r, c.g, c.b)) << c.what << ": got " << int(p[0]) << "," << int(p[1]) << ","
                                                   << int(p[2]);
    }
    EXPECT_EQ(ReportGLErrors(__FILE__, __LINE__), 0);
}

TEST_F(RenderSceneGLTest, AnimationCellsAndTheTransparentCellAfterAOneShot)
{
    auto* cells = Find<Graphics::AnimComp>("cells");
    ASSERT_NE(cells, nullptr);
    const struct
    {
        // Cell 0 is covered by the test of the still scene. Frame 4 lies past the last of the four
        // cells, and there the red backdrop must show through.
        uint32_t frame;
        int r, g, b;
    } expected[] = {{1, 255, 0, 255}, {2, 255, 255, 0}, {3, 255, 255, 255}, {4, 255, 0, 0}};
    for (const auto& e : expected)
    {
        // Set directly, so no animation time has to pass: the next draw shows the cell with this
        // number.
        cells->mFrame = e.frame;
        const auto p = DrawFrame().At(110, 40);
        EXPECT_TRUE(NearColour(p, e.r, e.g, e.b)) << "cell " << e.frame << ": got " << int(p[0]) << ","
                                                  << int(p[1]) << "," << int(p[2]);
    }
}

TEST_F(RenderSceneGLTest, WorldSpriteFollowsTheCameraAndScreenSpaceStays)
{
    Graphics::Camera* camera = GraphicsSystem::Instance().GetLayerCamera(1);
    ASSERT_NE(camera, nullptr);
    // A camera 800 units to the left moves the world 800 / 8 = 100 pixels to the right, so the
    // blue sprite seen at pixel 60 before is now at 160. The screen-space sprite must keep its
    // pixel.
    camera->mPosition = {-800.0f, 0.0f};
    const FramePixels frame = DrawFrame();
    EXPECT_TRUE(NearColour(frame.At(160, 90), 0, 0, 255));
    // World -1600 is past the backdrop's edge: the clear colour shows.
    EXPECT_TRUE(NearColour(frame.At(60, 90), 0, 0, 0));
    EXPECT_TRUE(NearColour(frame.At(35, 28), 0, 255, 0));
}

TEST_F(RenderSceneGLTest, TextCoversItsGlyphsAndNothingAround)
{
    auto* label = Find<Graphics::FontRenderer>("label");
    ASSERT_NE(label, nullptr);
    // Makes sure there are glyphs to draw, so a low pixel count below points at the drawing and
    // not at an empty text.
    ASSERT_GT(label->TextMesh()->mPositions.size(), 0u);
    // "HI" at 3 pixels per font pixel, baseline at y 127, pen from x 10.
    auto countWhite = [](const FramePixels& f, int x0, int y0, int x1, int y1) {
        // x1 and y1 are exclusive. The tolerance of 40 also counts pixels that are not quite
        // white.
        int white = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                white += NearColour(f.At(x, y), 255, 255, 255, 40) ? 1 : 0;
        return white;
    };
    const FramePixels frame = DrawFrame();
    // The first box holds the text and the second starts 10 pixels to its right, where a stray
    // glyph would show. The threshold only asks for a fair number of white pixels, not for exact
    // shapes.
    EXPECT_GT(countWhite(frame, 8, 124, 60, 170), 60);
    EXPECT_EQ(countWhite(frame, 70, 124, 120, 170), 0);
    // The text is emptied and the label hidden together, so the zero shows that the white came
    // from this label, not which of the two steps removed it.
    label->SetText("");
    label->mIsVisible = false;
    EXPECT_EQ(countWhite(DrawFrame(), 8, 124, 60, 170), 0);
}

class ManySpritesGLTest : public GLFixture
{
};

TEST_F(ManySpritesGLTest, FiveThousandSpritesDrawWithoutGLErrors)
{
    LoadFixtureLevel("none.level");
    // A grid of 100 columns and 50 rows, 25 units apart, from (-1250, -625) to (1225, 600), so all
    // of it lies inside the 2560 by 1440 view. The integer division i / 100 gives the row.
    for (int i = 0; i < 5000; ++i)
    {
        GameObject* go = GameObjectManager::Instance().CreateObject("sprite", true);
        go->mTransform->mPosition = {static_cast<float>(i % 100) * 25.0f - 1250.0f,
                                     static_cast<float>(i / 100) * 25.0f - 625.0f};
        go->mTransform->mScale = {20.0f, 20.0f};
        // Neighbours get different z-orders from 0 to 6, so the sprites are not added in drawing
        // order.
        go->mTransform->mZorder = static_cast<float>(i % 7);
        auto* sprite = go->AddComponent<Graphics::Renderable>();
        sprite->SetTexture("gl_white.png");
    }
    // Reading a GL error also clears it. This drops what the setup may have left, so the check
    // after the frames counts only errors from drawing.
    while (glGetError() != GL_NO_ERROR)
    {
    }
    // An untimed frame first, so that work done only on first use does not count. The time is
    // printed and never checked, since it depends on the machine.
    DrawFrame();
    const auto start = std::chrono::steady_clock::now();
    const FramePixels frame = DrawFrame();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::cout << "5000 sprites: " << ms << " ms a frame (with read-back)\n";
    EXPECT_EQ(GraphicsSystem::Instance().mDrawnIds.size(), 5000u);
    EXPECT_EQ(ReportGLErrors(__FILE__, __LINE__), 0);
    // The centre pixel belongs to sprite 2550, in column 50 and row 25, which sits at exactly (0,
    // 0).
    EXPECT_TRUE(NearColour(frame.At(160, 90), 255, 255, 255));
}

class TextureGLTest : public GLFixture
{
};

TEST_F(TextureGLTest, UploadUsesNearestFilteringAndATransparentRedBorder)
{
    Graphics::Texture* texture = GetTexture("Default.png");
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(texture->mGLName, 0u);
    // The queries below read the texture that is bound, not one passed to them.
    glBindTexture(GL_TEXTURE_2D, texture->mGLName);
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &value);
    EXPECT_EQ(value, GL_NEAREST);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &value);
    EXPECT_EQ(value, GL_NEAREST);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &value);
    EXPECT_EQ(value, GL_CLAMP_TO_BORDER);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &value);
    EXPECT_EQ(value, GL_CLAMP_TO_BORDER);
    float border[4] = {};
    glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    EXPECT_EQ(border[0], 1.0f);
    EXPECT_EQ(border[1], 0.0f);
    // With border clamping, samples outside the image take this colour, and alpha 0 makes them
    // vanish when blended.
    EXPECT_EQ(border[3], 0.0f);
}
}

namespace
{
class ShaderGLTest : public GLFixture
{
};

TEST_F(ShaderGLTest, CompileAndLinkFailuresShowTheirBoxesAndDrawingGoesOn)
{
    GetRecordedMessageBoxes().clear();
    Shader broken("./Shader/broken.vs", Shader::kVertex);
    // The source is set by hand, so no file is read and the path only serves the caption.
    broken.mSource = "#version 330 core\nvoid main() { this is not glsl }\n";
    broken.Compile();
    ASSERT_EQ(GetRecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(GetRecordedMessageBoxes()[0].mCaption, "Shader Compilation Error: ./Shader/broken.vs");
    EXPECT_FALSE(GetRecordedMessageBoxes()[0].mText.empty());
    EXPECT_EQ(GetRecordedMessageBoxes()[0].mIcon, MessageBoxIcon::Error);

    Shader fragment("./Shader/basic.fs", Shader::kFragment);
    fragment.ReadSource();
    fragment.Compile();
    // The shader that failed to compile is linked with a working one, so the link has to fail too
    // and add a second box after the first.
    ShaderProgram program(&broken, &fragment);
    program.Link();
    ASSERT_EQ(GetRecordedMessageBoxes().size(), 2u);
    EXPECT_EQ(GetRecordedMessageBoxes()[1].mCaption, "Shader Linking Error");
    // The failures may leave GL errors behind; they are read away here so that a later test does
    // not find them.
    while (glGetError() != GL_NO_ERROR)
    {
    }
}

TEST_F(ShaderGLTest, AMissingUniformIsReportedOnStandardOutputOnceForTheProgram)
{
    Shader vertex("./Shader/Lines.vs", Shader::kVertex);
    vertex.ReadSource();
    vertex.Compile();
    Shader fragment("./Shader/plain.fs", Shader::kFragment);
    // The fragment shader writes a constant and declares no uniforms, so the program links but has
    // no Color to find.
    fragment.mSource = "#version 330 core\nout vec4 FragColor;\nvoid main() { FragColor = vec4(1.0); }\n";
    fragment.Compile();
    ShaderProgram program(&vertex, &fragment);
    program.Link();
    const float white[4] = {1, 1, 1, 1};
    ::testing::internal::CaptureStdout();
    SetColorUniform(&program, white);
    SetColorUniform(&program, white);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "UniformColornot found\n") << "not once a draw";
}

// A sprite and an animation drawn with a program that has none of the uniforms they set:
// the program's first draw that misses one names it, in the order they are looked up; no
// later draw names it again, whoever draws.
TEST_F(ShaderGLTest, SpritesReportEachMissingUniformOnceForTheProgramAndGoOn)
{
    LoadFixtureLevel("none.level");
    // Both sources are given here and declare no uniforms: the program links, and each uniform
    // lookup on it fails.
    Shader vertex("./Shader/bare.vs", Shader::kVertex);
    vertex.mSource = "#version 330 core\nlayout(location = 0) in vec3 aPos;\nvoid main() { gl_Position = vec4(aPos, 1.0); }\n";
    vertex.Compile();
    Shader fragment("./Shader/bare.fs", Shader::kFragment);
    fragment.mSource = "#version 330 core\nout vec4 FragColor;\nvoid main() { FragColor = vec4(1.0); }\n";
    fragment.Compile();
    ShaderProgram program(&vertex, &fragment);
    program.Link();
    ASSERT_NE(program.mGLName, 0u);
    Graphics::Camera* camera = GraphicsSystem::Instance().GetLayerCamera(1);
    ASSERT_NE(camera, nullptr);

    GameObject* spriteObject = GameObjectManager::Instance().CreateObject("sprite", true);
    auto* sprite = spriteObject->AddComponent<Graphics::Renderable>();
    sprite->mProgram = &program;
    GameObject* animObject = GameObjectManager::Instance().CreateObject("anim", true);
    auto* anim = animObject->AddComponent<Graphics::AnimComp>();
    anim->mProgram = &program;

    ::testing::internal::CaptureStdout();
    sprite->Draw(camera);
    sprite->Draw(camera);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Uniformmvpnot found.\nUniformColornot found\n");
    ::testing::internal::CaptureStdout();
    anim->Draw(camera);
    anim->Draw(camera);
    // Neither mvp nor Color is named again, because the sprite's draws have already had them
    // reported. The record belongs to the program, not to the component that draws.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "UniformStartPosnot found\nUniformEndPosnot found\n");
    EXPECT_EQ(GraphicsSystem::Instance().mDrawnIds.back(), anim->mId) << "drawing went on";
    while (glGetError() != GL_NO_ERROR)
    {
    }
}

TEST_F(ManySpritesGLTest, RefreshCamerasReadsTheClientSizeIntoEveryLayerCamera)
{
    LoadFixtureLevel("none.level");
    Graphics::Camera* camera = GraphicsSystem::Instance().GetLayerCamera(1);
    ASSERT_NE(camera, nullptr);
    // A wrong size is planted first, so the check passes only if the refresh really writes the
    // client size.
    camera->mScreenSize = {1, 1};
    GraphicsSystem::Instance().RefreshCameras();
    EXPECT_EQ(camera->mScreenSize, (Vec2{kWidth, kHeight}));
    GLint box[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    // Elements 2 and 3 of the scissor box are its width and height. The test window is itself
    // 16:9, so the view has no bars and the box spans the whole window.
    EXPECT_EQ(box[2], kWidth);
    EXPECT_EQ(box[3], kHeight);
}
}
