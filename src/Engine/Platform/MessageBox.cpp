/*
 * Passes messages to the installed back-end, or to a recorder when none is set, and logs them on
 * the way. While a MessageBoxBatch lives, ShowMessageBox puts its boxes in a shared list through
 * Hold instead; the outermost batch's destructor empties that list back through ShowMessageBox.
 * Fatal messages skip the batching. The depth, list and back-end are plain globals without a lock.
 */
#include "Engine/Platform/MessageBox.h"

#include "Engine/Core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace
{
RecordingMessageBoxes& DefaultRecorder()
{
    // Never deleted, so a box shown while static objects are being destroyed still finds its
    // recorder.
    static RecordingMessageBoxes* recorder = new RecordingMessageBoxes();
    return *recorder;
}

MessageBoxBackend* gBackend = nullptr;

// One caption's boxes; mCount counts them all and may exceed the number of texts kept.
struct HeldBoxes
{
    std::string mCaption;
    MessageBoxIcon mIcon = MessageBoxIcon::None;
    std::vector<std::string> mTexts;  // the first few
    size_t mCount = 0;
};


int gBatchDepth = 0;
std::vector<HeldBoxes>& Held()
{
    static auto* held = new std::vector<HeldBoxes>();
    return *held;
}

void Hold(const std::string& text, const std::string& caption, MessageBoxIcon icon)
{
    std::vector<HeldBoxes>& held = Held();
    auto group = std::find_if(held.begin(), held.end(), [&](const HeldBoxes& h) { return h.mCaption == caption; });
    // The first box of a caption sets the icon for its whole group.
    if (group == held.end())
        group = held.insert(held.end(), HeldBoxes{caption, icon, {}, 0});
    // Past the limit only the count grows, so thousands of equal errors cost little memory.
    if (group->mTexts.size() < kGatheredBoxExamples)
        group->mTexts.push_back(text);
    ++group->mCount;
}
}

void RecordingMessageBoxes::Show(const std::string& text, const std::string& caption, MessageBoxIcon icon)
{
    mBoxes.push_back({caption, text, icon});
}

void SdlMessageBoxes::Show(const std::string& text, const std::string& caption, MessageBoxIcon icon)
{
    Uint32 flags = 0;
    switch (icon)
    {
    case MessageBoxIcon::Error: flags = SDL_MESSAGEBOX_ERROR; break;
    case MessageBoxIcon::Warning: flags = SDL_MESSAGEBOX_WARNING; break;
    default: flags = SDL_MESSAGEBOX_INFORMATION; break;
    }
    if (SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), nullptr) != 0)
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

void SdlMessageBoxes::ShowFatal(const std::string& text, const std::string& caption)
{
    // Written and flushed before the box, which blocks until it is dismissed.
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr);
}

void ShowMessageBox(const std::string& text, const std::string& caption, MessageBoxIcon icon)
{
    // Held boxes are not logged here but when the batch shows them, so texts past the quoted ones
    // of a large group reach neither box nor log.
    if (gBatchDepth > 0)
        return Hold(text, caption, icon);
    LogMessage(caption + ": " + text);
    (gBackend ? *gBackend : DefaultRecorder()).Show(text, caption, icon);
}

void ShowFatalMessage(const std::string& text)
{
    LogMessage(kFatalCaption + ": " + text);
    (gBackend ? *gBackend : DefaultRecorder()).ShowFatal(text, kFatalCaption);
}

MessageBoxBatch::MessageBoxBatch() { ++gBatchDepth; }

MessageBoxBatch::~MessageBoxBatch()
{
    // An inner batch ends without showing anything.
    if (--gBatchDepth > 0)
        return;
    std::vector<HeldBoxes> held;
    // Taken out before showing, so a batch opened meanwhile starts with an empty list. The depth
    // is already 0, so the calls below show their boxes rather than hold them again.
    held.swap(Held());
    for (const HeldBoxes& group : held)
    {
        // Up to the limit every text was kept: 5 boxes appear one by one, while 6 become one box
        // saying "6 errors of this kind; the first 5:".
        if (group.mCount <= kGatheredBoxExamples)
        {
            for (const std::string& one : group.mTexts)
                ShowMessageBox(one, group.mCaption, group.mIcon);
            continue;
        }
        std::string text = std::to_string(group.mCount) + " errors of this kind; the first " +
                           std::to_string(group.mTexts.size()) + ":";
        for (const std::string& one : group.mTexts)
            text += "\n\n" + one;
        ShowMessageBox(text, group.mCaption, group.mIcon);
    }
}

void SetMessageBoxBackend(MessageBoxBackend* backend) { gBackend = backend; }

// Reads the default recorder even while another back-end is installed.
std::vector<RecordedMessageBox>& GetRecordedMessageBoxes() { return DefaultRecorder().mBoxes; }
