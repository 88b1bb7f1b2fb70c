/*
 * Builds a small directory tree and checks which directory is chosen for the game's content, given
 * the path of the program. The program files are never created, so only the directories around
 * them decide.
 */
#include "Engine/Platform/ProgramDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
namespace fs = std::filesystem;

class ProgramDirectoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mRoot = fs::temp_directory_path() / "quib-tests" / "program-directory";
        fs::remove_all(mRoot);
        fs::create_directories(mRoot / "build");
        fs::create_directories(mRoot / "prefix" / "bin");
        fs::create_directories(mRoot / "prefix" / "share" / "quib" / "Data");
        fs::create_directories(mRoot / "bare");
    }
    void TearDown() override { fs::remove_all(mRoot); }
    fs::path mRoot;
};

TEST_F(ProgramDirectoryTest, ContentBesideTheProgramThenUnderShareThenTheProgramsOwnDirectory)
{
    fs::create_directories(mRoot / "build" / "Data");
    EXPECT_EQ(ContentDirectoryFor(mRoot / "build" / "quib"), mRoot / "build");
    // There is no Data in bin, so the choice moves to share/quib under the same prefix, which has
    // one.
    EXPECT_EQ(ContentDirectoryFor(mRoot / "prefix" / "bin" / "quib"), mRoot / "prefix" / "share" / "quib");
    EXPECT_EQ(ContentDirectoryFor(mRoot / "bare" / "quib"), mRoot / "bare");
    // A bare name has no parent directory, and the result is an empty path.
    EXPECT_EQ(ContentDirectoryFor("quib"), fs::path());
}
}
