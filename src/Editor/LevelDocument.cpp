/*
 * Holds the level as one JSON tree and edits it by value: an edit method copies the tree, changes
 * the copy and hands it to Commit, which records the difference as an undo step and makes the copy
 * current. Undo and Redo move steps between two stacks and replay them through Apply. The
 * selection is a list of positions in the "objects" array, so whatever changes that array must
 * also settle the selection. Revision numbers travel with the steps, and comparing the current one
 * with the saved one tells whether the level has changed since saving.
 */
#include "Editor/LevelDocument.h"

#include "Editor/LevelJson.h"
#include "Engine/Levels/JsonFile.h"
#include "Engine/Objects/ComponentFactory.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace
{
const Json::Value& NullValue()
{
    // Static, because callers keep references to the result; a temporary would be gone by the time
    // they read it.
    static const Json::Value null;
    return null;
}

const Json::Value& Get(const Json::Value& value, const char* key)
{
    // jsoncpp's find accepts only objects and null, so arrays, strings and numbers are turned away
    // first. Lookups can then be chained through missing or wrongly typed levels and simply end in
    // null.
    if (!value.isObject())
        return NullValue();
    const Json::Value* found = value.find(key, key + std::char_traits<char>::length(key));
    return found ? *found : NullValue();
}

float Element(const Json::Value& array, Json::ArrayIndex i)
{
    // A missing, short or non-numeric array reads as 0 instead of throwing, so a damaged position
    // still gives a usable point.
    return array.isArray() && i < array.size() && array[i].isNumeric() ? array[i].asFloat() : 0.0f;
}

bool HasComponent(const Json::Value& node, const std::string& type)
{
    const Json::Value& components = Get(node, "components");
    if (!components.isArray() && !components.isObject())
        return false;
    for (const Json::Value& entry : components)
        if (Get(entry, "Type").isString() && Get(entry, "Type").asString() == type)
            return true;
    return false;
}

// The layer the object draws in: its first component that names one; 1 when none does.
int DrawLayer(const Json::Value& node)
{
    const Json::Value& components = Get(node, "components");
    if (components.isArray() || components.isObject())
        for (const Json::Value& entry : components)
        {
            // Cameras are passed over even when they carry an mLayer, so a camera placed ahead of
            // a sprite does not decide the sprite's layer.
            const Json::Value& layer = Get(Get(entry, "data"), "mLayer");
            if (layer.isNumeric() && Get(entry, "Type").asString() != "class Graphics::Camera")
                return layer.asInt();
        }
    return 1;
}

// Raises highest and never lowers it, so the caller starts it at 0. Only the IDs of objects and of
// their direct components count; negative or non-integer IDs are ignored.
void CollectIds(const Json::Value& root, uint64_t& highest)
{
    const Json::Value& objects = Get(root, "objects");
    if (!objects.isArray() && !objects.isObject())
        return;
    for (const Json::Value& node : objects)
    {
        if (Get(node, "ID").isUInt64())
            highest = std::max(highest, Get(node, "ID").asUInt64());
        const Json::Value& components = Get(node, "components");
        if (components.isArray() || components.isObject())
            for (const Json::Value& entry : components)
                if (Get(entry, "ID").isUInt64())
                    highest = std::max(highest, Get(entry, "ID").asUInt64());
    }
}

// Numbers the object first and then its components in order, leaving next one past the last ID
// used. With next at 8, an object with two components takes 8, 9 and 10 and leaves 11, ready for
// the following copy.
void GiveFreshIds(Json::Value& node, uint64_t& next)
{
    node["ID"] = IdValue(next++);
    Json::Value& components = node["components"];
    if (components.isArray() || components.isObject())
        for (Json::Value& entry : components)
            if (entry.isObject())
                entry["ID"] = IdValue(next++);
}
}

// Finds how a component types its properties by loading the data into a real component and writing
// it back: the JSON types in the result are the component's own, whatever the file used. An
// unknown type gives null.
Json::Value PropertyForms(const std::string& type, const Json::Value& data)
{
    std::unique_ptr<Component> component = ComponentFactory::Instance().CreateComponent(type);
    if (!component)
        return Json::Value();
    Json::Value probe = data.isObject() ? data : Json::Value(Json::objectValue);
    // An empty array would come back empty and hide its element type, so the probe gets one 0 in
    // it. The probe is a copy; the level's data is not touched.
    for (const std::string& key : probe.getMemberNames())
        if (probe[key].isArray() && probe[key].empty())
            probe[key].append(0);
    component->FromJson(probe);
    Json::Value forms;
    component->ToJson(forms);
    return forms;
}

namespace
{
// Points the copy's references to copied objects at their copies, by the properties' forms.
void RemapReferences(Json::Value& node, const std::map<uint64_t, uint64_t>& copies)
{
    Json::Value& components = node["components"];
    if (!components.isArray())
        return;
    for (Json::Value& entry : components)
    {
        if (!entry.isObject() || !entry["Type"].isString() || !entry["data"].isObject())
            continue;
        Json::Value& data = entry["data"];
        const Json::Value forms = PropertyForms(entry["Type"].asString(), data);
        // IDs that were not copied stay as they are, so a reference to an object outside the
        // selection still points at that object.
        auto remap = [&copies](Json::Value& value) {
            if (!value.isUInt64())
                return;
            const auto found = copies.find(value.asUInt64());
            if (found != copies.end())
                value = IdValue(found->second);
        };
        for (const std::string& key : forms.getMemberNames())
        {
            const Json::Value& form = forms[key];
            // The form decides, not the file's value: IdValue stores ordinary IDs as signed, so in
            // the data a reference looks like any other integer. The isMember test keeps
            // properties the file leaves out from being added.
            if (form.type() == Json::uintValue && data.isMember(key))
                remap(data[key]);
            else if (form.isArray() && !form.empty() && form[0].type() == Json::uintValue && data[key].isArray())
                for (Json::Value& element : data[key])
                    remap(element);
        }
    }
}
}

// jsoncpp's == treats signed and unsigned values as different even when the number is the same.
// Using signed whenever it fits gives each ID a single form, and only IDs from 2^63 up are stored
// unsigned.
Json::Value IdValue(uint64_t id)
{
    return id <= static_cast<uint64_t>(INT64_MAX) ? Json::Value(static_cast<Json::Int64>(id))
                                                 : Json::Value(static_cast<Json::UInt64>(id));
}

// Keeps integers integers where possible, so an edit does not turn 5 into 5.0 in the file. An old
// 5 with value 15.0 gives 15, with 15.5 gives 15.5; an old 5.0 stays a real.
Json::Value NumberLike(const Json::Value& old, double value)
{
    // Below 9.0e15 a double holds each whole number exactly and the cast to Int64 cannot overflow.
    const bool whole = std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 9.0e15;
    if (whole && (old.type() == Json::intValue || old.type() == Json::uintValue))
        return Json::Value(static_cast<Json::Int64>(value));
    return Json::Value(value);
}

// Replaces the document even on failure: the level becomes an empty object under the given path,
// and the earlier level, selection and history are gone. why may be null.
bool LevelDocument::Open(const std::string& path, std::string* why)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        if (why)
            *why = path + ": cannot be read";
        Reset(Json::Value(Json::objectValue), path);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Json::Value root = ParseJsonText(text.str(), path);
    const bool ok = root.isObject();
    if (!ok && why)
        *why = path + ": not a level (its root is not a JSON object)";
    Reset(ok ? std::move(root) : Json::Value(Json::objectValue), path);
    return ok;
}

// Starts a new history. The root is forced to be an object because the edit methods index it by
// name.
void LevelDocument::Reset(Json::Value root, std::string path)
{
    mRoot = std::move(root);
    if (!mRoot.isObject())
        mRoot = Json::Value(Json::objectValue);
    mPath = std::move(path);
    mSelection.clear();
    mUndo.clear();
    mRedo.clear();
    mLastMergeKey.clear();
    // The counter runs on across resets, so a revision from the previous level cannot match one of
    // this level. Setting the saved revision to the same number makes the new document start as
    // unmodified.
    mRevision = mNextRevision++;
    mSavedRevision = mRevision;
}

size_t LevelDocument::ObjectCount() const
{
    const Json::Value& objects = Get(mRoot, "objects");
    return objects.isArray() ? objects.size() : 0;
}

// Returns a null value for an index out of range. The reference points into the tree, so it must
// not be kept across an edit.
const Json::Value& LevelDocument::Object(size_t index) const
{
    const Json::Value& objects = Get(mRoot, "objects");
    if (!objects.isArray() || index >= objects.size())
        return NullValue();
    return objects[static_cast<Json::ArrayIndex>(index)];
}

// Gives text such as "Door (ID 12)"; a missing name is left empty and an unusable ID shows as 0.
std::string LevelDocument::Label(size_t index) const
{
    const Json::Value& node = Object(index);
    const Json::Value& name = Get(node, "Name");
    const Json::Value& id = Get(node, "ID");
    return (name.isString() ? name.asString() : std::string()) + " (ID " +
           (id.isUInt64() ? std::to_string(id.asUInt64()) : std::string("0")) + ")";
}

namespace
{
// The data of the node's first Transform2D that is not a child, without copying anything.
const Json::Value* FindMainTransform(const Json::Value& node)
{
    const Json::Value& components = Get(node, "components");
    if (!components.isArray())
        return nullptr;
    for (const Json::Value& entry : components)
    {
        const Json::Value& type = Get(entry, "Type");
        const Json::Value& child = Get(Get(entry, "data"), "mIsChild");
        // Only a boolean true marks a child, so a transform without mIsChild qualifies. The
        // pointer is to the whole component entry, and callers take "data" from it themselves.
        if (type.isString() && type.asString() == "class Transform2D" && !(child.isBool() && child.asBool()))
            return &entry;
    }
    return nullptr;
}
}

// The writable counterpart of FindMainTransform, returning the data itself. The pointer leads into
// node and is good only until node's components change, so callers pass a node from their working
// copy.
Json::Value* LevelDocument::MainTransformData(Json::Value& node) const
{
    if (!node.isObject() || !node["components"].isArray())
        return nullptr;
    for (Json::Value& entry : node["components"])
        if (entry.isObject() && Get(entry, "Type").isString() && entry["Type"].asString() == "class Transform2D" &&
            !(Get(Get(entry, "data"), "mIsChild").isBool() && entry["data"]["mIsChild"].asBool()))
        {
            // A transform without usable data gets an empty object, so the caller can write a
            // position straight away.
            if (!entry["data"].isObject())
                entry["data"] = Json::Value(Json::objectValue);
            return &entry["data"];
        }
    return nullptr;
}

// Only position and scale are read, so the box is axis-aligned and centred on the position.
// Position (10, 20) with scale (-100, 50) gives (-40, -5) to (60, 45). No main transform means no
// box.
std::optional<EditorBox> LevelDocument::BoxOf(size_t index) const
{
    const Json::Value* entry = FindMainTransform(Object(index));
    if (!entry)
        return std::nullopt;
    const Json::Value& data = Get(*entry, "data");
    const Json::Value& position = Get(data, "mPosition");
    const Json::Value& scale = Get(data, "mScale");
    const Vec2 p{Element(position, 0), Element(position, 1)};
    // A negative scale would swap the corners and make the box contain nothing, hence the absolute
    // values.
    const Vec2 half{std::fabs(Element(scale, 0)) / 2.0f, std::fabs(Element(scale, 1)) / 2.0f};
    return EditorBox{{p.x - half.x, p.y - half.y}, {p.x + half.x, p.y + half.y}};
}

// Says nothing about whether the object has a box; PickAt and ObjectsInRect check that separately.
bool LevelDocument::IsPickable(size_t index) const
{
    const Json::Value& node = Object(index);
    if (Get(node, "Mode").isNumeric() && Get(node, "Mode").asInt() == 2)
        return false;
    if (HasComponent(node, "class Graphics::Camera"))
        return false;
    const int layer = DrawLayer(node);
    return layer == 0 || layer == 1;
}

bool LevelDocument::IsDrawn(size_t index) const
{
    const Json::Value& components = Get(Object(index), "components");
    if (!components.isArray() && !components.isObject())
        return false;
    for (const Json::Value& entry : components)
    {
        const std::string type = Get(entry, "Type").isString() ? Get(entry, "Type").asString() : std::string();
        // A component counts as visible unless mIsVisible is an explicit false; a missing flag
        // means visible.
        const Json::Value& visible = Get(Get(entry, "data"), "mIsVisible");
        if ((type == "class Graphics::Renderable" || type == "class Graphics::AnimComp" ||
             type == "class Graphics::FontRenderer") &&
            !(visible.isBool() && !visible.asBool()))
            return true;
    }
    return false;
}

// Compares the objects under the point in three stages: drawn before not drawn, then the lower
// layer, then the higher z-order. A drawn object in layer 1 at z 0 therefore wins over an undrawn
// one in layer 0 at z 50.
std::optional<size_t> LevelDocument::PickAt(const Vec2& world) const
{
    std::optional<size_t> best;
    bool bestDrawn = false;
    int bestLayer = 0;
    double bestZ = 0.0;
    for (size_t i = 0; i < ObjectCount(); ++i)
    {
        if (!IsPickable(i))
            continue;
        const std::optional<EditorBox> box = BoxOf(i);
        if (!box || !box->Contains(world))
            continue;
        const Json::Value* entry = FindMainTransform(Object(i));
        const Json::Value& zorder = entry ? Get(Get(*entry, "data"), "mZorder") : NullValue();
        const double z = zorder.isNumeric() ? zorder.asDouble() : 0.0;
        const int layer = DrawLayer(Object(i));
        const bool drawn = IsDrawn(i);
        // Later objects draw over earlier ones of the same layer and z-order.
        const bool above = drawn != bestDrawn ? drawn
                           : layer != bestLayer ? layer < bestLayer
                                                : z >= bestZ;
        // The first hit is taken whatever above says, since the best values mean nothing until
        // then.
        if (!best || above)
        {
            best = i;
            bestDrawn = drawn;
            bestLayer = layer;
            bestZ = z;
        }
    }
    return best;
}

// The corners may come in either order, as a drag can run in any direction. An object must lie
// wholly inside: a box from 0 to 100 is not caught by a rectangle from 0 to 90.
std::vector<size_t> LevelDocument::ObjectsInRect(const Vec2& a, const Vec2& b) const
{
    const EditorBox area{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    std::vector<size_t> found;
    for (size_t i = 0; i < ObjectCount(); ++i)
    {
        const std::optional<EditorBox> box = BoxOf(i);
        if (IsPickable(i) && box && area.Contains(box->mMin) && area.Contains(box->mMax))
            found.push_back(i);
    }
    return found;
}

bool LevelDocument::IsSelected(size_t index) const
{
    return std::find(mSelection.begin(), mSelection.end(), index) != mSelection.end();
}

// Additive selection toggles: an object already selected is removed. Without an index, a plain
// call clears the selection and an additive one leaves it alone.
void LevelDocument::Select(std::optional<size_t> index, bool additive)
{
    if (!additive)
        mSelection.clear();
    if (!index || *index >= ObjectCount())
        return;
    const auto found = std::find(mSelection.begin(), mSelection.end(), *index);
    if (found != mSelection.end())
        mSelection.erase(found);
    else
        mSelection.push_back(*index);
}

void LevelDocument::SelectMany(const std::vector<size_t>& indices, bool additive)
{
    if (!additive)
        mSelection.clear();
    // Unlike Select, this never removes an object. Testing against the growing selection also
    // drops duplicates within indices.
    for (size_t index : indices)
        if (index < ObjectCount() && !IsSelected(index))
            mSelection.push_back(index);
}

void LevelDocument::KeepSelectionInRange()
{
    const size_t count = ObjectCount();
    mSelection.erase(std::remove_if(mSelection.begin(), mSelection.end(), [count](size_t i) { return i >= count; }),
                     mSelection.end());
}

// Keeps only the run of objects that changed, between the equal ones at the start and the end.
// Changing the third of five objects gives mFirst 2 with one object in each list. If anything
// outside "objects" differs, both whole roots are kept instead.
LevelDocument::Step LevelDocument::Difference(const Json::Value& before, const Json::Value& after)
{
    Step step;
    const Json::Value& oldObjects = Get(before, "objects");
    const Json::Value& newObjects = Get(after, "objects");
    // Equal member counts, together with the loop finding each old member in the new root, also
    // rule out added members.
    bool sameRest = oldObjects.isArray() && newObjects.isArray() && before.size() == after.size();
    if (sameRest)
        for (const std::string& key : before.getMemberNames())
            if (key != "objects" && (!after.isMember(key) || before[key] != after[key]))
                sameRest = false;
    if (!sameRest)
    {
        step.mWholeRoot = true;
        step.mBefore = before;
        step.mAfter = after;
        return step;
    }
    const Json::ArrayIndex n = oldObjects.size();
    const Json::ArrayIndex m = newObjects.size();
    Json::ArrayIndex first = 0;
    while (first < n && first < m && oldObjects[first] == newObjects[first])
        ++first;
    Json::ArrayIndex last = 0;
    // The end run stops where the start run ended, so no object is counted twice. Going from two
    // identical objects to one gives first 1 and last 0: the second is recorded as removed.
    while (last < n - first && last < m - first && oldObjects[n - 1 - last] == newObjects[m - 1 - last])
        ++last;
    step.mFirst = first;
    step.mBefore = Json::Value(Json::arrayValue);
    step.mAfter = Json::Value(Json::arrayValue);
    for (Json::ArrayIndex i = first; i < n - last; ++i)
        step.mBefore.append(oldObjects[i]);
    for (Json::ArrayIndex i = first; i < m - last; ++i)
        step.mAfter.append(newObjects[i]);
    return step;
}

// Expects the tree to be in the state on the step's other side: going forward from before the
// edit, going back from after it. Steps must therefore be applied strictly in stack order.
void LevelDocument::Apply(const Step& step, bool forward)
{
    const Json::Value& to = forward ? step.mAfter : step.mBefore;
    if (step.mWholeRoot)
        mRoot = to;
    else
    {
        // How many objects the step's run occupies now. Undoing the deletion of one object at
        // index 2 has replaced 0: two objects are kept, the deleted one is inserted, and the rest
        // follow from index 2.
        const Json::ArrayIndex replaced = (forward ? step.mBefore : step.mAfter).size();
        Json::Value& objects = mRoot["objects"];
        Json::Value rebuilt(Json::arrayValue);
        // The old array is about to be replaced, so untouched objects are moved rather than
        // deep-copied.
        for (Json::ArrayIndex i = 0; i < step.mFirst; ++i)
            rebuilt.append(std::move(objects[i]));
        for (const Json::Value& node : to)
            rebuilt.append(node);
        for (Json::ArrayIndex i = step.mFirst + replaced; i < objects.size(); ++i)
            rebuilt.append(std::move(objects[i]));
        objects = std::move(rebuilt);
    }
    mSelection = forward ? step.mSelectionAfter : step.mSelectionBefore;
    mRevision = forward ? step.mRevisionAfter : step.mRevisionBefore;
    // Ends the merge run, so the next edit after an undo or redo gets its own step even under the
    // same key.
    mLastMergeKey.clear();
    KeepSelectionInRange();
}

// The single path by which edits enter the tree and the history. Consecutive edits with the same
// non-empty key become one step; a null selection leaves the selected objects as they are.
void LevelDocument::Commit(Json::Value next, const std::string& mergeKey, const std::vector<size_t>* selection)
{
    // An edit that changes nothing adds no step and keeps the redo stack.
    if (next == mRoot)
        return;
    // Must be decided before Apply below, which clears mLastMergeKey.
    const bool merge = !mergeKey.empty() && mergeKey == mLastMergeKey && !mUndo.empty();
    Step step;
    if (merge)
    {
        // One step from the state before the first of the run to the new one.
        Step previous = std::move(mUndo.back());
        mUndo.pop_back();
        // Rolls the tree back to the start of the run so the new difference spans all of it.
        // Values typed as 1, 2, 3 over an original 0 leave one step from 0 to 3.
        Apply(previous, false);
        step = Difference(mRoot, next);
        step.mSelectionBefore = previous.mSelectionBefore;
        step.mRevisionBefore = previous.mRevisionBefore;
    }
    else
    {
        step = Difference(mRoot, next);
        step.mSelectionBefore = mSelection;
        step.mRevisionBefore = mRevision;
    }
    mRoot = std::move(next);
    // A merged edit gets a new number too, so a save made in the middle of a run no longer matches
    // and the level counts as modified.
    mRevision = mNextRevision++;
    if (selection)
        mSelection = *selection;
    step.mSelectionAfter = mSelection;
    step.mRevisionAfter = mRevision;
    mUndo.push_back(std::move(step));
    // Redo steps describe changes to the state just left; applied to the new one they would
    // replace the wrong objects.
    mRedo.clear();
    mLastMergeKey = mergeKey;
}

bool LevelDocument::Undo()
{
    if (mUndo.empty())
        return false;
    Step step = std::move(mUndo.back());
    mUndo.pop_back();
    // Back to the revision before the edit: undoing to the saved state is unmodified again.
    Apply(step, false);
    mRedo.push_back(std::move(step));
    return true;
}

bool LevelDocument::Redo()
{
    if (mRedo.empty())
        return false;
    Step step = std::move(mRedo.back());
    mRedo.pop_back();
    Apply(step, true);
    mUndo.push_back(std::move(step));
    return true;
}

// Moves all selected objects in one step. Indexing relies on the selection being in range, because
// jsoncpp's [] would otherwise grow the array.
void LevelDocument::MoveSelection(const Vec2& delta, bool snap)
{
    if (mSelection.empty())
        return;
    Json::Value next = mRoot;
    for (size_t index : mSelection)
    {
        Json::Value* data = MainTransformData(next["objects"][static_cast<Json::ArrayIndex>(index)]);
        if (!data)
            continue;
        Json::Value& position = (*data)["mPosition"];
        if (!position.isArray())
            position = Json::Value(Json::arrayValue);
        for (Json::ArrayIndex axis = 0; axis < 2; ++axis)
        {
            const Json::Value old = axis < position.size() ? position[axis] : Json::Value(0);
            double value = (old.isNumeric() ? old.asDouble() : 0.0) + (axis == 0 ? delta.x : delta.y);
            // Snaps the resulting position, not the distance: x 14 moved by 3 becomes 17 and lands
            // on 20. Objects off the grid can therefore shift slightly relative to each other.
            if (snap)
                value = std::round(value / 10.0) * 10.0;
            else
                // A float position: keep what the game will read.
                value = static_cast<double>(static_cast<float>(value));
            // Writing past the end extends a short array, so a missing position ends up with both
            // axes.
            position[axis] = NumberLike(old, value);
        }
    }
    Commit(std::move(next));
}

void LevelDocument::DeleteSelection()
{
    if (mSelection.empty() || !mRoot["objects"].isArray())
        return;
    // A sorted copy for the binary search; the selection itself stays in click order.
    std::vector<size_t> doomed = mSelection;
    std::sort(doomed.begin(), doomed.end());
    Json::Value next = mRoot;
    Json::Value kept(Json::arrayValue);
    const Json::Value& objects = next["objects"];
    for (Json::ArrayIndex i = 0; i < objects.size(); ++i)
        if (!std::binary_search(doomed.begin(), doomed.end(), static_cast<size_t>(i)))
            kept.append(objects[i]);
    next["objects"] = std::move(kept);
    // The remaining objects move down, so the old indices would select others; the step ends with
    // nothing selected.
    const std::vector<size_t> none;
    Commit(std::move(next), "", &none);
}

void LevelDocument::DuplicateSelection()
{
    if (mSelection.empty() || !mRoot["objects"].isArray())
        return;
    Json::Value next = mRoot;
    uint64_t id = NextFreeId();
    std::vector<size_t> copies;
    // Old object ID to new one, filled while copying and used once all copies exist.
    std::map<uint64_t, uint64_t> copiedIds;
    for (size_t index : mSelection)
    {
        Json::Value copy = next["objects"][static_cast<Json::ArrayIndex>(index)];
        // Read before GiveFreshIds overwrites it.
        const Json::Value oldId = copy["ID"];
        GiveFreshIds(copy, id);
        if (oldId.isUInt64())
            copiedIds[oldId.asUInt64()] = copy["ID"].asUInt64();
        if (Json::Value* data = MainTransformData(copy))
        {
            Json::Value& position = (*data)["mPosition"];
            if (position.isArray() && position.size() >= 2)
            {
                // The offset keeps the copy from lying exactly over its original.
                position[0] = NumberLike(position[0], position[0].asDouble() + 20.0);
                position[1] = NumberLike(position[1], position[1].asDouble() - 20.0);
            }
        }
        copies.push_back(next["objects"].size());
        next["objects"].append(std::move(copy));
    }
    // A second pass, because a copy may refer to an object copied after it. If A refers to B and
    // both are selected, A's copy ends up referring to B's copy.
    for (size_t index : copies)
        RemapReferences(next["objects"][static_cast<Json::ArrayIndex>(index)], copiedIds);
    Commit(std::move(next), "", &copies);
}

void LevelDocument::SetObjectField(size_t index, const std::string& key, const Json::Value& value)
{
    if (index >= ObjectCount())
        return;
    Json::Value next = mRoot;
    next["objects"][static_cast<Json::ArrayIndex>(index)][key] = value;
    // Typing into one field becomes a single undo step. The "object/" prefix keeps these keys
    // apart from SetProperty's, which begin with a number.
    Commit(std::move(next), "object/" + std::to_string(index) + "/" + key);
}

void LevelDocument::SetProperty(size_t index, size_t component, const std::string& key, const Json::Value& value,
                                const std::string& mergeKey)
{
    // Checked through the read-only lookup first, since the writable [] used below would create
    // whatever is missing.
    const Json::Value& components = Get(Object(index), "components");
    if (!components.isArray() || component >= components.size())
        return;
    Json::Value next = mRoot;
    Json::Value& entry = next["objects"][static_cast<Json::ArrayIndex>(index)]["components"]
                            [static_cast<Json::ArrayIndex>(component)];
    entry["data"][key] = value;
    // The caller's key is made specific to the object and component, as in "3/1/mScale", so the
    // same property on another component does not merge. An empty key stays empty and gives a step
    // of its own.
    Commit(std::move(next), mergeKey.empty() ? std::string() : std::to_string(index) + "/" +
                                                                   std::to_string(component) + "/" + mergeKey);
}

// The new entry is filled with what a freshly made component writes out, so its defaults are in
// the file's data. A type the factory cannot make changes nothing.
void LevelDocument::AddComponent(size_t index, const std::string& type)
{
    if (index >= ObjectCount())
        return;
    std::unique_ptr<Component> made = ComponentFactory::Instance().CreateComponent(type);
    if (!made)
        return;
    Json::Value entry(Json::objectValue);
    entry["Type"] = type;
    entry["data"] = Json::Value(Json::objectValue);
    made->ToJson(entry["data"]);
    entry["ID"] = IdValue(NextFreeId());
    Json::Value next = mRoot;
    Json::Value& components = next["objects"][static_cast<Json::ArrayIndex>(index)]["components"];
    if (!components.isArray())
        components = Json::Value(Json::arrayValue);
    components.append(std::move(entry));
    Commit(std::move(next));
}

// Later components move down by one, so component indices held by the caller are out of date
// afterwards.
void LevelDocument::RemoveComponent(size_t index, size_t component)
{
    const Json::Value& components = Get(Object(index), "components");
    if (!components.isArray() || component >= components.size())
        return;
    Json::Value next = mRoot;
    Json::Value& list = next["objects"][static_cast<Json::ArrayIndex>(index)]["components"];
    Json::Value removed;
    list.removeIndex(static_cast<Json::ArrayIndex>(component), &removed);
    Commit(std::move(next));
}

// The zero IDs are placeholders which AddObject replaces. The 100 by 100 scale gives the object a
// box large enough to click.
Json::Value LevelDocument::EmptyObject()
{
    Json::Value node(Json::objectValue);
    node["Name"] = "GameObject";
    node["ID"] = 0;
    node["Mode"] = 0;
    node["components"] = Json::Value(Json::arrayValue);
    Json::Value transform(Json::objectValue);
    transform["Type"] = "class Transform2D";
    if (std::unique_ptr<Component> made = ComponentFactory::Instance().CreateComponent("class Transform2D"))
        made->ToJson(transform["data"]);
    Json::Value scale(Json::arrayValue);
    scale.append(100);
    scale.append(100);
    transform["data"]["mScale"] = scale;
    transform["ID"] = 0;
    node["components"].append(transform);
    return node;
}

// Anything but an object is replaced by EmptyObject. The IDs in node are overwritten, so the same
// template can be added repeatedly. Returns the new object's index, which is also the new
// selection.
size_t LevelDocument::AddObject(Json::Value node, const Vec2& at)
{
    if (!node.isObject())
        node = EmptyObject();
    uint64_t id = NextFreeId();
    GiveFreshIds(node, id);
    if (Json::Value* data = MainTransformData(node))
    {
        Json::Value position(Json::arrayValue);
        // The integer 0 as the old value makes NumberLike store integers: (12.6, -3.2) becomes
        // [13, -3].
        position.append(NumberLike(Json::Value(0), std::round(at.x)));
        position.append(NumberLike(Json::Value(0), std::round(at.y)));
        (*data)["mPosition"] = position;
    }
    Json::Value next = mRoot;
    if (!next["objects"].isArray())
        next["objects"] = Json::Value(Json::arrayValue);
    const size_t index = next["objects"].size();
    next["objects"].append(std::move(node));
    const std::vector<size_t> added{index};
    Commit(std::move(next), "", &added);
    return index;
}

// IDs 3 and 9 give 10, and an empty level gives 1. Gaps are not filled, but the highest ID becomes
// free again once its owner is deleted.
uint64_t LevelDocument::NextFreeId() const
{
    uint64_t highest = 0;
    CollectIds(mRoot, highest);
    return highest + 1;
}

bool LevelDocument::Save(std::string* why)
{
    if (mPath.empty())
    {
        if (why)
            *why = "the level has no file yet: use Save as";
        return false;
    }
    if (!SaveLevelJson(mPath, mRoot, why))
        return false;
    // Reached only after a successful write, so a failed save leaves the level marked as changed.
    mSavedRevision = mRevision;
    return true;
}

bool LevelDocument::SaveAs(const std::string& path, std::string* why)
{
    if (!SaveLevelJson(path, mRoot, why))
        return false;
    // The path changes only once the file is written; after a failure, Save still goes to the old
    // file.
    mPath = path;
    mSavedRevision = mRevision;
    return true;
}
