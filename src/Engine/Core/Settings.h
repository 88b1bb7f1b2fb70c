// UserSettings: what the player chose in the menus and gets back at the next
// start: the master volume, the window mode (full screen or windowed) and
// the window size a resolution button picked. They live in "settings.json"
// in the per-user directory and the file is rewritten atomically whenever a
// choice changes, with every value held, so one choice never loses another.
//
// A missing, empty, truncated or wrongly typed file gives the defaults (a key
// of the wrong type only that key's default) and one log line; nothing else.
//
// Usage: UserSettings& settings = UserSettings::Instance();
//        settings.Load(UserDirectory() + "settings.json"); settings.ApplyVolume(); settings.ApplyToWindow();
//        settings.RememberVolume(gMasterVolume);   // a volume button
#pragma once

#include "Engine/Core/Singleton.h"

#include <string>

class Window;

enum class WindowMode
{
    FullScreen,
    Windowed,
};

struct SettingsValues
{
    float mVolume = 1.0f;
    WindowMode mWindowMode = WindowMode::FullScreen;
    // 0 x 0: no size chosen; the window keeps the size its mode gives it.
    int mWidth = 0;
    int mHeight = 0;

    bool operator==(const SettingsValues&) const = default;
};

// Reads the file's text; what is wrong with it goes to problem ("" when nothing).
SettingsValues ParseSettings(const std::string& text, std::string& problem);
std::string SettingsToJson(const SettingsValues& values);
std::string DescribeSettings(const SettingsValues& values);

class UserSettings : public ISingleton<UserSettings>
{
public:
    // Reads the file at path (the file Save writes from now on); logs one line either way.
    void Load(const std::string& path);
    // False (with a log line) when the file could not be written; the old one stays.
    bool Save();

    // gMasterVolume and the volume kept while minimised.
    void ApplyVolume() const;
    // The window mode, then the chosen size; the client size follows.
    void ApplyToWindow(Window& window) const;

    // Each saves when the value changed.
    void RememberVolume(float volume);
    // Full screen drops a chosen size: it covers the monitor.
    void RememberWindowMode(WindowMode mode);
    void RememberSize(int width, int height);

    SettingsValues mValues;
    std::string mPath;

private:
    friend class ISingleton<UserSettings>;
    UserSettings() = default;
};

// The mode the window shows now: full screen when it has no border.
WindowMode CurrentWindowMode(const Window& window);
