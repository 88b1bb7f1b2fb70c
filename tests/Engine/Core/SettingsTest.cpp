/*
 * Checks how user settings are parsed from JSON, saved to disk and read back. The table of cases
 * calls the parser directly and compares both the values and the reported problem. The remaining
 * tests go through the shared UserSettings instance: Load sets the path, the Remember calls change
 * a value and write the file, and another Load shows what reached the disk. That instance, the log
 * and the volume globals outlive a test, so the fixture and the tests put back what they rely on.
 */
#include "Engine/Audio/SoundSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Settings.h"
#include "Game/UI/MenuButtons.h"

#include "Support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
// One input text with the values it must give. A bad key leaves the others in force, so expected
// can mix values from the text with defaults.
struct ParseCase
{
    const char* what;
    const char* text;
    SettingsValues expected;
    // Empty: no problem expected; else a word the problem names.
    const char* problem;
};

// GoogleTest finds this by its name and prints the short label for a parameter instead of its raw
// bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.what; }

class SettingsParseTest : public ::testing::TestWithParam<ParseCase>
{
};

// As the cases below show, this means volume 1.0, full screen and a size of 0 x 0, which stands
// for no chosen size.
const SettingsValues kDefaults{};

TEST_P(SettingsParseTest, GivesTheFileOrTheDefaultsForWhatIsWrong)
{
    std::string problem;
    const SettingsValues values = ParseSettings(GetParam().text, problem);
    EXPECT_EQ(values, GetParam().expected) << DescribeSettings(values);
    // The text of a problem is matched loosely by one word, but a good input must leave it
    // completely empty.
    if (*GetParam().problem)
        EXPECT_NE(problem.find(GetParam().problem), std::string::npos) << problem;
    else
        EXPECT_EQ(problem, "");
}

// Text that is no JSON object gives all the defaults, while a wrong key falls back alone: with
// volume "loud" the windowed mode is still taken. A volume of 7 differs from a wrong type: it ends
// as 1.0 and reports no problem.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsParseTest,
    ::testing::Values(
        ParseCase{"whole", R"({"volume": 0.4, "windowMode": "windowed", "resolution": [1366, 768]})",
                  {0.4f, WindowMode::Windowed, 1366, 768}, ""},
        ParseCase{"no size", R"({"volume": 0.2, "windowMode": "fullscreen", "resolution": null})",
                  {0.2f, WindowMode::FullScreen, 0, 0}, ""},
        ParseCase{"keys missing", "{}", kDefaults, ""},
        ParseCase{"empty", "", kDefaults, "empty"},
        ParseCase{"blank", "  \n", kDefaults, "empty"},
        ParseCase{"truncated", R"({"volume": 0.4, "windowMode": "wind)", kDefaults, "JSON"},
        ParseCase{"not an object", "[1, 2]", kDefaults, "object"},
        // One wrong key costs only that key.
        ParseCase{"volume a string", R"({"volume": "loud", "windowMode": "windowed"})",
                  {1.0f, WindowMode::Windowed, 0, 0}, "volume"},
        ParseCase{"mode unknown", R"({"volume": 0.5, "windowMode": 3})", {0.5f, WindowMode::FullScreen, 0, 0},
                  "windowMode"},
        ParseCase{"size of one number", R"({"resolution": [800], "windowMode": "windowed"})",
                  {1.0f, WindowMode::Windowed, 0, 0}, "resolution"},
        ParseCase{"size absurd", R"({"resolution": [-5, 100000]})", kDefaults, "resolution"},
        ParseCase{"volume out of range", R"({"volume": 7})", kDefaults, ""}));

class UserSettingsTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Used for the directory it returns, which must end in a separator because file names are
        // appended to it directly.
        mDirectory = WriteTempFile("unused", "");
        mPath = mDirectory + "settings.json";
        std::filesystem::remove(mPath);
        ClearLog();
    }

    void TearDown() override
    {
        // The instance is shared by the whole process; without this the next test would start with
        // this one's path and values.
        mSettings.mPath.clear();
        mSettings.mValues = SettingsValues();
        EngineFixture::TearDown();
    }

    std::string FileText() const
    {
        std::ifstream file(mPath);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Counts line breaks, so a message that spans several lines would count as several.
    int LogLines() const
    {
        const std::string& log = GetLogText();
        return static_cast<int>(std::count(log.begin(), log.end(), '\n'));
    }

    UserSettings& mSettings = UserSettings::Instance();
    std::string mDirectory;
    std::string mPath;
};

TEST_F(UserSettingsTest, ChoicesSurviveARestartAndOneNeverLosesAnother)
{
    mSettings.Load(mPath);
    EXPECT_EQ(mSettings.mValues, kDefaults);
    EXPECT_FALSE(std::filesystem::exists(mPath)) << "loading writes nothing";
    mSettings.RememberWindowMode(WindowMode::Windowed);
    mSettings.RememberSize(800, 600);
    mSettings.RememberVolume(0.3f);

    // The next start.
    mSettings.mValues = SettingsValues();
    // The values were reset just above, so whatever appears now was read from the file. Each
    // Remember call saved one value, and all three must have survived the later saves.
    mSettings.Load(mPath);
    EXPECT_EQ(mSettings.mValues, (SettingsValues{0.3f, WindowMode::Windowed, 800, 600})) << FileText();
    mSettings.ApplyVolume();
    EXPECT_FLOAT_EQ(gMasterVolume, 0.3f);
    EXPECT_FLOAT_EQ(gSavedVolume, 0.3f) << "restoring from minimised brings the saved volume back";

    // Full screen covers the monitor: the chosen size goes, the volume stays.
    mSettings.RememberWindowMode(WindowMode::FullScreen);
    mSettings.Load(mPath);
    EXPECT_EQ(mSettings.mValues, (SettingsValues{0.3f, WindowMode::FullScreen, 0, 0})) << FileText();
    EXPECT_FALSE(std::filesystem::exists(mPath + ".tmp")) << "no temporary left behind";
}

TEST_F(UserSettingsTest, ABrokenFileStartsWithDefaultsAndOneLogLine)
{
    // An empty file, cut-off JSON, a volume of the wrong type and plain garbage. Each must log
    // exactly one line, hence the clearing before every load.
    for (const char* text : {"", "{\"volume\": 0.", "{\"volume\": []}", "\x01\x02garbage"})
    {
        std::ofstream(mPath, std::ios::binary) << text;
        ClearLog();
        mSettings.Load(mPath);
        EXPECT_EQ(mSettings.mValues, kDefaults) << text;
        EXPECT_EQ(LogLines(), 1) << GetLogText();
        EXPECT_NE(GetLogText().find(mPath), std::string::npos) << "the line names the file";
    }
    ClearLog();
    std::filesystem::remove(mPath);
    mSettings.Load(mPath);
    EXPECT_EQ(LogLines(), 1) << "a missing file too: " << GetLogText();
}

TEST_F(UserSettingsTest, AnUnwritableDirectoryKeepsTheValuesAndSaysSo)
{
    // Loading from a missing directory still sets the path, so the save that follows has somewhere
    // to fail.
    mSettings.Load(mDirectory + "no-such-dir/settings.json");
    // Drops the line logged for the missing file, leaving what the failed save reports.
    ClearLog();
    mSettings.RememberVolume(0.5f);
    EXPECT_FLOAT_EQ(mSettings.mValues.mVolume, 0.5f);
    EXPECT_NE(GetLogText().find("Settings not saved"), std::string::npos) << GetLogText();
}

TEST_F(UserSettingsTest, VolumeButtonsSaveTheClampedVolume)
{
    mSettings.Load(mPath);
    // 0.95 + 0.1 would be 1.05, so 1.0 must be stored; below, 0.05 - 0.1 would be -0.05 and must
    // become 0.0. Loading again after each click proves that the click itself wrote the file.
    gMasterVolume = 0.95f;
    VolumeButton louder;
    louder.volumeChange = 0.1f;
    louder.OnClick();
    mSettings.Load(mPath);
    EXPECT_FLOAT_EQ(mSettings.mValues.mVolume, 1.0f) << FileText();
    gMasterVolume = 0.05f;
    VolumeButton quieter;
    quieter.volumeChange = -0.1f;
    quieter.OnClick();
    mSettings.Load(mPath);
    EXPECT_FLOAT_EQ(mSettings.mValues.mVolume, 0.0f) << FileText();
    gMasterVolume = 1.0f;
}
}
