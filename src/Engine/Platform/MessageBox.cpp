#include "Engine/Platform/MessageBox.h"

#include "Engine/Core/Log.h"

#include <SDL.h>

#include <cstdio>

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
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

void SdlMessageBoxes::ShowFatal(const std::string& text, const std::string& caption)
{
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr);
}

void ShowMessageBox(const std::string& text, const std::string& caption, MessageBoxIcon icon)
{
    LogMessage(caption + ": " + text);
    (gBackend ? *gBackend : DefaultRecorder()).Show(text, caption, icon);
}

void ShowFatalMessage(const std::string& text)
{
    LogMessage(kFatalCaption + ": " + text);
    (gBackend ? *gBackend : DefaultRecorder()).ShowFatal(text, kFatalCaption);
}

void SetMessageBoxBackend(MessageBoxBackend* backend) { gBackend = backend; }

std::vector<RecordedMessageBox>& GetRecordedMessageBoxes() { return DefaultRecorder().mBoxes; }
