// The shipped dialogue pages as a player sees them: a game-stopping dialogue
// puts its box 1/2.5 of the view height above the camera, the others as far
// below, at the picture's pixel size; every page's painted part must stay
// inside the 2560 x 1440 view either way, and all pages share one size.
#include "Support/PaintedArea.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
constexpr float kViewWidth = 2560.0f;
constexpr float kViewHeight = 1440.0f;
constexpr float kViewDivisor = 2.5f;

TEST(DialoguePages, StayInsideTheViewAboveOrBelowTheCamera)
{
    std::vector<std::string> pages;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QUIB_SOURCE_DIR) + "/Data/Textures"))
    {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("Dialogue ") && name.ends_with(".png"))
            pages.push_back(name);
    }
    ASSERT_GE(pages.size(), 5u);
    const AlphaBox first = ReadAlphaBox(pages.front());
    for (const std::string& page : pages)
    {
        const AlphaBox box = ReadAlphaBox(page);
        ASSERT_FALSE(box.Empty()) << page;
        EXPECT_EQ(box.mWidth, first.mWidth) << page;
        EXPECT_EQ(box.mHeight, first.mHeight) << page;
        const float offset = kViewHeight / kViewDivisor;
        // Painted top above the box's centre and painted bottom below it, y up.
        const float top = box.mHeight * 0.5f - static_cast<float>(box.mTop);
        const float bottom = static_cast<float>(box.mBottom) - box.mHeight * 0.5f;
        EXPECT_LE(offset + top, kViewHeight / 2.0f) << page << " pokes out above the view";
        EXPECT_LE(offset + bottom, kViewHeight / 2.0f) << page << " pokes out below the view";
        EXPECT_LE(static_cast<float>(box.mRight - box.mLeft), kViewWidth) << page;
    }
}
}
