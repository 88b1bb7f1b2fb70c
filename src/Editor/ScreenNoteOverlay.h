// Draws the engine's screen notes (ScreenNotes.h) over the frame with ImGui's
// foreground list: errors in a dark red box along the top, other notes in a
// dark box at the bottom centre, the text sized to the window.
//
// Usage: DrawScreenNotes();   // inside the debug UI's frame, before ImGui::Render
#pragma once

void DrawScreenNotes();
