/*
 * Runs a headless level through a switch into edit mode and back out, comparing the falling box's
 * height at each stage. The fixture installs LevelEditorFrame as the editor hook, and an edit made
 * on EditorDocument reaches the live object within the next frame that runs.
 */
#include "Editor/EditMode.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Input.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Support/EngineFixture.h"

#include <gtest/gtest.h>

namespace
{
// Edit mode without a window: the level is held and edits rebuild it.
class EditModeTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        StartHeadless("box-on-floor.level");
        SetLevelEditorHook(&LevelEditorFrame);
    }

    void TearDown() override
    {
        // The call is a toggle, so without this check a test that had already left edit mode would
        // switch it back on here.
        if (IsEditModeOn())
            ToggleEditMode();
        SetLevelEditorHook(nullptr);
        EngineFixture::TearDown();
    }

    float BoxY() { return FindObjectByName("box")->mTransform->mPosition.y; }
};

TEST_F(EditModeTest, HoldsTheLevelAndRebuildsItFromEachEdit)
{
    RunFrames(2);
    const float falling = BoxY();
    RunFrames(2);
    ASSERT_LT(BoxY(), falling) << "the box falls while the game runs";

    ToggleEditMode();
    const float held = BoxY();
    RunFrames(5);
    EXPECT_EQ(BoxY(), held) << "no update and no collision step in edit mode";
    ASSERT_EQ(EditorDocument().ObjectCount(), 2u) << "the document is the level's file";

    // An edit rebuilds the level from the file's data: the box starts over where the edit put it.
    EditorDocument().Select(0, false);
    EditorDocument().MoveSelection({0.0f, 100.0f}, false);
    RunFrames(1);
    // Taken after the move, because an edit makes a new tree; no later edit follows, so the
    // reference serves to the end.
    const Json::Value& position = EditorDocument().Object(0)["components"][0]["data"]["mPosition"];
    EXPECT_FLOAT_EQ(BoxY(), position[1].asFloat());
    RunFrames(3);
    EXPECT_FLOAT_EQ(BoxY(), position[1].asFloat()) << "still held after the rebuild";

    ToggleEditMode();
    RunFrames(3);
    EXPECT_LT(BoxY(), position[1].asFloat()) << "the game goes on from the edited level";
}
}
