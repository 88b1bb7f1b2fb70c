/*
 * Runs the screenshot call headless and checks that a note about the failure appears only after a
 * shot was requested, then disappears.
 */
#include "Engine/Core/ScreenNotes.h"
#include "Engine/Graphics/Screenshot.h"
#include "Engine/Graphics/ScreenshotNote.h"

#include "Support/EngineFixture.h"

namespace
{
class ScreenshotNoteTest : public EngineFixture
{
protected:
    void TearDown() override
    {
        ClearScreenNotes(ScreenNoteKind::Info);
        EngineFixture::TearDown();
    }
};

TEST_F(ScreenshotNoteTest, AShotThatCannotBeTakenSaysWhyForTwoSeconds)
{
    StartHeadless();
    EXPECT_EQ(SaveScreenshotWithNote(), "");
    EXPECT_TRUE(CurrentScreenNotes().empty()) << "nothing asked, nothing said";
    RequestScreenshot();
    EXPECT_EQ(SaveScreenshotWithNote(), "");
    ASSERT_EQ(CurrentScreenNotes().size(), 1u);
    EXPECT_EQ(CurrentScreenNotes()[0].mText, "Screenshot skipped: nothing is drawn without a window");
    // The clock goes a hundredth of a second past the note's lifetime, so the check does not hang
    // on the exact moment of expiry.
    mClock.Advance(kScreenshotNoteSeconds + 0.01);
    EXPECT_TRUE(CurrentScreenNotes().empty());
}
}
