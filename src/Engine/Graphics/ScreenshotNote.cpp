#include "Engine/Graphics/ScreenshotNote.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/ScreenNotes.h"
#include "Engine/Graphics/Screenshot.h"

std::string SaveScreenshotWithNote()
{
    if (!ScreenshotRequested())
        return "";
    // The save logs why it failed; that line is the note.
    const size_t logBefore = GetLogText().size();
    const std::string path = SaveRequestedScreenshot();
    if (!path.empty())
    {
        ShowScreenNote(ScreenNoteKind::Info, "Screenshot saved", kScreenshotNoteSeconds);
        return path;
    }
    const std::string& log = GetLogText();
    std::string why = log.size() > logBefore ? log.substr(logBefore) : "";
    if (why.empty())
    {
        // The log dropped its oldest half meanwhile: the last line is still the save's.
        const size_t end = log.find_last_not_of('\n');
        why = end == std::string::npos ? "" : log.substr(log.rfind('\n', end) + 1);
    }
    while (!why.empty() && why.back() == '\n')
        why.pop_back();
    ShowScreenNote(ScreenNoteKind::Info, why.empty() ? "Screenshot not saved" : why, kScreenshotNoteSeconds);
    return "";
}
