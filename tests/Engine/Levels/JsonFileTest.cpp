// Reading level files: what a file gives, whole or broken, and that anything
// unreadable gives null with one line naming the file.
#include "Engine/Core/FileReads.h"
#include "Engine/Core/Log.h"
#include "Engine/Levels/JsonFile.h"
#include "Engine/Serialization/LoadContext.h"

#include "Support/EngineFixture.h"

#include <json/writer.h>

#include <filesystem>

namespace
{
// One file text and what reading it must give. A value and a report do not exclude each other: a
// broken file can give its readable part and still count as a problem.
struct FileCase
{
    const char* name;
    const char* text;
    const char* expected;  // the value written compactly; "null" for nothing read
    bool reported;
};

class JsonFileTest : public EngineFixture, public ::testing::WithParamInterface<FileCase>
{
};

std::string Compact(const Json::Value& value)
{
    Json::StreamWriterBuilder writer;
    // Empty indentation puts the value on one line without spaces. Members come out sorted by key,
    // which is why "ID" stands before "Name" in the expected text although the file has them the
    // other way round.
    writer["indentation"] = "";
    return Json::writeString(writer, value);
}

TEST_P(JsonFileTest, GivesWhatTheFileHolds)
{
    const std::string dir = WriteTempFile("case.level", GetParam().text);
    // Both counters keep running, so only the differences across the call below mean anything.
    const int problems = serialization::LoadProblemCount();
    const int reads = FileReadCount(dir + "case.level");

    const Json::Value root = ReadJsonFile("case.level", dir);

    EXPECT_EQ(Compact(root), GetParam().expected);
    EXPECT_EQ(serialization::LoadProblemCount() - problems, GetParam().reported ? 1 : 0);
    if (GetParam().reported)
    {
        EXPECT_NE(GetLogText().find(dir + "case.level"), std::string::npos);
    }
    // One read in every case, so a broken or empty file is not tried again.
    EXPECT_EQ(FileReadCount(dir + "case.level"), reads + 1);
}

// 18446744073709551615 is 2^64 - 1, which a double cannot hold exactly, so the ID has to stay an
// integer all the way. The broken text stops right after the second "Name": its key is kept with
// null as value, and the first object survives whole.
INSTANTIATE_TEST_SUITE_P(
    Files, JsonFileTest,
    ::testing::Values(
        FileCase{"Whole", R"({ "objects": [ { "Name": "a", "ID": 18446744073709551615 } ] })",
                 R"({"objects":[{"ID":18446744073709551615,"Name":"a"}]})", false},
        FileCase{"Comments", "// level\n{ /* the list */ \"objects\": [] }\n", R"({"objects":[]})", false},
        FileCase{"Empty", "", "null", true},
        FileCase{"BrokenKeepsWhatCameBefore", R"({ "objects": [ { "Name": "a" }, { "Name": )",
                 R"({"objects":[{"Name":"a"},{"Name":null}]})", true},
        FileCase{"TextAfterTheRootIsIgnored", R"({ "objects": [] } trailing)", R"({"objects":[]})", false}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST_F(JsonFileTest, MissingFileOrDirectoryGivesNullAndNamesIt)
{
    const std::string dir = WriteTempFile("present.level", "{}");
    // A directory with a level's name exists on disk but cannot be read as a file; it has to end
    // like the absent one.
    std::filesystem::create_directories(dir + "folder.level");
    for (const std::string name : {"absent.level", "folder.level"})
    {
        const int problems = serialization::LoadProblemCount();
        EXPECT_TRUE(ReadJsonFile(name, dir).isNull()) << name;
        EXPECT_EQ(serialization::LoadProblemCount() - problems, 1) << name;
        EXPECT_NE(GetLogText().find(dir + name), std::string::npos) << name;
    }
}

TEST(JsonReaderSettingsTest, AreValidAndCarryTheNestingLimit)
{
    Json::CharReaderBuilder builder = JsonReaderSettings();
    Json::Value invalid;
    // validate() fails on setting names the reader does not know, so a misspelt key shows up here
    // instead of being ignored.
    EXPECT_TRUE(builder.validate(&invalid)) << invalid.toStyledString();
    EXPECT_EQ(builder["stackLimit"].asInt(), kJsonNestingLimit);
    EXPECT_TRUE(builder["allowComments"].asBool()) << "level files may carry comments";
}

// Nested(3) gives "[[[]]]".
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonNestingTest, DeepButLegalNestingParsesAndAnythingDeeperIsReportedNotFatal)
{
    EXPECT_TRUE(ParseJsonText(Nested(kJsonNestingLimit - 1), "legal").isArray());

    ClearLog();
    const int problems = serialization::LoadProblemCount();
    // Far past the limit: the reader must stop, not run out of stack.
    ParseJsonText(Nested(1'000'000), "deep.level");
    // One problem for the whole text, not one for each of the levels past the limit.
    EXPECT_EQ(serialization::LoadProblemCount(), problems + 1);
    EXPECT_NE(GetLogText().find("deep.level: JSON error"), std::string::npos) << GetLogText();
}
}
