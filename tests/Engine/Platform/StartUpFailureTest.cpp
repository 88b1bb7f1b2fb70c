/*
 * Starts the engine with no window system to reach and checks that it fails cleanly: one fatal
 * box, the same text in the log, no window and an application that is not running. The environment
 * belongs to the whole test process, so the fixture has to restore what it removes.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/MessageBox.h"
#include "Engine/Platform/Window.h"

#include "Support/EngineFixture.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace
{
// Unsets the window-system variables for one test and puts them back.
class NoDisplayTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        for (const char* name : kNames)
        {
            const char* value = std::getenv(name);
            // The optional tells an unset variable from an empty one. The value is copied before
            // unsetenv, which may invalidate the pointer from getenv.
            mSaved.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        // Emptied here so that the single box counted later can only come from StartUp.
        GetRecordedMessageBoxes().clear();
        ClearLog();
    }

    void TearDown() override
    {
        // Entries line up with kNames by index, and a variable that was unset before stays unset.
        for (size_t i = 0; i < mSaved.size(); ++i)
            if (mSaved[i])
                setenv(kNames[i], mSaved[i]->c_str(), 1);
        GetRecordedMessageBoxes().clear();
        Application::Instance().mRunning = false;
        EngineFixture::TearDown();
    }

    static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_VIDEO_DRIVER"};
    std::vector<std::optional<std::string>> mSaved;
};

TEST_F(NoDisplayTest, StartUpSaysOnceThatThereIsNoDisplayAndFails)
{
    StartUpOptions options;
    options.firstLevel.clear();
    EXPECT_FALSE(StartUp(options));
    EXPECT_FALSE(Application::Instance().mRunning);
    // An assertion, because the next line takes the first element.
    ASSERT_EQ(GetRecordedMessageBoxes().size(), 1u);
    const RecordedMessageBox& box = GetRecordedMessageBoxes()[0];
    EXPECT_EQ(box.mCaption, kFatalCaption);
    EXPECT_NE(box.mText.find("no display"), std::string::npos) << box.mText;
    EXPECT_NE(box.mText.find("DISPLAY"), std::string::npos) << "it names what is missing";
    EXPECT_EQ(box.mIcon, MessageBoxIcon::Error);
    EXPECT_NE(GetLogText().find(kFatalCaption + ": " + box.mText), std::string::npos) << GetLogText();
    EXPECT_EQ(Application::Instance().mWindow, nullptr);
}
}
