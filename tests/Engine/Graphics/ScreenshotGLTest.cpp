/*
 * Checks that a screenshot holds exactly what the frame shows, and that a failed write leaves
 * neither a file nor a log line claiming one. A request only waits: the next DrawFrame takes the
 * picture, ends the request and sets the last path, so each request here is followed by a draw
 * before its result is read. The directory and the debug hook outlive a test, which is why the
 * fixture resets both.
 */
#include "Engine/Graphics/Screenshot.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Support/GLFixture.h"

#include <GL/glew.h>
#include <stb_image.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace
{
class ScreenshotGLTest : public GLFixture
{
protected:
    void TearDown() override
    {
        GraphicsSystem::Instance().mDebugUiFrame = nullptr;
        SetScreenshotDirectory("");
        GLFixture::TearDown();
    }
};

// The top-left quarter painted over the scene, after the layers, like the
// debug window: the shot must hold it, the right way up.
void PaintTopLeftQuarter()
{
    // glClear respects the scissor box, so only that box is painted. GL counts from the bottom
    // left, so the upper half starts at y = 90. The test is switched off again so that later
    // clears reach the whole frame.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 180 / 2, 320 / 2, 180 / 2);
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

TEST_F(ScreenshotGLTest, F12SavesTheFrameAsDrawnTopRowFirst)
{
    LoadFixtureLevel("RenderScene.level");
    Application::Instance().mClientWidth = kWidth;
    Application::Instance().mClientHeight = kHeight;
    const std::string dir = (std::filesystem::temp_directory_path() / "quib-tests" / "screenshots").string();
    // Removes the pictures of earlier runs together with the directory, which then has to be
    // created again for the shot to be saved.
    std::filesystem::remove_all(dir);
    SetScreenshotDirectory(dir);
    GraphicsSystem::Instance().mDebugUiFrame = &PaintTopLeftQuarter;

    const FramePixels drawn = DrawFrame();
    ASSERT_EQ(drawn.mWidth, kWidth);
    RequestScreenshot();
    const FramePixels again = DrawFrame();
    const std::string path = LastScreenshotPath();
    ASSERT_FALSE(ScreenshotRequested());
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(dir));
    EXPECT_TRUE(std::filesystem::path(path).filename().string().starts_with("quib-"));

    int width = 0, height = 0, channels = 0;
    unsigned char* png = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    // Every pixel as the frame has it: PNG row y is GL row height-1-y.
    int differing = 0, translucent = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // stbi_load was asked for 4 channels, so each pixel takes four bytes whatever the file
            // stores.
            const unsigned char* p = png + (static_cast<size_t>(y) * width + x) * 4;
            const auto expected = again.At(x, height - 1 - y);
            if (p[0] != expected[0] || p[1] != expected[1] || p[2] != expected[2])
                ++differing;
            translucent += p[3] != 255 ? 1 : 0;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(translucent, 0) << "opaque, as the window shows it";
    // Ten rows from the top the hook's magenta must show, and ten rows from the bottom it must
    // not. A picture saved upside down would have them the other way round.
    const unsigned char* topLeft = png + (10 * width + 10) * 4;
    EXPECT_EQ(topLeft[0], 255);
    EXPECT_EQ(topLeft[1], 0);
    EXPECT_EQ(topLeft[2], 255);
    const unsigned char* bottomLeft = png + ((height - 10) * width + 10) * 4;
    EXPECT_FALSE(bottomLeft[0] == 255 && bottomLeft[1] == 0 && bottomLeft[2] == 255);
    stbi_image_free(png);

    // A second shot never overwrites the first.
    RequestScreenshot();
    DrawFrame();
    EXPECT_NE(LastScreenshotPath(), path);
    EXPECT_TRUE(std::filesystem::exists(LastScreenshotPath()));
}

// A disk that fills up while the shot is written: nothing under a final name, and the log says so.
TEST_F(ScreenshotGLTest, AFullDiskLeavesNoFileAndNoClaimOfSaving)
{
    LoadFixtureLevel("RenderScene.level");
    Application::Instance().mClientWidth = kWidth;
    Application::Instance().mClientHeight = kHeight;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quib-tests" / "full-screenshots";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    SetScreenshotDirectory(dir.string());
    ClearLog();

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // The full disk is imitated by a limit on file size. Going over it raises SIGXFSZ, which ends
    // the process by default; with the signal ignored, the write fails with an error that the code
    // can handle.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit drops to 512 bytes. The hard limit stays, so the old value can be
    // restored without special rights.
    small.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    RequestScreenshot();
    DrawFrame();
    // The limit is lifted before the checks, so that files written from here on are not cut short
    // by it.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_TRUE(std::filesystem::is_empty(dir)) << "no truncated picture, no temporary";
    EXPECT_EQ(GetLogText().find("Screenshot saved"), std::string::npos);
    EXPECT_NE(GetLogText().find("Screenshot could not be written: Could not write " + dir.string()), std::string::npos)
        << GetLogText();
}
}
