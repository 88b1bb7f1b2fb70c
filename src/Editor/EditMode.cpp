/*
 * Runs a level editor inside the running game by keeping a LevelDocument, the editable JSON of the
 * level, beside the live objects built from it. LevelEditorFrame turns keys and mouse gestures
 * into document edits, rebuilds the live level when the document's revision has moved on, then
 * puts the editor's view on the play cameras. DrawLevelEditor runs later, inside an ImGui frame,
 * and draws outlines and the panel; edits made there wait for the next LevelEditorFrame. Both
 * halves share one EditorState, whose load count and revision tell a level loaded by the game from
 * one rebuilt by the editor.
 */
#include "Editor/EditMode.h"

#include "Editor/LevelJson.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Input.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/LevelCameras.h"
#include "Engine/Levels/LevelLoader.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/ComponentFactory.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/VirtualKeys.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <optional>

namespace
{
// Input stores the Delete key at index 127 of its key table, the same place SetUpDebugEditor
// points ImGui to.
constexpr int kDelete = 127;
// Layers 0 and 1 share the play view; the backdrops keep theirs.
constexpr int kViewLayers[] = {0, 1};

// What the editor overrides on a camera, kept so that Leave can put the game's view back.
struct SavedCamera
{
    Vec2 mPosition;
    Vec2 mViewSize;
};

// Everything the editor remembers between frames. World points have y upwards, cursor points are
// client pixels with y downwards, and the two must not be mixed without CursorWorld or
// WorldToScreen.
struct EditorState
{
    bool mOn = false;
    LevelDocument mDocument;
    uint64_t mDocumentLoad = 0;  // the level load the document was read from
    uint64_t mLiveRevision = 0;  // the document revision the live level was built from
    // Indexed like kViewLayers, not by layer number; the two arrays must keep the same length and
    // order.
    SavedCamera mGame[2];
    // The editor's own view, centre and extent in world units. Pan and zoom change these values,
    // and ApplyEditorView copies them to the cameras each frame, so a change made directly to a
    // camera does not last.
    Vec2 mViewPosition{0.0f, 0.0f};
    Vec2 mViewSize{2560.0f, 1440.0f};
    // Mouse gestures.
    enum class Gesture
    {
        None,
        Move,
        Rectangle,
        Pan,
    } mGesture = Gesture::None;
    Vec2 mStartWorld{0.0f, 0.0f};
    Vec2 mWorld{0.0f, 0.0f};
    Vec2 mLastCursor{0.0f, 0.0f};
    // Where the left button went down, in pixels; HandleMouse compares it with the release point
    // to tell a click from a drag, whatever the zoom.
    Vec2 mPressCursor{0.0f, 0.0f};
    // What was under the cursor at the press, since mHovered has moved on by the time the button
    // is released.
    std::optional<size_t> mPressed;
    bool mSnap = false;
    std::optional<size_t> mHovered;
    std::string mStatus;
    std::vector<LevelProblem> mProblems;
    // The document revision mProblems was computed from; RefreshProblems repeats the check when it
    // differs.
    uint64_t mProblemsRevision = 0;
    bool mSaveAsOpen = false;
    char mSaveAsPath[512] = {};
    // Being filled by the current draw, while mLastWidgetRects holds the complete set of the draw
    // before. Lookups read the latter, so they never see a half-filled map.
    std::map<std::string, std::array<float, 4>> mWidgetRects;
    std::map<std::string, std::array<float, 4>> mLastWidgetRects;
};

EditorState& State()
{
    // Allocated once and not deleted, so no destructor runs at exit and references handed out by
    // EditorDocument and EditorStatus stay valid until the process ends.
    static EditorState* state = new EditorState();
    return *state;
}

// Without a GL context there is no ImGui context, and GetIO may not be called then; the editor's
// input handling still works and takes the mouse as free.
bool ImGuiHasMouse() { return ImGui::GetCurrentContext() && ImGui::GetIO().WantCaptureMouse; }
bool ImGuiHasKeyboard() { return ImGui::GetCurrentContext() && ImGui::GetIO().WantCaptureKeyboard; }

// Layer 1 stands for the whole play view: Enter takes the starting view from it, and
// ApplyEditorView gives the same position and extent to layer 0.
Graphics::Camera* MainCamera() { return GetLayerCamera(1); }

Vec2 CursorWorld()
{
    Graphics::Camera* camera = MainCamera();
    if (!camera)
        return {0.0f, 0.0f};
    const Application& app = Application::Instance();
    return ScreenToWorld(Input::Instance().mCursor, app.mClientWidth, app.mClientHeight,
                         {camera->mScreenSize, camera->mScreenOffset, camera->mPosition, camera->mViewSize});
}

// The inverse of CursorWorld, for drawing with ImGui. The camera's screen offset counts from the
// bottom of the client area while ImGui counts from the top, hence the subtraction for top. With a
// 1280 by 720 screen at offset 0, a 2560 by 1440 view and the camera at 0, 0, the point 100, 50
// gives x = (100 + 1280) * 0.5 = 690 and y = (720 - 50) * 0.5 = 335.
Vec2 WorldToScreen(const Vec2& world)
{
    Graphics::Camera* camera = MainCamera();
    // A zero view size would divide by zero below; the world point is then returned unconverted.
    if (!camera || camera->mViewSize.x == 0.0f || camera->mViewSize.y == 0.0f)
        return world;
    const Application& app = Application::Instance();
    const Vec2 s = camera->mScreenSize;
    const float left = camera->mScreenOffset.x;
    const float top = app.mClientHeight - camera->mScreenOffset.y - s.y;
    const float x = left + (world.x - camera->mPosition.x + camera->mViewSize.x / 2) * (s.x / camera->mViewSize.x);
    const float y = top + (camera->mPosition.y + camera->mViewSize.y / 2 - world.y) * (s.y / camera->mViewSize.y);
    return {x, y};
}

void ApplyEditorView()
{
    EditorState& state = State();
    for (int layer : kViewLayers)
        if (Graphics::Camera* camera = GetLayerCamera(layer))
        {
            camera->mPosition = state.mViewPosition;
            camera->mViewSize = state.mViewSize;
        }
}

// The document follows the level when the game loaded another one (or the same one again from disk).
void FollowLevelLoads()
{
    // The load counter is compared rather than the level's name, so reloading the same level also
    // replaces the document.
    EditorState& state = State();
    if (state.mDocumentLoad == LevelLoadCount())
        return;
    const LevelManager& levels = LevelManager::Instance();
    const std::string name = levels.mCurrentLevel ? levels.mCurrentLevel->mName : std::string();
    // A level without a name gets an empty path instead of the bare directory.
    state.mDocument.Reset(LoadedLevelRoot(), name.empty() ? std::string() : levels.mCurrentDirectory + name);
    state.mDocumentLoad = LevelLoadCount();
    // Read after Reset, so the fresh document counts as already live and RebuildWhenEdited does
    // not rebuild a level that was just loaded.
    state.mLiveRevision = state.mDocument.Revision();
}

// Brings the document up to date first, because FollowLevelLoads does not run while the editor is
// off and levels may have changed meanwhile. The game's cameras are saved before ApplyEditorView
// overwrites them later in the same frame.
void Enter()
{
    EditorState& state = State();
    FollowLevelLoads();
    for (int i = 0; i < 2; ++i)
        if (Graphics::Camera* camera = GetLayerCamera(kViewLayers[i]))
            state.mGame[i] = {camera->mPosition, camera->mViewSize};
    if (Graphics::Camera* camera = MainCamera())
    {
        state.mViewPosition = camera->mPosition;
        state.mViewSize = camera->mViewSize;
    }
    // Leave does not end a gesture, so one interrupted by leaving is dropped here instead of
    // resuming with old start points.
    state.mGesture = EditorState::Gesture::None;
    state.mOn = true;
}

// Puts back the position and view size that Enter saved. The document is left alone, so edits are
// still there on the next Enter unless the game has loaded a level in between.
void Leave()
{
    EditorState& state = State();
    for (int i = 0; i < 2; ++i)
        if (Graphics::Camera* camera = GetLayerCamera(kViewLayers[i]))
        {
            camera->mPosition = state.mGame[i].mPosition;
            camera->mViewSize = state.mGame[i].mViewSize;
        }
    state.mOn = false;
}

// Compares revisions instead of rebuilding at each edit, so several edits in one frame cost a
// single rebuild.
void RebuildWhenEdited()
{
    EditorState& state = State();
    if (state.mDocument.Revision() == state.mLiveRevision)
        return;
    LevelManager::Instance().RebuildCurrentLevel(state.mDocument.Root());
    // Takes over the load count as it stands after the rebuild. Otherwise a rebuild that raises
    // the count would look to FollowLevelLoads like a load by the game, and the document would be
    // reset.
    state.mDocumentLoad = LevelLoadCount();
    state.mLiveRevision = state.mDocument.Revision();
}

// Where each selected object would go with the drag as it stands.
Vec2 DragOffset(size_t index)
{
    EditorState& state = State();
    const Vec2 delta{state.mWorld.x - state.mStartWorld.x, state.mWorld.y - state.mStartWorld.y};
    if (!state.mSnap)
        return delta;
    // Snapping puts the object's centre on a multiple of 10 and works per object, so a group's
    // spacing can change. A centre at 103 dragged by 14 would land on 117, which rounds to 120, so
    // the offset returned is 17. An object without a box has no centre to snap and moves by the
    // plain delta.
    const std::optional<EditorBox> box = state.mDocument.BoxOf(index);
    if (!box)
        return delta;
    const Vec2 centre{(box->mMin.x + box->mMax.x) / 2, (box->mMin.y + box->mMax.y) / 2};
    return {std::round((centre.x + delta.x) / 10.0f) * 10.0f - centre.x,
            std::round((centre.y + delta.y) / 10.0f) * 10.0f - centre.y};
}

// The live objects follow a drag before it is committed; the rebuild after it sets them for good.
void PreviewDrag()
{
    EditorState& state = State();
    // Document indices match the live objects only while the level was built from this very
    // revision; after an edit the preview waits for the rebuild.
    if (state.mDocument.Revision() != state.mLiveRevision)
        return;
    const auto& live = LoadedLevelObjects();
    for (size_t index : state.mDocument.Selection())
    {
        GameObject* object = index < live.size() ? live[index].Get() : nullptr;
        // The offset is added to the document's box, which does not change during the drag, and
        // not to the live position, so calling this every frame does not pile offsets up.
        const std::optional<EditorBox> box = state.mDocument.BoxOf(index);
        if (!object || !object->mTransform || !box)
            continue;
        const Vec2 offset = DragOffset(index);
        object->mTransform->mPosition = {(box->mMin.x + box->mMax.x) / 2 + offset.x,
                                         (box->mMin.y + box->mMax.y) / 2 + offset.y};
    }
}

// Leaves the outcome in mStatus, which the panel shows until the next save replaces it.
void SaveAs(const std::string& path)
{
    EditorState& state = State();
    std::string why;
    state.mStatus = state.mDocument.SaveAs(path, &why) ? "Saved " + path : "Cannot save: " + why;
}

void Save()
{
    EditorState& state = State();
    std::string why;
    state.mStatus =
        state.mDocument.Save(&why) ? "Saved " + state.mDocument.Path() : "Cannot save: " + why;
}

void OpenSaveAs()
{
    EditorState& state = State();
    std::string suggestion = state.mDocument.Path();
    // Suggests a neighbouring name: "Tutorial.level" becomes "Tutorial copy.level". A path without
    // ".level" just gets " copy.level" added. Text that does not fit the 512-byte buffer is cut,
    // and the buffer stays terminated.
    const size_t dot = suggestion.rfind(".level");
    suggestion = (dot == std::string::npos ? suggestion : suggestion.substr(0, dot)) + " copy.level";
    std::snprintf(state.mSaveAsPath, sizeof state.mSaveAsPath, "%s", suggestion.c_str());
    state.mSaveAsOpen = true;
}

// Edits change only the document here; RebuildWhenEdited makes them live later in the same frame.
// Nothing is handled while an ImGui field has the keyboard, so typing a letter or pressing Delete
// in a text field does not edit the level.
void HandleKeys()
{
    EditorState& state = State();
    const Input& input = Input::Instance();
    if (ImGuiHasKeyboard())
        return;
    LevelDocument& document = state.mDocument;
    const bool shift = input.IsPressed(VirtualKey::kShift);
    const bool control = input.IsPressed(VirtualKey::kControl);
    // Arrow keys move the selection by 1 world unit, or by 10 with Shift. World y points up, so
    // the up key adds to y. The false passed to MoveSelection turns snapping off.
    const float step = shift ? 10.0f : 1.0f;
    if (input.IsEntryTriggered(VirtualKey::kLeft))
        document.MoveSelection({-step, 0.0f}, false);
    if (input.IsEntryTriggered(VirtualKey::kRight))
        document.MoveSelection({step, 0.0f}, false);
    if (input.IsEntryTriggered(VirtualKey::kUp))
        document.MoveSelection({0.0f, step}, false);
    if (input.IsEntryTriggered(VirtualKey::kDown))
        document.MoveSelection({0.0f, -step}, false);
    if (input.IsEntryTriggered(kDelete))
        document.DeleteSelection();
    // The shortcuts below need Ctrl; the arrows and Delete above work with or without it.
    if (!control)
        return;
    if (input.IsEntryTriggered('D'))
        document.DuplicateSelection();
    if (input.IsEntryTriggered('Z'))
        shift ? document.Redo() : document.Undo();
    if (input.IsEntryTriggered('Y'))
        document.Redo();
    if (input.IsEntryTriggered('S'))
        shift ? OpenSaveAs() : Save();
}

// A small state machine: a gesture starts from None on a press outside the panel and then runs
// until its button is released, even if the cursor crosses the panel meanwhile. The world position
// comes from the camera as the previous frame left it, which is the picture the user is pointing
// at.
void HandleMouse()
{
    EditorState& state = State();
    const Input& input = Input::Instance();
    LevelDocument& document = state.mDocument;
    const Vec2 cursor = input.mCursor;
    state.mWorld = CursorWorld();
    const bool overPanel = ImGuiHasMouse();
    state.mHovered = overPanel ? std::nullopt : document.PickAt(state.mWorld);

    if (!overPanel && input.mWheel != 0.0f)
    {
        // One wheel step up shrinks the view to 0.85 of its size, which zooms in; one step down
        // divides by 0.85. Scaling the centre's distance from the cursor by the same factor keeps
        // the point under the cursor in place: with the cursor at 100 and the centre at 0, the
        // centre moves to 15, and the distance of 100 becomes 85.
        const float factor = std::pow(0.85f, input.mWheel);
        const Vec2 anchor = state.mWorld;
        state.mViewSize = {state.mViewSize.x * factor, state.mViewSize.y * factor};
        state.mViewPosition = {anchor.x + (state.mViewPosition.x - anchor.x) * factor,
                               anchor.y + (state.mViewPosition.y - anchor.y) * factor};
    }

    const bool leftDown = input.mMouse[0] != 0;
    // A button holds 2 in the frame it goes down and another non-zero value while held, so a
    // gesture starts once per press.
    const bool leftPressed = input.mMouse[0] == 2;
    const bool middlePressed = input.mMouse[2] == 2;
    if (state.mGesture == EditorState::Gesture::None && !overPanel)
    {
        if (middlePressed || (leftPressed && input.IsPressed(VirtualKey::kSpace)))
            state.mGesture = EditorState::Gesture::Pan;
        else if (leftPressed)
        {
            const bool shift = input.IsPressed(VirtualKey::kShift);
            state.mStartWorld = state.mWorld;
            state.mPressCursor = cursor;
            state.mPressed = state.mHovered;
            // A drawn or selected object moves; elsewhere (a zone included) the drag draws a rectangle.
            if (state.mHovered && (document.IsDrawn(*state.mHovered) || document.IsSelected(*state.mHovered)))
            {
                // A shifted press may take the object out of the selection, which is why the
                // gesture below is chosen only after asking IsSelected again. A plain press on an
                // object already selected keeps the selection, so that a whole group can be
                // dragged by one member.
                if (shift)
                    document.Select(state.mHovered, true);
                else if (!document.IsSelected(*state.mHovered))
                    document.Select(state.mHovered, false);
                state.mGesture = document.IsSelected(*state.mHovered) ? EditorState::Gesture::Move
                                                                       : EditorState::Gesture::None;
            }
            else
                state.mGesture = EditorState::Gesture::Rectangle;
        }
    }
    else if (state.mGesture == EditorState::Gesture::Pan)
    {
        Graphics::Camera* camera = MainCamera();
        if (camera && camera->mScreenSize.x > 0.0f && camera->mScreenSize.y > 0.0f)
        {
            // Scales pixels to world units and moves the view against the cursor, so the level
            // seems to stick to it. With a 2560-wide view on 1280 pixels, 10 pixels to the right
            // move the view 20 units left. The sign differs for y because cursor y grows
            // downwards.
            state.mViewPosition.x -= (cursor.x - state.mLastCursor.x) * state.mViewSize.x / camera->mScreenSize.x;
            state.mViewPosition.y += (cursor.y - state.mLastCursor.y) * state.mViewSize.y / camera->mScreenSize.y;
        }
        // Space matters only at the start; the pan goes on until both the middle and the left
        // button are up.
        if (!input.mMouse[2] && !leftDown)
            state.mGesture = EditorState::Gesture::None;
    }
    else if (state.mGesture == EditorState::Gesture::Move)
    {
        // Read again every frame, the one of the release included, so Ctrl can be pressed or let
        // go in mid-drag and the drop follows its last state.
        state.mSnap = input.IsPressed(VirtualKey::kControl);
        if (leftDown)
            PreviewDrag();
        else
        {
            // The document gets one move for the whole drag, at release. A press and release on
            // the same spot moves nothing and so leaves the document unedited.
            const Vec2 delta{state.mWorld.x - state.mStartWorld.x, state.mWorld.y - state.mStartWorld.y};
            if (delta.x != 0.0f || delta.y != 0.0f)
                document.MoveSelection(delta, state.mSnap);
            state.mGesture = EditorState::Gesture::None;
        }
    }
    else if (state.mGesture == EditorState::Gesture::Rectangle && !leftDown)
    {
        const bool shift = input.IsPressed(VirtualKey::kShift);
        // Fewer than 4 pixels on both axes is a click: 3 by 3 still counts, 4 by 0 is already a
        // rectangle.
        const bool click = std::fabs(cursor.x - state.mPressCursor.x) < 4.0f &&
                           std::fabs(cursor.y - state.mPressCursor.y) < 4.0f;
        // A click that did not drag selects what it was on (a zone), or clears.
        if (click)
            state.mPressed ? document.Select(state.mPressed, shift) : (shift ? void() : document.ClearSelection());
        else
            document.SelectMany(document.ObjectsInRect(state.mStartWorld, state.mWorld), shift);
        state.mGesture = EditorState::Gesture::None;
    }
    // Stored in every gesture state, so the first step of a pan is measured from the frame of the
    // press and does not jump.
    state.mLastCursor = cursor;
}

// Turning the whole tree into text and checking it is repeated only after the revision changes,
// not at each draw. The line and column of a problem refer to the text generated here.
void RefreshProblems()
{
    EditorState& state = State();
    if (state.mProblemsRevision == state.mDocument.Revision())
        return;
    state.mProblems = CheckLevelText(LevelJsonText(state.mDocument.Root()));
    state.mProblemsRevision = state.mDocument.Revision();
}

// Inspector widgets: each value's form is what the component itself writes
// after reading the value (a real, an integer, an unsigned ID, ...).
bool EditValue(const std::string& label, const Json::Value& form, const Json::Value& current, Json::Value& out);

// Draws one widget per element plus buttons to add and remove at the end. The caller may use out
// only when the result is true. A value that is not an array is shown as an empty list and becomes
// an array once something is added.
bool EditList(const std::string& label, const Json::Value& form, const Json::Value& current, Json::Value& out)
{
    bool changed = false;
    ImGui::PushID(label.c_str());
    // The node's identity comes from the label alone, so a changing count in the visible text does
    // not close it.
    if (ImGui::TreeNodeEx(label.c_str(), ImGuiTreeNodeFlags_DefaultOpen, "%s [%u]", label.c_str(),
                          current.isArray() ? current.size() : 0u))
    {
        out = current.isArray() ? current : Json::Value(Json::arrayValue);
        for (Json::ArrayIndex i = 0; current.isArray() && i < current.size(); ++i)
        {
            // Elements beyond the form's length take the shape of its first element. For an empty
            // form JsonCpp yields null here, and EditValue then shows the element without a way to
            // edit it.
            const Json::Value& elementForm = i < form.size() ? form[i] : form[0];
            Json::Value element;
            if (EditValue(std::to_string(i), elementForm, current[i], element))
            {
                out[i] = element;
                changed = true;
            }
        }
        if (ImGui::SmallButton("+"))
        {
            // A new element starts as a copy of the last one, or of the form's first element if
            // the list is empty.
            out.append(current.isArray() && !current.empty() ? current[current.size() - 1] : form[0]);
            changed = true;
        }
        ImGui::SameLine();
        if (ImGui::SmallButton("-") && out.size() > 0)
        {
            Json::Value removed;
            out.removeIndex(out.size() - 1, &removed);
            changed = true;
        }
        ImGui::TreePop();
    }
    ImGui::PopID();
    return changed;
}

// Picks the widget by the form's type, not by the current value's. A current value of the wrong
// type is shown as false, 0 or empty text, and the document keeps it until the user edits the
// field. A false result means that out is not to be used. Nested lists and objects come back here
// through EditList and the object case.
bool EditValue(const std::string& label, const Json::Value& form, const Json::Value& current, Json::Value& out)
{
    const char* name = label.c_str();
    switch (form.type())
    {
    case Json::booleanValue:
    {
        bool value = current.isBool() ? current.asBool() : false;
        if (!ImGui::Checkbox(name, &value))
            return false;
        out = value;
        return true;
    }
    case Json::intValue:
    {
        int value = current.isNumeric() ? current.asInt() : 0;
        if (!ImGui::InputInt(name, &value))
            return false;
        out = value;
        return true;
    }
    case Json::uintValue:
    {
        uint64_t value = current.isUInt64() ? current.asUInt64() : 0;
        if (!ImGui::InputScalar(name, ImGuiDataType_U64, &value))
            return false;
        out = IdValue(value);
        return true;
    }
    case Json::realValue:
    {
        float value = current.isNumeric() ? current.asFloat() : 0.0f;
        if (!ImGui::InputFloat(name, &value, 0.0f, 0.0f, "%g"))
            return false;
        out = NumberLike(current, static_cast<double>(value));
        return true;
    }
    case Json::stringValue:
    {
        char buffer[512];
        std::snprintf(buffer, sizeof buffer, "%s", current.isString() ? current.asCString() : "");
        if (!ImGui::InputText(name, buffer, sizeof buffer))
            return false;
        out = std::string(buffer);
        return true;
    }
    case Json::arrayValue:
    {
        // Two or four numbers get a single row of fields, provided the stored array has the form's
        // length. A form of two numbers with three stored ones goes to EditList instead, so that
        // no element is hidden.
        const bool vector = (form.size() == 2 || form.size() == 4) && form[0].isDouble() && current.isArray() &&
                            current.size() == form.size();
        if (!vector)
            return EditList(label, form, current, out);
        float values[4] = {};
        for (Json::ArrayIndex i = 0; i < form.size(); ++i)
            values[i] = current[i].isNumeric() ? current[i].asFloat() : 0.0f;
        // Leaving off the first letter matches both "Color" and "color".
        const bool colour = form.size() == 4 && label.find("olor") != std::string::npos;
        const bool edited = form.size() == 2 ? ImGui::InputFloat2(name, values, "%g")
                            : colour         ? ImGui::ColorEdit4(name, values)
                                             : ImGui::InputFloat4(name, values, "%g");
        if (!edited)
            return false;
        out = current;
        for (Json::ArrayIndex i = 0; i < form.size(); ++i)
            out[i] = NumberLike(current[i], static_cast<double>(values[i]));
        return true;
    }
    case Json::objectValue:
    {
        bool changed = false;
        if (ImGui::TreeNodeEx(name, ImGuiTreeNodeFlags_DefaultOpen))
        {
            // Starting from the current object keeps members that the form does not know, while
            // those missing from it show defaults and are written only when edited.
            out = current.isObject() ? current : Json::Value(Json::objectValue);
            for (const std::string& key : form.getMemberNames())
            {
                Json::Value value;
                if (EditValue(key, form[key], current.isObject() ? current[key] : Json::Value(), value))
                {
                    out[key] = value;
                    changed = true;
                }
            }
            ImGui::TreePop();
        }
        return changed;
    }
    default:
        ImGui::TextDisabled("%s: null", name);
        return false;
    }
}

// Edits the first selected object through the document, never the live object. Values are compared
// with nothing: a widget reports an edit, and just that field is sent on.
void DrawInspector()
{
    EditorState& state = State();
    LevelDocument& document = state.mDocument;
    if (document.Selection().empty())
    {
        ImGui::TextDisabled("Nothing selected");
        return;
    }
    if (document.Selection().size() > 1)
        ImGui::Text("%zu objects selected; the first is shown", document.Selection().size());
    const size_t index = document.Selection().front();
    // A copy: an edit below replaces the document's tree while this frame's widgets still read it.
    const Json::Value node = document.Object(index);
    char name[256];
    std::snprintf(name, sizeof name, "%s", node["Name"].isString() ? node["Name"].asCString() : "");
    if (ImGui::InputText("Name", name, sizeof name))
        document.SetObjectField(index, "Name", std::string(name));
    uint64_t id = node["ID"].isUInt64() ? node["ID"].asUInt64() : 0;
    if (ImGui::InputScalar("ID", ImGuiDataType_U64, &id))
        document.SetObjectField(index, "ID", IdValue(id));
    int mode = node["Mode"].isNumeric() ? node["Mode"].asInt() : 0;
    const char* modes[] = {"0 normal", "1 updates while paused", "2 screen space", "3 disabled"};
    if (ImGui::Combo("Mode", &mode, modes, 4))
        document.SetObjectField(index, "Mode", mode);

    // A missing list reads as null on the const copy, which ends the loop below at once.
    const Json::Value& components = node["components"];
    for (Json::ArrayIndex c = 0; components.isArray() && c < components.size(); ++c)
    {
        const Json::Value& entry = components[c];
        const std::string type = entry["Type"].isString() ? entry["Type"].asString() : std::string();
        // Separates equal labels in different components. The "###component" suffix then makes the
        // header's identity independent of the type and ID shown, so editing the ID does not
        // collapse it.
        ImGui::PushID(static_cast<int>(c));
        const bool open = ImGui::CollapsingHeader((type + "  (ID " +
                                                   (entry["ID"].isUInt64() ? std::to_string(entry["ID"].asUInt64())
                                                                           : std::string("0")) +
                                                   ")###component")
                                                      .c_str(),
                                                  ImGuiTreeNodeFlags_DefaultOpen);
        if (ImGui::BeginPopupContextItem())
        {
            if (ImGui::MenuItem("Remove component"))
                document.RemoveComponent(index, c);
            ImGui::EndPopup();
        }
        if (open)
        {
            if (ImGui::SmallButton("Remove"))
            {
                document.RemoveComponent(index, c);
                // The break skips the PopID at the end of the loop, so the ID stack has to be
                // balanced here. Stopping is needed because the later indices of the copied list
                // no longer match the document.
                ImGui::PopID();
                break;
            }
            const Json::Value& data = entry["data"];
            const Json::Value form = PropertyForms(type, data);
            if (form.isNull())
                ImGui::TextDisabled("no component type of that name is registered");
            for (const std::string& key : form.getMemberNames())
            {
                Json::Value value;
                const bool edited = EditValue(key, form[key], data.isObject() ? data[key] : Json::Value(), value);
                // Taken right after EditValue, because ImGui reports the rectangle of the last
                // item submitted. For a list or an object that is its last item, not the whole
                // block.
                const ImVec2 min = ImGui::GetItemRectMin();
                const ImVec2 max = ImGui::GetItemRectMax();
                state.mWidgetRects[std::to_string(c) + "/" + key] = {min.x, min.y, max.x, max.y};
                if (edited)
                    document.SetProperty(index, c, key, value, key);
            }
        }
        ImGui::PopID();
    }
    static int typeChoice = 0;
    const std::vector<std::string>& types = ComponentFactory::Instance().mRegistrationOrder;
    if (!types.empty())
    {
        // The choice outlives the frame, so it is brought back into range in case the list has
        // become shorter.
        typeChoice = std::clamp(typeChoice, 0, static_cast<int>(types.size()) - 1);
        if (ImGui::BeginCombo("##newcomponent", types[static_cast<size_t>(typeChoice)].c_str()))
        {
            for (size_t i = 0; i < types.size(); ++i)
                if (ImGui::Selectable(types[i].c_str(), static_cast<int>(i) == typeChoice))
                    typeChoice = static_cast<int>(i);
            ImGui::EndCombo();
        }
        ImGui::SameLine();
        if (ImGui::Button("Add component"))
            document.AddComponent(index, types[static_cast<size_t>(typeChoice)]);
    }
}

void DrawNewObject()
{
    EditorState& state = State();
    static int choice = 0;
    const std::vector<std::string>& archetypes = ResourceManager::Instance().mArchetypeFiles;
    std::vector<std::string> names{"(empty object)"};
    // ".archetype" has 10 characters; asking for more than 10 rejects a file that has the
    // extension but no name.
    for (const std::string& file : archetypes)
        if (file.size() > 10 && file.compare(file.size() - 10, 10, ".archetype") == 0)
            names.push_back(file);
    choice = std::clamp(choice, 0, static_cast<int>(names.size()) - 1);
    if (ImGui::BeginCombo("##archetype", names[static_cast<size_t>(choice)].c_str()))
    {
        for (size_t i = 0; i < names.size(); ++i)
            if (ImGui::Selectable(names[i].c_str(), static_cast<int>(i) == choice))
                choice = static_cast<int>(i);
        ImGui::EndCombo();
    }
    ImGui::SameLine();
    if (ImGui::Button("New object"))
    {
        // Entry 0 is the built-in empty object, the others are archetype files. The new object
        // goes to the centre of the editor's view, where it can be seen.
        const Json::Value node = choice == 0 ? LevelDocument::EmptyObject()
                                             : ResourceManager::Instance().GetArchetype(names[static_cast<size_t>(choice)]);
        state.mDocument.AddObject(node, state.mViewPosition);
    }
}

void DrawOutlines()
{
    EditorState& state = State();
    LevelDocument& document = state.mDocument;
    // The background list lies behind the ImGui windows, so outlines do not cover the panel.
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    const bool dragging = state.mGesture == EditorState::Gesture::Move;
    for (size_t i = 0; i < document.ObjectCount(); ++i)
    {
        if (!document.IsPickable(i))
            continue;
        std::optional<EditorBox> box = document.BoxOf(i);
        if (!box)
            continue;
        const bool selected = document.IsSelected(i);
        if (dragging && selected)
        {
            // The same offset PreviewDrag uses, so the outline stays on the live object, snapping
            // included. Only this local box is moved, not the document.
            const Vec2 offset = DragOffset(i);
            box->mMin = {box->mMin.x + offset.x, box->mMin.y + offset.y};
            box->mMax = {box->mMax.x + offset.x, box->mMax.y + offset.y};
        }
        // World y points up, so the upper left corner on the screen is made of the smallest x and
        // the largest y.
        const Vec2 a = WorldToScreen({box->mMin.x, box->mMax.y});
        const Vec2 b = WorldToScreen({box->mMax.x, box->mMin.y});
        const bool hovered = state.mHovered && *state.mHovered == i;
        const ImU32 colour = selected  ? IM_COL32(255, 200, 0, 255)
                             : hovered ? IM_COL32(80, 255, 255, 255)
                                       : IM_COL32(255, 255, 255, 110);
        if (hovered)
            draw->AddRectFilled(ImVec2(a.x, a.y), ImVec2(b.x, b.y), IM_COL32(80, 255, 255, 50));
        draw->AddRect(ImVec2(a.x, a.y), ImVec2(b.x, b.y), colour, 0.0f, 0, selected || hovered ? 2.0f : 1.0f);
    }
    if (state.mGesture == EditorState::Gesture::Rectangle)
    {
        // The start is kept in world units, so zooming during the drag leaves that corner fixed to
        // the level.
        const Vec2 a = WorldToScreen(state.mStartWorld);
        const Vec2 b = WorldToScreen(state.mWorld);
        draw->AddRectFilled(ImVec2(a.x, a.y), ImVec2(b.x, b.y), IM_COL32(255, 200, 0, 40));
        draw->AddRect(ImVec2(a.x, a.y), ImVec2(b.x, b.y), IM_COL32(255, 200, 0, 200));
    }
}
}

bool IsEditModeOn() { return State().mOn; }

void ToggleEditMode() { State().mOn ? Leave() : Enter(); }

LevelDocument& EditorDocument() { return State().mDocument; }

const std::string& EditorStatus() { return State().mStatus; }

const std::vector<LevelProblem>& EditorProblems()
{
    RefreshProblems();
    return State().mProblems;
}

// The key is the component's index, a slash and the property name, such as "0/mColor". On success
// rect receives left, top, right and bottom in ImGui's screen coordinates; for an unknown key it
// is left untouched.
bool InspectorWidgetRect(const std::string& key, float rect[4])
{
    const auto& rects = State().mLastWidgetRects;
    const auto found = rects.find(key);
    if (found == rects.end())
        return false;
    std::memcpy(rect, found->second.data(), sizeof(float) * 4);
    return true;
}

// Returns whether the editor is on after handling the toggle key. The order matters: the document
// must follow a load before keys or mouse edit it, the rebuild comes after both to take in this
// frame's edits, and the view goes on last so that pan, zoom and any camera the rebuild touched
// end up right.
bool LevelEditorFrame()
{
    EditorState& state = State();
    if (Input::Instance().IsEntryTriggered(kEditModeKey) && !ImGuiHasKeyboard())
        ToggleEditMode();
    if (!state.mOn)
        return false;
    FollowLevelLoads();
    HandleKeys();
    HandleMouse();
    RebuildWhenEdited();
    ApplyEditorView();
    return true;
}

// Needs an ImGui frame in progress; DebugUiFrame calls it between NewFrame and Render, whether or
// not the cheat window is shown.
void DrawLevelEditor()
{
    EditorState& state = State();
    if (!state.mOn)
        return;
    // Edits made in the panel are rebuilt at the start of the next frame.
    DrawOutlines();
    state.mLastWidgetRects = std::move(state.mWidgetRects);
    // A moved-from map has unspecified contents, so it is emptied before the inspector fills it
    // again.
    state.mWidgetRects.clear();
    // These values apply only while ImGui has no stored layout for the window; a position loaded
    // from imgui.ini wins.
    ImGui::SetNextWindowPos(ImVec2(10.0f, 10.0f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(420.0f, 560.0f), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Level editor"))
    {
        LevelDocument& document = state.mDocument;
        ImGui::Text("%s%s", document.Path().c_str(), document.IsModified() ? " (modified)" : "");
        if (ImGui::Button("Save"))
            Save();
        ImGui::SameLine();
        if (ImGui::Button("Save as"))
            OpenSaveAs();
        ImGui::SameLine();
        if (ImGui::Button("Undo"))
            document.Undo();
        ImGui::SameLine();
        if (ImGui::Button("Redo"))
            document.Redo();
        if (!state.mStatus.empty())
            ImGui::TextWrapped("%s", state.mStatus.c_str());
        if (state.mSaveAsOpen)
        {
            ImGui::InputText("File", state.mSaveAsPath, sizeof state.mSaveAsPath);
            if (ImGui::Button("Write"))
            {
                SaveAs(state.mSaveAsPath);
                // The row closes whether or not the file could be written; the status line tells
                // which.
                state.mSaveAsOpen = false;
            }
            ImGui::SameLine();
            if (ImGui::Button("Cancel"))
                state.mSaveAsOpen = false;
        }
        ImGui::TextDisabled("cursor %.0f, %.0f", state.mWorld.x, state.mWorld.y);
        DrawNewObject();
        ImGui::Separator();
        DrawInspector();
        ImGui::Separator();
        const std::vector<LevelProblem>& problems = EditorProblems();
        // The part after "###" is the header's identity, so it stays open when the count changes.
        if (ImGui::CollapsingHeader(("Problems (" + std::to_string(problems.size()) + ")###problems").c_str()))
            for (const LevelProblem& problem : problems)
                ImGui::TextWrapped("%d:%d: %s", problem.mLine, problem.mColumn, problem.mText.c_str());
    }
    // ImGui requires End even when Begin returned false for a collapsed window, so it stands
    // outside the if.
    ImGui::End();
}
