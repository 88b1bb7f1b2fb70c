// LevelChanger: a level exit. When the player's collider starts touching it,
// it requests levelName from "Data/Levels/"; the change happens at the end of
// that frame. In a level with a LevelSummary the summary is shown instead and
// asks for levelName when it ends. Other colliders, and a player who only keeps touching, do
// nothing. musicName is kept for the data files only.
//
// Usage (level file): { "Type": "class LevelChanger", "data": { "levelName": "Level2.level" } }
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Serialization/PropertyList.h"

#include <string>

struct OnCollisionStarted;
struct OnCollisionPersisted;
struct OnCollisionEnded;

class LevelChanger : public Component
{
public:
    PROPERTY_LIST("m_name, levelName, musicName", m_name, levelName, musicName)

    void Initialize() override;
    void HandleLevelExit(OnCollisionStarted* event);
    void IgnorePersisted(OnCollisionPersisted*) {}
    void IgnoreEnded(OnCollisionEnded*) {}

    std::string levelName;
    std::string musicName;
};
