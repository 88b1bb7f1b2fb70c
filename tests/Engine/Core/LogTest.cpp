/*
 * Drives the engine log both as text held in memory and as a file on disk. The first test floods
 * the memory and checks what is left; the second opens a file, sends text through three different
 * calls and compares the whole file after closing it. Both share the one global log, so each
 * clears it before and after.
 */
#include "Engine/Core/Log.h"
#include "Support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(LogTest, KeepsRecentLinesWithinItsCapacity)
{
    ClearLog();
    // Comes to 1,088,890 bytes with the line breaks, about four times the 262,144 allowed, so old
    // lines have to be dropped.
    for (int i = 0; i < 100000; ++i)
        LogMessage("line " + std::to_string(i));
    EXPECT_LE(GetLogText().size(), 256u * 1024u);
    EXPECT_NE(GetLogText().find("line 99999\n"), std::string::npos);
    // A reverse search from position 0 can match only at the very start, so a half-cut first line
    // fails.
    EXPECT_EQ(GetLogText().rfind("line ", 0), 0u) << "the log starts at a whole line";
    ClearLog();
}
}

#include "Engine/Platform/DebugOutput.h"
#include "Engine/Platform/MessageBox.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace
{
TEST(LogFileTest, KeepsThePreviousRunAndHasEverythingTheGameSaid)
{
    const std::string directory =
        (std::filesystem::temp_directory_path() / ("quib-logfile-" + std::to_string(getpid()))).string() + "/";
    std::filesystem::create_directories(directory);
    const std::string path = directory + "quib.log";
    std::ofstream(path) << "the last run\n";
    std::ofstream(path + ".1") << "the run before\n";

    ClearLog();
    // Logged while no file is open, yet expected as the file's first line: opening must write out
    // what memory already holds.
    LogMessage("before the file");
    std::string error;
    ASSERT_TRUE(OpenLogFile(path, &error)) << error;
    EXPECT_EQ(LogFilePath(), path);
    LogMessage("after the file");
    DebugOutput("GL error 0x0502\n");
    ShowMessageBox("No creator for \"class Nothing\"", "Missing Component", MessageBoxIcon::Error);
    CloseLogFile();

    EXPECT_EQ(ReadWholeFile(path + ".1"), "the last run\n");
    EXPECT_EQ(ReadWholeFile(path), "before the file\nafter the file\nGL error 0x0502\n"
                             "Missing Component: No creator for \"class Nothing\"\n");
    EXPECT_EQ(LogFilePath(), "");

    // The parent directory does not exist, so opening fails; the log must go on collecting in
    // memory.
    EXPECT_FALSE(OpenLogFile(directory + "missing/quib.log", &error));
    EXPECT_NE(error.find("missing/quib.log"), std::string::npos) << error;
    LogMessage("still in memory");
    EXPECT_NE(GetLogText().find("still in memory"), std::string::npos);
    ClearLog();
    GetRecordedMessageBoxes().clear();
    std::filesystem::remove_all(directory);
}
}
