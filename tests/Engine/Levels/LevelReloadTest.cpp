/*
 * Checks how broken level text is located and what happens to a running level when its file is
 * reloaded. The parameterised cases hand text straight to CheckJsonText, while the reload tests
 * load a temporary copy of a fixture level, rewrite or delete that copy and call
 * ReloadCurrentLevel. The result is read from the live objects, the screen notes and, for the
 * unparsable file, the log. The last test drives the notes alone by moving the fixture's clock.
 */
#include "Engine/Core/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ScreenNotes.h"
#include "Engine/Levels/JsonCheck.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObjectManager.h"

#include "Support/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
struct CheckCase
{
    const char* what;
    const char* text;
    bool found;
    // Line and column count from 1, and both are 0 when nothing is wrong. In the bare word case
    // the text before "nope" takes 13 characters, so the column is 14.
    int line;
    int column;
};

// GoogleTest finds this by argument-dependent lookup and prints the label instead of the raw bytes
// of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

class JsonCheckTest : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(JsonCheckTest, NamesTheLineAndColumnOfTheFirstMistake)
{
    const JsonProblem problem = CheckJsonText(GetParam().text, "Data/Levels/x.level");
    EXPECT_EQ(problem.mFound, GetParam().found);
    EXPECT_EQ(problem.mLine, GetParam().line);
    EXPECT_EQ(problem.mColumn, GetParam().column);
    if (problem.mFound)
    {
        EXPECT_FALSE(problem.mMessage.empty());
        // rfind with start position 0 can match only at index 0, so this is a "starts with" check
        // that leaves the wording after the place open.
        EXPECT_EQ(problem.Describe().rfind("Data/Levels/x.level:" + std::to_string(GetParam().line) + ":" +
                                               std::to_string(GetParam().column) + ": ",
                                           0),
                  0u)
            << problem.Describe();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonCheckTest,
    ::testing::Values(CheckCase{"good, with a comment", "// a level\n{ \"objects\": [] }\n", false, 0, 0},
                      CheckCase{"a comma missing", "{\n  \"objects\": [\n    { \"Name\": \"a\" }\n    { }\n  ]\n}\n",
                                true, 4, 5},
                      CheckCase{"cut off", "{\n  \"objects\": [\n    { \"Name\": \"a", true, 3, 15},
                      CheckCase{"a bare word", "{ \"objects\": nope }", true, 1, 14}));

TEST(JsonCheckFileTest, AMissingFileIsAProblemWithoutAPlace)
{
    // The directory is joined to the name as it stands, so it carries its own trailing slash. With
    // no text read there is no line or column to put between the path and the message.
    const JsonProblem problem = CheckJsonFile("gone.level", "/nonexistent/");
    EXPECT_TRUE(problem.mFound);
    EXPECT_EQ(problem.Describe(), "/nonexistent/gone.level: cannot be opened");
}

class LevelReloadTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        StartHeadless();
        std::ifstream source(FixtureLevelDirectory() + "two-objects.level");
        std::ostringstream text;
        text << source.rdbuf();
        mGood = text.str();
        mDirectory = WriteTempFile("edited.level", mGood);
        RequestLevelChange("edited.level", mDirectory);
        ProcessLevelChange();
        // A fatal failure in SetUp keeps the test body from running, so the tests may rely on
        // "target" being present.
        ASSERT_NE(FindObjectByName("target"), nullptr);
    }

    void TearDown() override
    {
        // An error note has no time limit and would otherwise still be there when the next test
        // counts the notes.
        ClearScreenNotes(ScreenNoteKind::Error);
        EngineFixture::TearDown();
    }

    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before a reload reads it. Opening it also drops the old content, and binary mode writes
    // line ends unchanged.
    void Edit(const std::string& text) { std::ofstream(mDirectory + "edited.level", std::ios::binary) << text; }

    std::string mGood;
    std::string mDirectory;
};

// find gives the index of the opening quote, so keeping 4 more characters ends the file in an
// unclosed "tar.
TEST_F(LevelReloadTest, F5OnAFileThatNoLongerParsesKeepsTheRunningLevelAndSaysWhere)
{
    // The first object stays whole; the second is cut in the middle of its name.
    Edit(mGood.substr(0, mGood.find("\"target\"") + 4));
    // Pointer and count are taken before the reload; a level that was torn down and rebuilt would
    // differ in the pointer even if the count came out the same.
    GameObject* target = FindObjectByName("target");
    const size_t objects = GameObjectManager::Instance().mObjects.size();
    // Clearing the log first means that the message found in it below comes from this reload.
    ClearLog();
    EXPECT_FALSE(LevelManager::Instance().ReloadCurrentLevel());
    // A level change queued in spite of the false result would take effect during these frames.
    RunFrames(2);
    EXPECT_EQ(FindObjectByName("target"), target) << "the running level was not freed";
    EXPECT_EQ(GameObjectManager::Instance().mObjects.size(), objects);

    const std::vector<ScreenNote> notes = CurrentScreenNotes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].mKind, ScreenNoteKind::Error);
    // The line is fixed at 8 and the column is left open.
    const std::string place = mDirectory + "edited.level:8:";
    EXPECT_EQ(notes[0].mText.rfind("Level not reloaded: " + place, 0), 0u) << notes[0].mText;
    EXPECT_NE(GetLogText().find(notes[0].mText), std::string::npos) << GetLogText();

    // Mended, F5 loads it and the note goes.
    Edit(mGood);
    EXPECT_TRUE(LevelManager::Instance().ReloadCurrentLevel());
    RunFrames(1);
    EXPECT_NE(FindObjectByName("target"), nullptr);
    // The old pointer may refer to a destroyed object by now, so it is only compared and not
    // followed.
    EXPECT_NE(FindObjectByName("target"), target) << "read anew";
    EXPECT_TRUE(CurrentScreenNotes().empty());
}

TEST_F(LevelReloadTest, F5OnADeletedFileKeepsTheRunningLevel)
{
    std::filesystem::remove(mDirectory + "edited.level");
    EXPECT_FALSE(LevelManager::Instance().ReloadCurrentLevel());
    RunFrames(1);
    EXPECT_NE(FindObjectByName("target"), nullptr);
    ASSERT_EQ(CurrentScreenNotes().size(), 1u);
    EXPECT_NE(CurrentScreenNotes()[0].mText.find("cannot be opened"), std::string::npos);
}

TEST_F(LevelReloadTest, NotesGoWhenTheirTimeIsUpAndAnotherOfTheirKindReplacesThem)
{
    // Showing the same kind twice leaves one note, so with the error there are two in all.
    ShowScreenNote(ScreenNoteKind::Info, "Screenshot saved", kScreenshotNoteSeconds);
    ShowScreenNote(ScreenNoteKind::Info, "Screenshot saved", kScreenshotNoteSeconds);
    // A duration of 0.0 means no time limit, not a note that ends at once.
    ShowScreenNote(ScreenNoteKind::Error, "Level not reloaded: x", 0.0);
    ASSERT_EQ(CurrentScreenNotes().size(), 2u);
    EXPECT_EQ(CurrentScreenNotes()[0].mKind, ScreenNoteKind::Error) << "errors first";
    mClock.Advance(1.9);
    EXPECT_EQ(CurrentScreenNotes().size(), 2u);
    // The clock now stands at 2.1 seconds. The info note was there at 1.9 and is gone here, so its
    // time must end between the two.
    mClock.Advance(0.2);
    ASSERT_EQ(CurrentScreenNotes().size(), 1u);
    mClock.Advance(600.0);
    EXPECT_EQ(CurrentScreenNotes().size(), 1u) << "an error stays until the next level change";
}
}
