/*
 * Checks on-screen notes by drawing whole frames and counting pixels near the expected colours
 * inside fixed boxes. One test takes a screenshot and looks for its note at the bottom; the other
 * breaks a loaded level on disk, reloads it and looks for the error at the top.
 */
#include "Editor/DebugUi.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/ScreenNotes.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/Screenshot.h"
#include "Engine/Levels/LevelManager.h"
#include "Support/GLFixture.h"

#include <filesystem>
#include <fstream>

namespace
{
class ScreenNotesGLTest : public GLFixture
{
protected:
    void SetUp() override
    {
        GLFixture::SetUp();
        SetUpDebugEditor();
        // The boxes in the tests are measured for this size: columns 440 to 840 are the middle
        // 400, and rows 560 to 720 the bottom 160.
        ASSERT_TRUE(ResizeWindow(1280, 720));
    }

    void TearDown() override
    {
        ClearScreenNotes(ScreenNoteKind::Info);
        ClearScreenNotes(ScreenNoteKind::Error);
        SetScreenshotDirectory("");
        ResizeWindow(kWidth, kHeight);
        GLFixture::TearDown();
    }

    // Pixels in the box (rows counted from the top) that are near the colour.
    static int Count(const FramePixels& frame, int x0, int y0, int x1, int y1, int r, int g, int b)
    {
        int count = 0;
        // Frame rows are stored bottom first, so row 0 from the top is row 719 of a 720-row frame.
        // The x1 and y1 edges are left out.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                count += NearColour(frame.At(x, frame.mHeight - 1 - y), r, g, b, 40) ? 1 : 0;
        return count;
    }
};

TEST_F(ScreenNotesGLTest, F12SavesAndSaysSoAtTheBottomForTwoSeconds)
{
    const std::string shots = WriteTempFile("unused", "") + "shots/";
    SetScreenshotDirectory(shots);
    LoadFixtureLevel("none.level");
    // About (115, 140, 153) in bytes, more than the tolerance of 40 away from the white and
    // near-black counted below, so the background adds nothing to either count.
    const Vec4 grey{0.45f, 0.55f, 0.6f, 1.0f};
    const FramePixels before = DrawWholeFrame(grey);
    EXPECT_EQ(Count(before, 440, 560, 840, 720, 255, 255, 255), 0);
    ClearLog();
    // This only asks for the shot; drawing the next frame saves it, so the path is read after that
    // frame.
    RequestScreenshot();
    DrawWholeFrame(grey);
    ASSERT_FALSE(LastScreenshotPath().empty());
    EXPECT_TRUE(std::filesystem::exists(LastScreenshotPath()));
    EXPECT_NE(GetLogText().find("Screenshot saved: " + LastScreenshotPath()), std::string::npos) << "the path";
    // A further frame is drawn for the note, after the one that saved the shot.
    const FramePixels after = DrawWholeFrame(grey);
    SaveFrame(after, "ScreenshotNote.png");
    EXPECT_GT(Count(after, 440, 560, 840, 720, 12, 12, 12), 2000) << "the dark box at the bottom centre";
    EXPECT_GT(Count(after, 440, 560, 840, 720, 255, 255, 255), 100) << "its text";
    EXPECT_EQ(Count(after, 0, 0, 1280, 300, 12, 12, 12), 0) << "nothing at the top";
}

TEST_F(ScreenNotesGLTest, F5OnABrokenLevelShowsTheMistakeAtTheTop)
{
    std::ifstream source(FixtureLevelDirectory() + "two-objects.level");
    std::string good((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    // The level is first loaded intact, so that there is a current level to reload.
    const std::string directory = WriteTempFile("broken.level", good);
    LoadFixtureLevel("none.level");
    RequestLevelChange("broken.level", directory);
    ProcessLevelChange();
    // Cuts the JSON off just before "target", leaving it unclosed. The temporary stream closes at
    // the end of this statement, so the short text is on disk before the reload reads it.
    std::ofstream(directory + "broken.level", std::ios::binary) << good.substr(0, good.find("\"target\""));
    EXPECT_FALSE(LevelManager::Instance().ReloadCurrentLevel());
    const Vec4 grey{0.45f, 0.55f, 0.6f, 1.0f};
    ASSERT_EQ(CurrentScreenNotes().size(), 1u);
    const FramePixels frame = DrawWholeFrame(grey);
    SaveFrame(frame, "ReloadError.png");
    EXPECT_GT(Count(frame, 0, 0, 1280, 60, 110, 16, 16), 5000) << "the red box along the top";
    EXPECT_GT(Count(frame, 0, 0, 1280, 60, 255, 255, 255), 200) << "its text";
}
}
