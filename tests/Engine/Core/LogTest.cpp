#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(LogTest, KeepsRecentLinesWithinItsCapacity)
{
    ClearLog();
    for (int i = 0; i < 100000; ++i)
        LogMessage("line " + std::to_string(i));
    EXPECT_LE(GetLogText().size(), 256u * 1024u);
    EXPECT_NE(GetLogText().find("line 99999\n"), std::string::npos);
    EXPECT_EQ(GetLogText().rfind("line ", 0), 0u) << "the log starts at a whole line";
    ClearLog();
}
}
