// LevelDocument: the level editor's model, without any window or GL. It holds
// the level file's data (the JSON root, as the loader reads it), the
// selection, and an undo stack: every edit makes a new root, and the step
// keeps the run of objects that differs between the two (only the whole root
// when something beside "objects" changed), so Undo and Redo restore any
// edit exactly, back to the level as it was opened, without a copy of the
// level per step. Edits to one field in a row (typing into a number, say)
// share one undo step when they pass the same merge key.
//
// Objects are addressed by their index in "objects" (creation and file
// order). An object's box is its main transform's (the first Transform2D
// that is not a child): mPosition ± mScale / 2, in world units. Picking
// takes the topmost box by drawing order: the front layer first (layer 0,
// then 1), then the larger z-order, then the later object; only world
// objects of the front two layers take part (not screen-space ones, not the
// cameras, not the backdrops of layers 2 to 4, which move with parallax).
// Objects that draw nothing (trigger zones, hidden ones) come after every
// drawn one, so a zone round the player never hides the player.
//
// Usage: LevelDocument doc; doc.Open("Data/Levels/Tutorial.level");
//        doc.Select(doc.PickAt({100, 200}), false); doc.MoveSelection({10, 0}, false);
//        doc.Undo(); std::string why; doc.Save(&why);
#pragma once

#include "Engine/Core/Vector.h"

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct EditorBox
{
    Vec2 mMin{0.0f, 0.0f};
    Vec2 mMax{0.0f, 0.0f};
    bool Contains(const Vec2& p) const { return p.x >= mMin.x && p.x <= mMax.x && p.y >= mMin.y && p.y <= mMax.y; }
};

class LevelDocument
{
public:
    // Reads the file; false (with an empty level) when it does not parse as an object.
    bool Open(const std::string& path, std::string* why = nullptr);
    // Starts over on this root: no selection, no undo steps, not modified.
    void Reset(Json::Value root, std::string path);

    const Json::Value& Root() const { return mRoot; }
    const std::string& Path() const { return mPath; }
    size_t ObjectCount() const;
    const Json::Value& Object(size_t index) const;
    // The object's name and ID for display, "name (ID n)".
    std::string Label(size_t index) const;

    std::optional<EditorBox> BoxOf(size_t index) const;
    bool IsPickable(size_t index) const;
    // Has a sprite, animation or text that is not switched invisible.
    bool IsDrawn(size_t index) const;
    std::optional<size_t> PickAt(const Vec2& world) const;
    // Pickable objects whose box lies inside the rectangle spanned by the two corners.
    std::vector<size_t> ObjectsInRect(const Vec2& a, const Vec2& b) const;

    const std::vector<size_t>& Selection() const { return mSelection; }
    bool IsSelected(size_t index) const;
    // Replaces the selection, or adds to it (additive toggles an object already in it); nothing clears it.
    void Select(std::optional<size_t> index, bool additive);
    void SelectMany(const std::vector<size_t>& indices, bool additive);
    void ClearSelection() { mSelection.clear(); }

    // The edits; each is one undo step (none when it changes nothing).
    // Moves every selected object's main transform; snap rounds each new position to the 10-unit grid.
    void MoveSelection(const Vec2& delta, bool snap);
    void DeleteSelection();
    // Copies of the selection at the end of the list, with fresh object and component
    // IDs, offset by (20, -20); they become the selection. A copy that refers to an
    // object copied with it refers to that object's copy (a lever and its door).
    void DuplicateSelection();
    // "Name", "ID" or "Mode" of an object.
    void SetObjectField(size_t index, const std::string& key, const Json::Value& value);
    void SetProperty(size_t index, size_t component, const std::string& key, const Json::Value& value,
                     const std::string& mergeKey = "");
    // A component of this factory type with its default properties and a fresh ID, at the end.
    void AddComponent(size_t index, const std::string& type);
    void RemoveComponent(size_t index, size_t component);
    // Appends an object node (fresh IDs for it and its components), its main transform at
    // the point; it becomes the selection. Returns its index.
    size_t AddObject(Json::Value node, const Vec2& at);
    // An empty object: a transform of 100 x 100 and nothing else.
    static Json::Value EmptyObject();

    bool CanUndo() const { return !mUndo.empty(); }
    bool CanRedo() const { return !mRedo.empty(); }
    bool Undo();
    bool Redo();
    // Changes with every edit, undo and redo: the live level is rebuilt when it moves.
    uint64_t Revision() const { return mRevision; }
    bool IsModified() const { return mRevision != mSavedRevision; }

    bool Save(std::string* why);
    // Saves to another file, which becomes the document's file.
    bool SaveAs(const std::string& path, std::string* why);

    // One more than every object and component ID in the level.
    uint64_t NextFreeId() const;

private:
    // selection, when given, is the selection after the edit.
    void Commit(Json::Value next, const std::string& mergeKey = "", const std::vector<size_t>* selection = nullptr);
    Json::Value* MainTransformData(Json::Value& node) const;
    void KeepSelectionInRange();

    // The objects [mFirst, mFirst + size) of one side replace those of the other.
    struct Step
    {
        bool mWholeRoot = false;
        Json::Value mBefore;  // the old run of objects, or the old root
        Json::Value mAfter;   // the new run, or the new root
        Json::ArrayIndex mFirst = 0;
        std::vector<size_t> mSelectionBefore;
        std::vector<size_t> mSelectionAfter;
        uint64_t mRevisionBefore = 0;
        uint64_t mRevisionAfter = 0;
    };
    static Step Difference(const Json::Value& before, const Json::Value& after);
    // Applies the step forward (to after) or backward (to before).
    void Apply(const Step& step, bool forward);
    Json::Value mRoot{Json::objectValue};
    std::string mPath;
    std::vector<size_t> mSelection;
    std::vector<Step> mUndo;
    std::vector<Step> mRedo;
    std::string mLastMergeKey;
    uint64_t mRevision = 0;
    uint64_t mNextRevision = 1;
    uint64_t mSavedRevision = 0;
};

// The JSON form of each property of a component of this type holding this data:
// what the component writes after reading it (a real, an integer, an unsigned ID,
// [x, y], ...), with an empty list read as one element so that its form shows.
// Null for a type nobody registered.
Json::Value PropertyForms(const std::string& type, const Json::Value& data);

// Sets a JSON number the way the file keeps it: an integer when the old value
// was one and the new value is whole, a real otherwise.
Json::Value NumberLike(const Json::Value& old, double value);
// An ID as the reader reads it back: a signed integer while it fits, so an edited level equals its reload.
Json::Value IdValue(uint64_t id);
