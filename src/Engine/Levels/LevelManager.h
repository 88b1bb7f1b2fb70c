// LevelManager: holds the level object and performs level changes at one
// fixed point of the frame (after drawing, before dead objects are
// destroyed), so nothing is destroyed while the frame still uses it.
//
// RequestLevelChange only records the request (a later one in the same frame
// wins); ProcessLevelChange, once per frame, frees the running level and loads
// the requested file. A request made while a level loads is lost.
// gLevelJustChanged is true during the frame after a change.
// ReloadCurrentLevel asks for the running level's own file again (F5 while
// designing): everything is freed and read from disk anew. A file that no
// longer parses (or is gone) is not loaded: the running level goes on, and
// the mistake (file, line, column) goes to the log and stays on screen until
// the next level change (ScreenNotes.h).
//
// Usage: RequestLevelChange("menu tesk.level", "Data/Levels/");
#pragma once

#include "Engine/Core/Singleton.h"
#include "Engine/Levels/Level.h"

#include <json/value.h>

#include <map>
#include <memory>
#include <string>

extern bool gLevelJustChanged;

inline const std::string kNoLevelRequested = "default level, please select a valid one";

class LevelManager : public ISingleton<LevelManager>
{
public:
    // Stores the level under the key and makes it current.
    Level* AddLevel(const std::string& key, std::unique_ptr<Level> level);
    void RequestLevelChange(const std::string& fileName, const std::string& directory);
    void ProcessLevelChange();
    // A change to the file the current level was loaded from; false when none
    // was, or when that file does not parse.
    bool ReloadCurrentLevel();
    // At once: frees the running level and loads it again from root instead of
    // its file (the level editor's edits), without the black frame; the level
    // hook hears LevelLoad::Rebuild, so the game does not count its
    // collectibles into the game's total again.
    void RebuildCurrentLevel(Json::Value root);

    std::map<std::string, std::unique_ptr<Level>> mLevels;
    Level* mCurrentLevel = nullptr;
    bool mPending = false;
    std::string mNextName = kNoLevelRequested;
    std::string mNextDirectory = "Data/Levels/";
    // Where the current level's file was read from, for ReloadCurrentLevel.
    std::string mCurrentDirectory;

private:
    friend class ISingleton<LevelManager>;
    LevelManager() = default;
};

inline void RequestLevelChange(const std::string& fileName, const std::string& directory = "Data/Levels/")
{
    LevelManager::Instance().RequestLevelChange(fileName, directory);
}

inline void ProcessLevelChange() { LevelManager::Instance().ProcessLevelChange(); }
