#include "Engine/Platform/MessageBox.h"

#include "Engine/Platform/DebugOutput.h"

#include <SDL.h>

namespace
{
RecordingMessageBoxes& DefaultRecorder()
{
    static RecordingMessageBoxes* recorder = new RecordingMessageBoxes();
    return *recorder;
}

MessageBoxBackend* gBackend = nullptr;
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
        DebugOutput(caption + ": " + text);
}

void ShowMessageBox(const std::string& text, const std::string& caption, MessageBoxIcon icon)
{
    (gBackend ? *gBackend : DefaultRecorder()).Show(text, caption, icon);
}

void SetMessageBoxBackend(MessageBoxBackend* backend) { gBackend = backend; }

std::vector<RecordedMessageBox>& GetRecordedMessageBoxes() { return DefaultRecorder().mBoxes; }
