// GameObjectManager: the one list of live GameObjects, in creation order. It
// owns them and drives the per-frame passes: UpdateAll (subject to the pause
// flag and each object's mode), LateUpdateAll (always), RemoveDead (end of
// frame: destroys killed components and objects) and KillAll (level free).
//
// Lookups are linear: FindObjectByName compares lower-cased names and returns
// the first live match; FindObjectById returns the first match, dead or alive.
// Cache what you find as WeakRef (WeakRef.h), or keep a NamedObject (NamedObject.h).
//
// Usage: GameObject* player = GameObjectManager::Instance().FindObjectByName("player");
#pragma once

#include "Engine/Core/Singleton.h"
#include "Engine/Objects/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GameObjectManager : public ISingleton<GameObjectManager>
{
public:
    GameObject* CreateObject(const std::string& name = "GameObject", bool withTransform = false);
    GameObject* FindObjectByName(const std::string& name) const;
    GameObject* FindObjectById(uint64_t id) const;
    void Kill(GameObject* object);

    void UpdateAll();
    void LateUpdateAll();
    void RemoveDead();
    void KillAll();

    std::vector<std::unique_ptr<GameObject>> mObjects;

private:
    friend class ISingleton<GameObjectManager>;
    GameObjectManager() = default;
};

// Object names compare byte-wise with ASCII case ignored.
bool NamesMatch(std::string_view a, std::string_view b);

// Short forms used all over gameplay code.
inline GameObject* FindObjectByName(const std::string& name)
{
    return GameObjectManager::Instance().FindObjectByName(name);
}
