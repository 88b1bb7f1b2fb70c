/*
 * Draws the current notes afresh on each call, measuring every text first so that its box can be
 * laid out around it. Errors stack downward from the top edge, while other notes are placed up
 * from the bottom edge.
 */
#include "Editor/ScreenNoteOverlay.h"

#include "Engine/Core/ScreenNotes.h"

#include <imgui.h>

#include <algorithm>

void DrawScreenNotes()
{
    const std::vector<ScreenNote> notes = CurrentScreenNotes();
    if (notes.empty())
        return;
    const ImGuiIO& io = ImGui::GetIO();
    ImDrawList* list = ImGui::GetForegroundDrawList();
    ImFont* font = ImGui::GetFont();
    // The built-in font is 13 px; about 20 px at 720 lines reads from the sofa.
    const float size = std::max(13.0f, io.DisplaySize.y / 36.0f);
    const float pad = size * 0.6f;
    // Leaves room for padding and a margin on both sides: at 1280 x 720, size is 20, pad 12 and
    // wrap 1232, so the widest box is 1256.
    const float wrap = std::max(200.0f, io.DisplaySize.x - 4.0f * pad);
    float top = pad;
    for (const ScreenNote& note : notes)
    {
        // Must use the same size and wrap width as AddText below, or the text would not fit its
        // box.
        const ImVec2 text = font->CalcTextSizeA(size, wrap, wrap, note.mText.c_str());
        const bool error = note.mKind == ScreenNoteKind::Error;
        ImVec2 min(pad, top);
        if (!error)
            min = ImVec2((io.DisplaySize.x - text.x) * 0.5f - pad, io.DisplaySize.y - text.y - 3.0f * pad);
        const ImVec2 max(min.x + text.x + 2.0f * pad, min.y + text.y + 2.0f * pad);
        list->AddRectFilled(min, max, error ? IM_COL32(110, 16, 16, 230) : IM_COL32(12, 12, 12, 210), pad * 0.5f);
        list->AddText(font, size, ImVec2(min.x + pad, min.y + pad), IM_COL32(255, 255, 255, 255),
                      note.mText.c_str(), nullptr, wrap);
        if (error)
            top = max.y + pad;
    }
}
