// Short notes shown over the game: what F12 did ("Screenshot saved" or why
// not) for a couple of seconds, and why F5 kept the running level, until the
// next level change. The engine only keeps them; the debug UI draws them.
//
// Usage: ShowScreenNote(ScreenNoteKind::Info, "Screenshot saved", kScreenshotNoteSeconds);
//        for (const ScreenNote& note : CurrentScreenNotes()) ...
#pragma once

#include <string>
#include <vector>

enum class ScreenNoteKind
{
    Info,
    Error,
};

struct ScreenNote
{
    ScreenNoteKind mKind = ScreenNoteKind::Info;
    std::string mText;
    // NowSeconds() when it goes; 0: stays until cleared.
    double mUntil = 0.0;
};

constexpr double kScreenshotNoteSeconds = 2.0;

// A note of the same kind takes the old one's place. seconds <= 0: until cleared.
void ShowScreenNote(ScreenNoteKind kind, const std::string& text, double seconds);
void ClearScreenNotes(ScreenNoteKind kind);
// The notes still shown, errors first.
std::vector<ScreenNote> CurrentScreenNotes();
