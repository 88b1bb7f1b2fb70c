// EditMode: the level editor inside the running game. F2 switches the level
// into edit mode and back. While it is on, the level is held (the engine's
// levelEditorFrame hook: no updates, no collision step), every pickable
// object's box is outlined and the one under the cursor highlighted, and the
// play camera shows the editor's own view: the wheel zooms about the cursor,
// the middle button or Space + left drag pans. Leaving puts the game's
// cameras back exactly as they were.
//
// Mouse: click selects the topmost object, Shift+click adds or removes one,
// a drag from empty space selects by rectangle, a drag from a selected
// object moves the selection (Ctrl: onto the 10-unit grid). Keys: arrows
// nudge by 1 (Shift: 10), Delete removes, Ctrl+D duplicates, Ctrl+Z / Ctrl+Y
// undo and redo, Ctrl+S saves, Ctrl+Shift+S saves under another name. Keys
// and clicks that ImGui takes stay with ImGui.
//
// The editor edits the level file's data (LevelDocument.h); after each edit
// the live level is rebuilt from it at the start of the next frame. The
// "Level editor" panel holds the inspector, the new-object list, the save
// buttons and the problems levelcheck would report.
//
// Usage: options.hooks.levelEditorFrame = &LevelEditorFrame;   (the debug UI draws DrawLevelEditor)
#pragma once

#include "Editor/LevelDocument.h"
#include "Editor/LevelProblems.h"
#include "Engine/Platform/VirtualKeys.h"

#include <string>
#include <vector>

// The engine hook: returns whether the level is held this frame.
bool LevelEditorFrame();
// Outlines and the panel; inside an ImGui frame.
void DrawLevelEditor();

bool IsEditModeOn();
// Switches as F2 does.
void ToggleEditMode();
LevelDocument& EditorDocument();
// The last save's or action's message ("Saved Data/Levels/A.level", "Cannot save: ...").
const std::string& EditorStatus();
const std::vector<LevelProblem>& EditorProblems();
// Where the inspector drew a property's widget last frame, for scripted tests:
// key "component index/property", in window pixels; false when not drawn.
bool InspectorWidgetRect(const std::string& key, float rect[4]);

constexpr int kEditModeKey = VirtualKey::kF1 + 1;  // F2
