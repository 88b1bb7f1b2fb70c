/*
 * Checks that writing a file is all or nothing: the path ends up with the new bytes or keeps what
 * it had, and no temporary stays beside it. Each test starts in an empty directory of its own, so
 * anything unexpected in there is a leftover of the write.
 */
#include "Engine/Platform/AtomicFile.h"
#include "Support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test runs at the same time out of each other's directory.
        mDir = fs::temp_directory_path() / ("quib-atomic-" + std::to_string(getpid()));
        fs::remove_all(mDir);
        fs::create_directories(mDir);
    }
    void TearDown() override { fs::remove_all(mDir); }
    // Everything in the directory but the named file: stray temporaries.
    int Strays(const std::string& keep)
    {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(mDir))
            n += entry.path().filename() != keep;
        return n;
    }
    fs::path mDir;
};

TEST_F(AtomicFileTest, ReplacesTheOldBytesAndLeavesNoTemporary)
{
    const std::string path = (mDir / "settings.json").string();
    // The first text is the longer one, so overwriting in place without truncating would show up
    // as "new, longer text".
    ASSERT_TRUE(WriteFileAtomically(path, std::string("old, longer text")));
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, std::string("new"), &error)) << error;
    EXPECT_EQ(ReadWholeFile(path), "new");
    EXPECT_EQ(Strays("settings.json"), 0);
}

TEST_F(AtomicFileTest, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    // A directory in the target's place: everything up to the rename works.
    const fs::path target = mDir / "shot.png";
    fs::create_directories(target / "inside");
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(target.string(), std::string("bytes"), &error));
    EXPECT_NE(error.find(target.string()), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_EQ(Strays("shot.png"), 0);

    error.clear();
    // Here the parent directory does not exist, so the write has nowhere to put its bytes, and the
    // reason must still name the target.
    EXPECT_FALSE(WriteFileAtomically((mDir / "missing" / "log.txt").string(), std::string("x"), &error));
    EXPECT_NE(error.find("missing/log.txt"), std::string::npos) << error;
}
}
