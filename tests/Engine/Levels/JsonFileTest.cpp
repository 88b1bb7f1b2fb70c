#include "Engine/Levels/JsonFile.h"

#include "Engine/Core/Log.h"
#include "Engine/Serialization/LoadContext.h"
#include "Support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(JsonReaderSettingsTest, AreValidAndCarryTheNestingLimit)
{
    Json::CharReaderBuilder builder = JsonReaderSettings();
    Json::Value invalid;
    EXPECT_TRUE(builder.validate(&invalid)) << invalid.toStyledString();
    EXPECT_EQ(builder["stackLimit"].asInt(), kJsonNestingLimit);
    EXPECT_TRUE(builder["allowComments"].asBool()) << "level files may carry comments";
}

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonNestingTest, DeepButLegalNestingParsesAndAnythingDeeperIsReportedNotFatal)
{
    const Json::Value legal = ParseJsonText(Nested(kJsonNestingLimit - 1), "legal");
    EXPECT_TRUE(legal.isArray());

    ClearLog();
    const int problems = serialization::LoadProblemCount();
    // Far past the limit: the reader must stop, not run out of stack.
    ParseJsonText(Nested(1'000'000), "deep.level");
    EXPECT_EQ(serialization::LoadProblemCount(), problems + 1);
    EXPECT_NE(GetLogText().find("deep.level: JSON error"), std::string::npos) << GetLogText();
}

TEST(JsonFileTest, CommentsAreAcceptedAndAMissingFileIsNullWithALineNamingIt)
{
    const Json::Value commented = ParseJsonText("// a note\n{ /* inline */ \"objects\": [] }", "commented");
    EXPECT_TRUE(commented["objects"].isArray());

    ClearLog();
    EXPECT_TRUE(ReadJsonFile("no such.level", "/nonexistent/").isNull());
    EXPECT_NE(GetLogText().find("/nonexistent/no such.level: cannot be opened"), std::string::npos);
}
}
