// Level and LevelTest: the one level object turns a level file into live
// objects, sets up the cameras around them, does the level-wide work of each
// frame and tears everything down again. Only its contents change from level
// to level; the LevelManager owns it.
//
// Usage: level->Free(); level->Initialize(); level->Load("menu tesk.level", "Data/Levels/");
#pragma once

#include "Engine/Objects/NamedObject.h"

#include <string>

class Level
{
public:
    virtual void Initialize() = 0;
    virtual void Load(const std::string& fileName, const std::string& directory) = 0;
    virtual void Update() = 0;
    virtual void Free() = 0;
    // Only when the next level file differs from the current one.
    virtual void Unload() = 0;
    virtual ~Level() = default;

    std::string mName;
};

class LevelTest : public Level
{
public:
    LevelTest() { mName = "Default"; }

    void Initialize() override;
    void Load(const std::string& fileName, const std::string& directory) override;
    void Update() override;
    void Free() override;
    void Unload() override {}

private:
    // What the main camera follows.
    NamedObject mPlayer{"player"};
};
