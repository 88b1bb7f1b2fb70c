// Not a check of the art: draws the first frame of every level under
// Data/Levels and saves it to <temp>/quib-frames/<level>.png so a person can
// look at what the game shows. It fails only on GL errors.
#include "Engine/Graphics/GLErrors.h"
#include "Engine/Levels/LevelManager.h"
#include "Support/GLFixture.h"

#include <filesystem>
#include <iostream>

namespace
{
class LevelFramesGLTest : public GLFixture
{
};

TEST_F(LevelFramesGLTest, EveryLevelDrawsAFrameWithoutGLErrors)
{
    const std::filesystem::path directory = std::filesystem::path(QUIB_SOURCE_DIR) / "Data" / "Levels";
    if (!std::filesystem::is_directory(directory))
        GTEST_SKIP() << "no level directory";
    LoadFixtureLevel("none.level");
    for (const auto& entry : std::filesystem::directory_iterator(directory))
    {
        if (entry.path().extension() != ".level")
            continue;
        const std::string name = entry.path().filename().string();
        LevelManager::Instance().RequestLevelChange(name, "Data/Levels/");
        LevelManager::Instance().ProcessLevelChange();
        DrawFrame();
        const std::string path = SaveFrame(DrawFrame(), entry.path().stem().string() + ".png");
        std::cout << name << " -> " << path << "\n";
        EXPECT_EQ(ReportGLErrors(name, 0), 0) << name;
    }
}
}
