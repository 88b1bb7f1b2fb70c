/*
 * Reads files through two entry points, one filling a string and one opening a stream, and checks
 * that both accept and refuse the same paths. Each case makes one kind of thing at a fresh path,
 * such as a plain file, a directory, a FIFO or a link, and gives a size limit. A refused read must
 * empty the buffer and give a reason that begins with the path. The last test tells a missing file
 * from other failures by that reason.
 */
#include "Engine/Platform/ContentFile.h"

#include "Support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace
{
struct ContentCase
{
    const char* mName;
    // May also leave the path empty, as the missing-file case does.
    std::function<void(const fs::path&)> mMake;  // makes the path
    uint64_t mLimit;
    const char* mWhy;  // nullptr: read whole
};

void PrintTo(const ContentCase& c, std::ostream* out) { *out << c.mName; }

class ContentFileTest : public ::testing::TestWithParam<ContentCase>
{
};

TEST_P(ContentFileTest, ReadsOnlyPlainFilesWithinTheLimitAndSaysWhyNot)
{
    // The placeholder file serves only to find the directory for temporary files.
    const fs::path dir = fs::path(WriteTempFile("placeholder", "")).parent_path() / "content";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path path = dir / "file";
    GetParam().mMake(path);

    // The old content shows that a refused read clears the buffer and that a good one replaces it
    // instead of appending.
    std::string bytes = "stale", why;
    const bool read = ReadContentFile(path.string(), bytes, &why, GetParam().mLimit);
    FILE* stream = OpenContentFile(path.string(), nullptr, GetParam().mLimit);
    // Closed at once, since the checks below only compare the pointer with null and do not read
    // from it.
    if (stream)
        std::fclose(stream);
    if (!GetParam().mWhy)
    {
        EXPECT_TRUE(read) << why;
        EXPECT_EQ(bytes, "0123456789");
        EXPECT_NE(stream, nullptr);
    }
    else
    {
        EXPECT_FALSE(read);
        EXPECT_EQ(stream, nullptr);
        EXPECT_TRUE(bytes.empty());
        EXPECT_EQ(why, path.string() + ": " + GetParam().mWhy);
    }
    fs::remove_all(dir);
}

// Writes ten bytes, so the limits 10 and 9 fall on either side: the limit itself is still allowed.
const auto kTen = [](const fs::path& path) { std::ofstream(path, std::ios::binary) << "0123456789"; };

// The reason gives a small limit in bytes and 1 << 20 as 1 MB, where the file has 1048577 bytes.
// Links are followed and judged by their target: one to a plain file is read, while one to
// /dev/zero is refused by kind, as a size check would not stop a device that never runs out of
// bytes.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ContentFileTest,
    ::testing::Values(ContentCase{"Plain", kTen, 64, nullptr},
                      ContentCase{"ExactlyAtTheLimit", kTen, 10, nullptr},
                      ContentCase{"OverTheLimit", kTen, 9, "larger than the 9 bytes limit"},
                      ContentCase{"OverAMegabyteLimit",
                                  [](const fs::path& path) {
                                      std::ofstream(path, std::ios::binary) << std::string((1u << 20) + 1, 'x');
                                  },
                                  1u << 20, "larger than the 1 MB limit"},
                      ContentCase{"Missing", [](const fs::path&) {}, 64, "cannot be opened"},
                      ContentCase{"Directory", [](const fs::path& path) { fs::create_directory(path); }, 64,
                                  "not a regular file"},
                      // Opening a FIFO for reading would wait for a writer forever.
                      ContentCase{"Fifo", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, 64,
                                  "not a regular file"},
                      ContentCase{"LinkToDevZero", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); },
                                  64, "not a regular file"},
                      ContentCase{"LinkToAPlainFile",
                                  [](const fs::path& path) {
                                      kTen(path.string() + ".real");
                                      fs::create_symlink(path.string() + ".real", path);
                                  },
                                  64, nullptr}),
    [](const ::testing::TestParamInfo<ContentCase>& info) { return std::string(info.param.mName); });

TEST(ContentFileErrorTest, OnlyAMissingFileCountsAsMissing)
{
    std::string bytes, why;
    EXPECT_FALSE(ReadContentFile("/no/such/file", bytes, &why));
    EXPECT_TRUE(IsMissingFileError(why));
    // The root exists but is a directory, so this read fails for a reason other than absence.
    EXPECT_FALSE(ReadContentFile("/", bytes, &why));
    EXPECT_FALSE(IsMissingFileError(why));
}
}
