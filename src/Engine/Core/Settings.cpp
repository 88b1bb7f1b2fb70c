/*
 * Reads, applies and rewrites the player's volume, window mode and window size. Load remembers the
 * path and parses the file into mValues, after which ApplyVolume and ApplyToWindow push the values
 * into the running program. The Remember methods go the other way: they update mValues and call
 * Save when something changed. Load has to come first, since Save does nothing without a path.
 */
#include "Engine/Core/Settings.h"

#include "Engine/Audio/SoundSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Levels/JsonFile.h"
#include "Engine/Platform/AtomicFile.h"
#include "Engine/Platform/ContentFile.h"
#include "Engine/Platform/Window.h"

#include <SDL.h>

#include <json/reader.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

namespace
{
// Sizes a window can sensibly take; anything else in the file is not a choice the menus make.
constexpr int kMinSize = 160;
constexpr int kMaxSize = 16384;

void AddProblem(std::string& problem, const std::string& what)
{
    problem += (problem.empty() ? "" : "; ") + what;
}
}

// Each field is judged alone: a bad one keeps its default and adds to problem, while the others
// still count. Blank text, a parse failure or a root that is no object leaves all of them at their
// defaults.
SettingsValues ParseSettings(const std::string& text, std::string& problem)
{
    problem.clear();
    SettingsValues values;
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
    {
        problem = "empty";
        return values;
    }
    Json::Value root;
    std::string errors;
    const Json::CharReaderBuilder builder = JsonReaderSettings();
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    bool parsed = false;
    // The parser throws rather than returning false for some input, such as nesting past its stack
    // limit; either way parsed stays false and errors holds the reason.
    try
    {
        parsed = reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    }
    catch (const std::exception& error)
    {
        errors = error.what();
    }
    if (!parsed)
    {
        // A truncated file keeps nothing: half a file is not the player's choice.
        problem = "not valid JSON (" + errors.substr(0, errors.find('\n', errors.find('\n') + 1)) + ")";
        // The message holds at most the first two lines of errors; without a newline, npos + 1
        // wraps to 0 and the whole text stays. Joining them here keeps the log entry on one line.
        std::replace(problem.begin(), problem.end(), '\n', ' ');
        return values;
    }
    if (!root.isObject())
    {
        problem = "not a JSON object";
        return values;
    }
    if (root.isMember("volume"))
    {
        const Json::Value& volume = root["volume"];
        // The type test has to come first, as asDouble throws on a string or an object. A number
        // out of range is clamped without a problem, so 1.7 becomes 1.
        if (volume.isNumeric() && std::isfinite(volume.asDouble()))
            values.mVolume = std::clamp(volume.asFloat(), 0.0f, 1.0f);
        else
            AddProblem(problem, "\"volume\" is not a number");
    }
    if (root.isMember("windowMode"))
    {
        const Json::Value& mode = root["windowMode"];
        if (mode.isString() && mode.asString() == "windowed")
            values.mWindowMode = WindowMode::Windowed;
        else if (!mode.isString() || mode.asString() != "fullscreen")
            AddProblem(problem, "\"windowMode\" is neither \"fullscreen\" nor \"windowed\"");
    }
    // SettingsToJson writes null when no size is chosen, so null is not a problem.
    if (root.isMember("resolution") && !root["resolution"].isNull())
    {
        const Json::Value& size = root["resolution"];
        const auto fits = [](const Json::Value& v) {
            return v.isInt() && v.asInt() >= kMinSize && v.asInt() <= kMaxSize;
        };
        // Both sizes must fit or neither is used: [1280, 100] fails on its height, and its width
        // is dropped too.
        if (size.isArray() && size.size() == 2 && fits(size[0]) && fits(size[1]))
        {
            values.mWidth = size[0].asInt();
            values.mHeight = size[1].asInt();
        }
        else
            AddProblem(problem, "\"resolution\" is not [width, height] in pixels");
    }
    return values;
}

std::string SettingsToJson(const SettingsValues& values)
{
    std::ostringstream text;
    text << "{\n";
    // Rounded to three decimals: 0.33333 becomes 333 / 1000 and is written as 0.333.
    text << "    \"volume\": " << std::round(values.mVolume * 1000.0f) / 1000.0f << ",\n";
    text << "    \"windowMode\": \"" << (values.mWindowMode == WindowMode::Windowed ? "windowed" : "fullscreen")
         << "\",\n";
    if (values.mWidth > 0 && values.mHeight > 0)
        text << "    \"resolution\": [" << values.mWidth << ", " << values.mHeight << "]\n";
    else
        text << "    \"resolution\": null\n";
    text << "}\n";
    return text.str();
}

std::string DescribeSettings(const SettingsValues& values)
{
    std::ostringstream text;
    text << "volume " << values.mVolume << ", "
         << (values.mWindowMode == WindowMode::Windowed ? "windowed" : "full screen");
    if (values.mWidth > 0 && values.mHeight > 0)
        text << ", " << values.mWidth << " x " << values.mHeight;
    return text.str();
}

void UserSettings::Load(const std::string& path)
{
    // Stored before reading, so a later Save has a path even when this read fails.
    mPath = path;
    mValues = SettingsValues();
    // The checked reader: a FIFO or a huge file in its place must not stall the start.
    std::string text, why;
    if (!ReadContentFile(path, text, &why, 1u << 20))
    {
        if (IsMissingFileError(why))
            LogMessage("Settings: " + path + " not found; defaults: " + DescribeSettings(mValues));
        else
            LogMessage("Settings: " + why + "; defaults: " + DescribeSettings(mValues));
        return;
    }
    std::string problem;
    mValues = ParseSettings(text, problem);
    if (problem.empty())
        LogMessage("Settings loaded from " + path + ": " + DescribeSettings(mValues));
    else
        LogMessage("Settings: " + path + ": " + problem + "; using " + DescribeSettings(mValues));
}

bool UserSettings::Save()
{
    if (mPath.empty())
        return false;
    std::string error;
    if (WriteFileAtomically(mPath, SettingsToJson(mValues), &error))
        return true;
    LogMessage("Settings not saved: " + error);
    return false;
}

void UserSettings::ApplyVolume() const
{
    gMasterVolume = mValues.mVolume;
    gSavedVolume = mValues.mVolume;
}

void UserSettings::ApplyToWindow(Window& window) const
{
    if (!window.mHandle)
        return;
    // However the border flag stands, two toggles reach either state.
    for (int i = 0; i < 2 && CurrentWindowMode(window) != mValues.mWindowMode; ++i)
        window.ToggleBorder();
    if (mValues.mWidth > 0 && mValues.mHeight > 0)
        window.SetSize(static_cast<float>(mValues.mWidth), static_cast<float>(mValues.mHeight));
    // The first size event is not taken as the client size; this one must be.
    int width = 0, height = 0;
    // The size is read back because the window system may not grant the one requested.
    SDL_GetWindowSize(window.mHandle, &width, &height);
    if (width > 0 && height > 0)
    {
        Application& app = Application::Instance();
        app.mClientWidth = static_cast<float>(width);
        app.mClientHeight = static_cast<float>(height);
    }
}

void UserSettings::RememberVolume(float volume)
{
    // NaN and infinities become full volume, since clamp cannot repair a NaN. The comparison then
    // keeps an unchanged volume from rewriting the file.
    volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    if (volume == mValues.mVolume)
        return;
    mValues.mVolume = volume;
    Save();
}

void UserSettings::RememberWindowMode(WindowMode mode)
{
    // Built as a copy so that mode and size are compared together. Going full screen drops a
    // chosen 1280 x 720, and the file then says null.
    SettingsValues next = mValues;
    next.mWindowMode = mode;
    if (mode == WindowMode::FullScreen)
        next.mWidth = next.mHeight = 0;
    if (next == mValues)
        return;
    mValues = next;
    Save();
}

void UserSettings::RememberSize(int width, int height)
{
    if (width == mValues.mWidth && height == mValues.mHeight)
        return;
    mValues.mWidth = width;
    mValues.mHeight = height;
    // A failed save is only logged; the new size stays in mValues all the same.
    Save();
}

WindowMode CurrentWindowMode(const Window& window)
{
    if (!window.mHandle)
        return WindowMode::FullScreen;
    const Uint32 flags = SDL_GetWindowFlags(window.mHandle);
    // A borderless window counts as full screen even without SDL's full-screen flag.
    return flags & (SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN) ? WindowMode::FullScreen : WindowMode::Windowed;
}
