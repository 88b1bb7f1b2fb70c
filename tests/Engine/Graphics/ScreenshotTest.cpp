/*
 * Checks the file name built for a screenshot and the folder it goes to.
 */
#include "Engine/Graphics/Screenshot.h"

#include <gtest/gtest.h>

#include <ctime>

namespace
{
TEST(ScreenshotTest, FileNamesSortByTheMomentTheyWereTaken)
{
    // A tm counts years from 1900 and months from 0, so month 11 is December; tm_isdst of -1
    // leaves the daylight saving question to mktime, which reads the fields as local time.
    std::tm moment{};
    moment.tm_year = 2026 - 1900;
    moment.tm_mon = 11;
    moment.tm_mday = 21;
    moment.tm_hour = 9;
    moment.tm_min = 5;
    moment.tm_sec = 7;
    moment.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&moment);
    EXPECT_EQ(ScreenshotFileName(seconds, 42), "quib-20261221-090507-042.png");
    EXPECT_LT(ScreenshotFileName(seconds, 999), ScreenshotFileName(seconds + 1, 0));
}

TEST(ScreenshotTest, TheDirectoryIsTheOneSetOrTheUsersOwn)
{
    SetScreenshotDirectory("/tmp/shots");
    EXPECT_EQ(ScreenshotDirectory(), "/tmp/shots/");
    SetScreenshotDirectory("");
    const std::string own = ScreenshotDirectory();
    EXPECT_TRUE(own.empty() || own.ends_with("/Quib/screenshots/")) << own;
}
}
