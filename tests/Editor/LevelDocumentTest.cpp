/*
 * Drives LevelDocument directly, with no window and no running level: a JSON tree goes in through
 * Reset, edits go through the selection or an object index, and the results are read back from
 * Root, Object and Selection. Objects are addressed by their position in the array, so deleting
 * one shifts those after it, and copies and new objects join at the end. Edits add undo steps
 * while selecting does not, which the step counts here rely on. The later tests check the text
 * form that saving writes, and what a failed or successful save leaves behind.
 */
#include "Editor/LevelDocument.h"
#include "Editor/LevelJson.h"
#include "Engine/Levels/JsonFile.h"
#include "Support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

namespace
{
// A floor (layer 1, z 1), a crate in front of it (z 5), a HUD item (screen
// space) and a zone over both that draws nothing.
const char* kLevel = R"({
 "objects": [
  {"Name": "floor", "ID": 10, "Mode": 0, "components": [
   {"Type": "class Transform2D", "data": {"mAngle": 0.0, "mIsChild": false, "mPosition": [0, 0], "mScale": [400, 100], "mZorder": 1.0, "posX": 0.0, "posY": 0.0}, "ID": 11},
   {"Type": "class Graphics::Renderable", "data": {"mIsVisible": true, "mLayer": 1, "mTextureName": "Default.png", "originalColor": [1.0, 1.0, 1.0, 1.0]}, "ID": 12}]},
  {"Name": "crate", "ID": 20, "Mode": 0, "components": [
   {"Type": "class Transform2D", "data": {"mAngle": 0.0, "mIsChild": false, "mPosition": [50, 0], "mScale": [50, 50], "mZorder": 5.0, "posX": 0.0, "posY": 0.0}, "ID": 21},
   {"Type": "class Graphics::AnimComp", "data": {"mLayer": 1}, "ID": 22}]},
  {"Name": "hud", "ID": 30, "Mode": 2, "components": [
   {"Type": "class Transform2D", "data": {"mAngle": 0.0, "mIsChild": false, "mPosition": [0, 0], "mScale": [1000, 1000], "mZorder": 9.0, "posX": 0.0, "posY": 0.0}, "ID": 31}]},
  {"Name": "zone", "ID": 40, "Mode": 0, "components": [
   {"Type": "class Transform2D", "data": {"mAngle": 0.0, "mIsChild": false, "mPosition": [0, 0], "mScale": [600, 600], "mZorder": 9.0, "posX": 0.0, "posY": 0.0}, "ID": 41},
   {"Type": "class Collider", "data": {}, "ID": 42}]}
 ]
})";

class LevelDocumentTest : public EngineFixture
{
protected:
    // The empty path means the document has no file yet, so a plain Save has nowhere to write.
    void SetUp() override
    {
        EngineFixture::SetUp();
        mDocument.Reset(ParseJsonText(kLevel, "test"), "");
    }

    // Component 0 is the Transform2D in each object of kLevel, so this holds only until a test
    // removes or reorders components. The value is looked up on each call, because an edit makes a
    // new tree.
    const Json::Value& Position(size_t object) const
    {
        return mDocument.Object(object)["components"][0]["data"]["mPosition"];
    }

    LevelDocument mDocument;
};

TEST_F(LevelDocumentTest, PicksTheTopmostWorldObjectByDrawingOrder)
{
    // Boxes are centred on mPosition with mScale as the full size. The crate spans 25 to 75 in x
    // and the floor -200 to 200, so both hold this point and z-order 5 beats 1. The zone holds it
    // too with z-order 9, but loses because it has nothing to draw.
    EXPECT_EQ(mDocument.PickAt({50.0f, 0.0f}), std::optional<size_t>(1)) << "the crate's z-order is higher";
    EXPECT_EQ(mDocument.PickAt({-150.0f, 0.0f}), std::optional<size_t>(0));
    EXPECT_EQ(mDocument.PickAt({250.0f, 250.0f}), std::optional<size_t>(3)) << "the zone where nothing drawn is";
    // Only the HUD item's box, -500 to 500 both ways, covers this point; its Mode of 2 keeps it
    // out.
    EXPECT_EQ(mDocument.PickAt({-400.0f, 400.0f}), std::nullopt) << "screen-space objects take no part";
    // The crate's box, 25 to 75 by -25 to 25, fits inside the rectangle. The floor and the zone
    // merely overlap it, so they are left out.
    EXPECT_EQ(mDocument.ObjectsInRect({-30.0f, -30.0f}, {80.0f, 30.0f}), std::vector<size_t>{1})
        << "only boxes wholly inside";
    // Component 1 of the floor is its Renderable. With that hidden the floor ranks no higher than
    // other undrawn objects, and the zone's z-order of 9 beats its 1.
    mDocument.SetProperty(0, 1, "mIsVisible", false);
    EXPECT_EQ(mDocument.PickAt({-150.0f, 0.0f}), std::optional<size_t>(3)) << "a hidden floor draws nothing";
}

TEST_F(LevelDocumentTest, SelectionAddsAndTogglesWithShift)
{
    mDocument.Select(1, false);
    mDocument.Select(0, true);
    // The selection keeps the order in which objects were added, not index order, so this must be
    // 1 then 0.
    EXPECT_EQ(mDocument.Selection(), (std::vector<size_t>{1, 0}));
    // Adding an object that is already selected takes it out; without the add flag, Select
    // replaces the whole selection.
    mDocument.Select(1, true);
    EXPECT_EQ(mDocument.Selection(), std::vector<size_t>{0});
    mDocument.Select(1, false);
    EXPECT_EQ(mDocument.Selection(), std::vector<size_t>{1});
}

TEST_F(LevelDocumentTest, MovesSnapsAndKeepsWholeNumbersWhole)
{
    mDocument.Select(1, false);
    // The crate starts at [50, 0], so this gives [60, -3].
    mDocument.MoveSelection({10.0f, -3.0f}, false);
    EXPECT_EQ(Position(1)[0], Json::Value(60));
    EXPECT_EQ(Position(1)[0].type(), Json::intValue) << "an integer stays an integer";
    // A fractional result turns the coordinate into a real: 60 + 0.5 is 60.5.
    mDocument.MoveSelection({0.5f, 0.0f}, false);
    EXPECT_DOUBLE_EQ(Position(1)[0].asDouble(), 60.5);
    // Snapping applies to the resulting position, not to the offset, on a grid of 10. In x, 60.5 +
    // 14 = 74.5 goes to 70; in y, -3 + 8 = 5 lies halfway and goes up to 10.
    mDocument.MoveSelection({14.0f, 8.0f}, true);
    EXPECT_EQ(Position(1)[0].asDouble(), 70.0) << "74.5 onto the grid";
    EXPECT_EQ(Position(1)[1].asDouble(), 10.0) << "5 onto the grid";
}

TEST_F(LevelDocumentTest, EveryEditUndoesAndRedoesExactly)
{
    const Json::Value original = mDocument.Root();
    mDocument.Select(1, false);
    mDocument.MoveSelection({5.0f, 5.0f}, false);
    mDocument.DuplicateSelection();
    mDocument.SetProperty(0, 1, "mIsVisible", false);
    mDocument.AddComponent(0, "struct RigidBody");
    mDocument.RemoveComponent(0, 0);
    mDocument.SetObjectField(0, "Name", "ground");
    // Index 2 is still the HUD item, since the duplicate made above went to the end of the array.
    mDocument.Select(2, false);
    mDocument.DeleteSelection();
    mDocument.AddObject(LevelDocument::EmptyObject(), {100.0f, 100.0f});
    const Json::Value edited = mDocument.Root();
    EXPECT_TRUE(mDocument.IsModified());
    int steps = 0;
    // Undo returns false once nothing is left, which ends the loop. The eight steps are move,
    // duplicate, property, component added, component removed, field, delete and new object; the
    // two Select calls add none.
    while (mDocument.Undo())
        ++steps;
    EXPECT_EQ(steps, 8);
    EXPECT_EQ(mDocument.Root(), original);
    EXPECT_FALSE(mDocument.IsModified()) << "back where it was opened";
    while (mDocument.Redo())
        ;
    EXPECT_EQ(mDocument.Root(), edited);
    // Leaves one step to redo, so that the next edit has something to drop.
    mDocument.Undo();
    mDocument.SetObjectField(0, "Mode", 3);
    EXPECT_FALSE(mDocument.CanRedo()) << "a new edit drops what was undone";
}

// Steps keep only the run of objects that changed; with equal neighbours the run
// is ambiguous, so every state on the way back and forth must match exactly.
TEST_F(LevelDocumentTest, UndoAndRedoPassThroughEveryStateWithEqualNeighbours)
{
    Json::Value root = ParseJsonText(kLevel, "test");
    const Json::Value crate = root["objects"][1];
    Json::Value objects(Json::arrayValue);
    // Gives crate, crate, floor, crate, with the crates identical down to their IDs. Deleting the
    // first then leaves the same array as deleting the second, which is the ambiguity being
    // tested.
    for (const Json::Value& node : {crate, crate, root["objects"][0], crate})
        objects.append(node);
    root["objects"] = objects;
    mDocument.Reset(root, "");
    // State 0 is the document before any edit, so state i is what edit number i left behind.
    std::vector<Json::Value> states{mDocument.Root()};
    std::vector<std::vector<size_t>> selections{mDocument.Selection()};
    // Each makes exactly one undo step.
    const std::vector<std::function<void()>> edits = {
        [&] { mDocument.Select(0, false); mDocument.DeleteSelection(); },
        [&] { mDocument.Select(1, false); mDocument.DeleteSelection(); },
        [&] { mDocument.Select(0, false); mDocument.DuplicateSelection(); },
        [&] { mDocument.SelectMany({0, 1}, false); mDocument.MoveSelection({1.0f, 0.0f}, false); },
        [&] { mDocument.SetProperty(1, 0, "mAngle", 0.5); },
        [&] { mDocument.SetObjectField(2, "ID", 21); },
        [&] { mDocument.AddObject(LevelDocument::EmptyObject(), {0.0f, 0.0f}); },
        [&] { mDocument.SelectMany({0, 1, 2, 3}, false); mDocument.DeleteSelection(); },
    };
    // The object count runs 4, 3, 2, 3, 3, 3, 3, 4, 0, so the last step also has to restore a
    // whole level from an empty array.
    for (const auto& edit : edits)
    {
        edit();
        states.push_back(mDocument.Root());
        selections.push_back(mDocument.Selection());
    }
    // Undoing from state i must land on state i - 1. The loop stops at 1 because state 0 has
    // nothing before it, and the Undo after the loop confirms that.
    for (size_t i = states.size() - 1; i > 0; --i)
    {
        ASSERT_TRUE(mDocument.Undo());
        ASSERT_EQ(LevelJsonText(mDocument.Root()), LevelJsonText(states[i - 1])) << "undo to state " << i - 1;
    }
    EXPECT_FALSE(mDocument.Undo());
    EXPECT_FALSE(mDocument.IsModified());
    for (size_t i = 1; i < states.size(); ++i)
    {
        ASSERT_TRUE(mDocument.Redo());
        ASSERT_EQ(LevelJsonText(mDocument.Root()), LevelJsonText(states[i])) << "redo to state " << i;
        // Redo restores the selection as well as the objects. The way back is checked for objects
        // only.
        EXPECT_EQ(mDocument.Selection(), selections[i]) << "the selection edit " << i << " left";
    }
}

TEST_F(LevelDocumentTest, EditsOfOneFieldInARowShareAnUndoStep)
{
    // The last argument is the key that joins edits: a call with the same key as the one before
    // extends its undo step, and a different key starts a new one. These three calls therefore
    // make two steps.
    mDocument.SetProperty(1, 0, "mAngle", 1.0, "mAngle");
    mDocument.SetProperty(1, 0, "mAngle", 12.0, "mAngle");
    mDocument.SetProperty(1, 0, "mZorder", 2.0, "mZorder");
    mDocument.Undo();
    EXPECT_EQ(mDocument.Object(1)["components"][0]["data"]["mAngle"].asDouble(), 12.0);
    // Goes from 12 straight to the original 0, because the value 1 in between was never a step of
    // its own.
    mDocument.Undo();
    EXPECT_EQ(mDocument.Object(1)["components"][0]["data"]["mAngle"].asDouble(), 0.0);
    EXPECT_FALSE(mDocument.CanUndo());
}

TEST_F(LevelDocumentTest, DuplicatesAndNewObjectsGetFreshIds)
{
    mDocument.Select(0, false);
    mDocument.Select(1, true);
    mDocument.DuplicateSelection();
    ASSERT_EQ(mDocument.ObjectCount(), 6u);
    // The copies become the selection, in the order their originals were selected.
    EXPECT_EQ(mDocument.Selection(), (std::vector<size_t>{4, 5}));
    // The highest ID in the level is 42.
    EXPECT_EQ(mDocument.Object(4)["ID"].asUInt64(), 43u);
    EXPECT_EQ(mDocument.Object(4)["components"][0]["ID"].asUInt64(), 44u);
    EXPECT_EQ(mDocument.Object(4)["components"][1]["ID"].asUInt64(), 45u);
    // Numbers run on through an object and its components before the next object starts: the
    // floor's copy uses 43 to 45 and the crate's copy 46 to 48, so the next free ID is 49.
    EXPECT_EQ(mDocument.Object(5)["ID"].asUInt64(), 46u);
    // A copy is shifted by 20 right and 20 down, here from [50, 0], so it doesn't lie exactly over
    // its original.
    EXPECT_EQ(mDocument.Object(5)["components"][0]["data"]["mPosition"], ParseJsonText("[70, -20]", "p"));
    EXPECT_EQ(mDocument.Object(1)["ID"].asUInt64(), 20u) << "the original keeps its IDs";
    mDocument.AddComponent(5, "class Graphics::Renderable");
    EXPECT_EQ(mDocument.Object(5)["components"][2]["ID"].asUInt64(), 49u);
    EXPECT_TRUE(mDocument.Object(5)["components"][2]["data"].isMember("mTextureName")) << "every default property";
    // An unknown type adds nothing and uses up no ID, which is why the object added below gets 50.
    mDocument.AddComponent(5, "class NoSuchThing");
    EXPECT_EQ(mDocument.Object(5)["components"].size(), 3u);
    const size_t added = mDocument.AddObject(LevelDocument::EmptyObject(), {12.4f, -7.6f});
    EXPECT_EQ(mDocument.Object(added)["ID"].asUInt64(), 50u);
    // The position is rounded to whole numbers, to the nearest one: 12.4 gives 12 and -7.6 gives
    // -8.
    EXPECT_EQ(mDocument.Object(added)["components"][0]["data"]["mPosition"], ParseJsonText("[12, -8]", "p"));
}

TEST_F(LevelDocumentTest, CopiesReferToWhatWasCopiedWithThemAndNothingElse)
{
    mDocument.Reset(ParseJsonText(R"({"objects": [
        {"Name": "door", "ID": 1, "components": []},
        {"Name": "lever", "ID": 2, "components": [
         {"Type": "class TestPatherino", "data": {"dummyPath": 1}, "ID": 3},
         {"Type": "class Activable", "data": {"m_activableCogPaths": [1, 2, 77]}, "ID": 4}]}]})", "t"),
                    "");
    mDocument.Select(1, false);
    // The lever's copy takes ID 5 and its components 6 and 7, so the next round of copies starts
    // at 8.
    mDocument.DuplicateSelection();
    EXPECT_EQ(mDocument.Object(2)["components"][0]["data"]["dummyPath"].asUInt64(), 1u) << "the door was not copied";
    // With both copied in one go, references between them can be redirected. The door becomes 8
    // and the lever 9.
    mDocument.SelectMany({0, 1}, false);
    mDocument.DuplicateSelection();
    const Json::Value& door = mDocument.Object(3);
    const Json::Value& lever = mDocument.Object(4);
    EXPECT_EQ(door["ID"].asUInt64(), 8u);
    EXPECT_EQ(lever["components"][0]["data"]["dummyPath"].asUInt64(), 8u) << "the door's copy";
    // Entries 1 and 2 named the door and the lever itself, so they follow the copies. No copied
    // object has ID 77, so that entry stays.
    EXPECT_EQ(lever["components"][1]["data"]["m_activableCogPaths"], ParseJsonText("[8, 9, 77]", "ids"));
}

TEST_F(LevelDocumentTest, WritesInTheLevelScriptsFormWithAStableKeyOrder)
{
    Json::Value root = ParseJsonText(R"({"zeta": 1, "objects": [{"components": [{"ID": 2, "data": {"b": [], "a": {}},
        "Type": "class Test"}], "Mode": 0, "ID": 1, "Name": "caf\u00e9 \"x\"\n"}]})", "t");
    // An object's keys come out as Name, ID, Mode, components, and a component's as Type, data,
    // ID, whatever order they were read in. Keys inside data, and those of the root, are
    // alphabetical here. Each level indents by one space, empty containers stay on one line,
    // characters outside ASCII are escaped, and the text ends in a newline.
    EXPECT_EQ(LevelJsonText(root), "{\n"
                                   " \"objects\": [\n"
                                   "  {\n"
                                   "   \"Name\": \"caf\\u00e9 \\\"x\\\"\\n\",\n"
                                   "   \"ID\": 1,\n"
                                   "   \"Mode\": 0,\n"
                                   "   \"components\": [\n"
                                   "    {\n"
                                   "     \"Type\": \"class Test\",\n"
                                   "     \"data\": {\n"
                                   "      \"a\": {},\n"
                                   "      \"b\": []\n"
                                   "     },\n"
                                   "     \"ID\": 2\n"
                                   "    }\n"
                                   "   ]\n"
                                   "  }\n"
                                   " ],\n"
                                   " \"zeta\": 1\n"
                                   "}\n");
    // Reals as Python writes them, so they read back as the same doubles.
    const std::pair<double, const char*> reals[] = {
        {0.0, "0.0"},      {1.0, "1.0"},       {-2.5, "-2.5"},       {0.1, "0.1"},
        {1e-05, "1e-05"},  {0.0001, "0.0001"}, {1e16, "1e+16"},      {123456789.0, "123456789.0"},
        {0.9900000095367432, "0.9900000095367432"}, {-1.5e-07, "-1.5e-07"}, {2.5e20, "2.5e+20"}};
    // The cases sit on both sides of the switch to exponents: 0.0001 is written plainly but 1e-05
    // is not, and 1e16 already has an exponent. Whole values keep a ".0", without which they would
    // read back as integers.
    for (const auto& [value, text] : reals)
    {
        EXPECT_EQ(RealText(value), text);
        EXPECT_EQ(ParseJsonText(text, "r").asDouble(), value) << text;
    }
}

TEST_F(LevelDocumentTest, ShippedLevelsSaveUnchangedToTheSameBytes)
{
    for (const auto& entry : std::filesystem::directory_iterator("Data/Levels"))
    {
        if (entry.path().extension() != ".level")
            continue;
        const std::string text = ReadWholeFile(entry.path().string());
        // Parsing and writing must cancel out exactly, down to spacing and number form, or saving
        // an untouched level would alter lines nobody edited.
        EXPECT_EQ(LevelJsonText(ParseJsonText(text, entry.path().string())), text) << entry.path();
    }
}

TEST_F(LevelDocumentTest, AFailedSaveSaysWhyAndKeepsTheOldFile)
{
    // A rename cannot replace a directory that holds something, whoever runs the test.
    const std::string path = WriteTempFile("placeholder", "") + "kept.level";
    // The target path itself is made a directory with a file in it, so the save fails at that name
    // while the directory around it stays writable.
    std::filesystem::create_directories(path);
    std::ofstream(path + "/inside") << "old bytes";
    mDocument.Reset(ParseJsonText(kLevel, "test"), path);
    mDocument.Select(0, false);
    // A real edit is needed here, since a document fresh from Reset counts as unmodified and the
    // check after the save would prove nothing.
    mDocument.DeleteSelection();
    std::string why;
    EXPECT_FALSE(mDocument.Save(&why));
    EXPECT_NE(why.find("kept.level"), std::string::npos) << why;
    EXPECT_EQ(ReadWholeFile(path + "/inside"), "old bytes");
    EXPECT_TRUE(mDocument.IsModified()) << "nothing was saved";

    std::string none;
    // With an empty path the save fails too, and its message points the user to "Save as".
    mDocument.Reset(ParseJsonText(kLevel, "test"), "");
    EXPECT_FALSE(mDocument.Save(&none));
    EXPECT_NE(none.find("Save as"), std::string::npos);
}

TEST_F(LevelDocumentTest, SavedLevelsLoadBackTheSame)
{
    mDocument.Select(1, false);
    mDocument.DuplicateSelection();
    const std::string directory = WriteTempFile("placeholder", "");
    std::string why;
    // A successful SaveAs also makes the new path the document's own and marks the present state
    // as the saved one.
    ASSERT_TRUE(mDocument.SaveAs(directory + "saved.level", &why)) << why;
    EXPECT_EQ(mDocument.Path(), directory + "saved.level");
    EXPECT_FALSE(mDocument.IsModified());
    LevelDocument reopened;
    ASSERT_TRUE(reopened.Open(directory + "saved.level"));
    // Json::Value equality compares types as well as values, so the fresh IDs and shifted
    // positions must be held in the same number types the parser gives them.
    EXPECT_EQ(reopened.Root(), mDocument.Root());
}
}
