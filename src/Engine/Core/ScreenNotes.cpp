/*
 * Keeps at most one note per kind in a shared list and drops expired ones whenever the list is
 * read.
 */
#include "Engine/Core/ScreenNotes.h"

#include "Engine/Platform/Clock.h"

#include <algorithm>

namespace
{
std::vector<ScreenNote> gNotes;
}

void ShowScreenNote(ScreenNoteKind kind, const std::string& text, double seconds)
{
    ClearScreenNotes(kind);
    gNotes.push_back({kind, text, seconds > 0.0 ? NowSeconds() + seconds : 0.0});
}

void ClearScreenNotes(ScreenNoteKind kind)
{
    std::erase_if(gNotes, [kind](const ScreenNote& note) { return note.mKind == kind; });
}

std::vector<ScreenNote> CurrentScreenNotes()
{
    const double now = NowSeconds();
    std::erase_if(gNotes, [now](const ScreenNote& note) { return note.mUntil > 0.0 && now >= note.mUntil; });
    std::vector<ScreenNote> shown = gNotes;
    // Error has the larger enum value, so descending order puts it first; sorting the copy leaves
    // gNotes in its own order.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const ScreenNote& a, const ScreenNote& b) { return a.mKind > b.mKind; });
    return shown;
}
