/*
 * Turns a screenshot request into a PNG of the current frame. A request only sets a flag; the save
 * clears it, settles on a directory, reads the pixels back, makes them opaque and writes them
 * under a name that is still free. A failed step is logged and gives an empty path, and the
 * remembered last path changes only after a successful write.
 */
#include "Engine/Graphics/Screenshot.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/FrameCapture.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Platform/UserDirectory.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace
{
bool gRequested = false;
std::string gDirectory;
std::string gLastPath;

std::string ShotsDirectory()
{
    const std::string base = UserDirectory();
    return base.empty() ? "" : base + "screenshots/";
}

// A second shot within the same millisecond gets "-2", "-3", ...
std::string FreePath(const std::string& directory, const std::string& name)
{
    // With an error_code, exists returns false on failure instead of throwing, so a failed check
    // ends the loop.
    std::error_code error;
    std::string path = directory + name;
    // Cuts the four characters of ".png", so the name must end in them: "a-007.png" becomes
    // "a-007-2.png" when taken.
    const std::string stem = path.substr(0, path.size() - 4);
    for (int n = 2; std::filesystem::exists(path, error); ++n)
        path = stem + "-" + std::to_string(n) + ".png";
    return path;
}
}

void RequestScreenshot() { gRequested = true; }

bool ScreenshotRequested() { return gRequested; }

void SetScreenshotDirectory(const std::string& directory)
{
    gDirectory = directory;
    if (!gDirectory.empty() && gDirectory.back() != '/')
        gDirectory += '/';
}

std::string ScreenshotDirectory() { return gDirectory.empty() ? ShotsDirectory() : gDirectory; }

std::string ScreenshotFileName(std::time_t seconds, int milliseconds)
{
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 print as 202403. The name takes 28
    // characters with a four-digit year.
    char text[64];
    std::snprintf(text, sizeof(text), "quib-%04d%02d%02d-%02d%02d%02d-%03d.png", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, milliseconds % 1000);
    return text;
}

const std::string& LastScreenshotPath() { return gLastPath; }

std::string SaveRequestedScreenshot()
{
    if (!gRequested)
        return "";
    // Cleared before anything can fail, so one request makes one attempt and is not retried on the
    // next frame.
    gRequested = false;
    if (!GraphicsSystem::Instance().mHasContext)
    {
        LogMessage("Screenshot skipped: nothing is drawn without a window");
        return "";
    }
    const std::string directory = ScreenshotDirectory();
    std::error_code error;
    // create_directories also returns false when the directory already exists, so the comma
    // operator drops its result and error decides.
    if (directory.empty() || (std::filesystem::create_directories(directory, error), error))
    {
        LogMessage("Screenshot skipped: no directory to save it in (" + directory + ")");
        return "";
    }
    const Application& app = Application::Instance();
    FramePixels frame = ReadFramePixels(static_cast<int>(app.mClientWidth), static_cast<int>(app.mClientHeight));
    // The window shows the frame opaque, whatever blending left in the alpha channel.
    for (size_t i = 3; i < frame.mRgba.size(); i += 4)
        frame.mRgba[i] = 255;
    // Seconds and milliseconds come from one clock reading, so the name cannot mix two moments.
    const auto now = std::chrono::system_clock::now();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::string path =
        FreePath(directory, ScreenshotFileName(std::chrono::system_clock::to_time_t(now), static_cast<int>(ms)));
    if (std::string why; !WriteFramePng(frame, path, &why))
    {
        LogMessage("Screenshot could not be written: " + why);
        return "";
    }
    gLastPath = path;
    LogMessage("Screenshot saved: " + path);
    return path;
}
