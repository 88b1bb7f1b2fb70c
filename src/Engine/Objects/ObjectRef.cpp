/*
 * Resolves an ID through a weak cache, scanning the manager's list only when the cache gives null.
 */
#include "Engine/Objects/ObjectRef.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/GameObjectManager.h"

GameObject* ObjectRef::Get() const
{
    if (GameObject* cached = mCached.Get())
        return cached;
    GameObject* found = GameObjectManager::Instance().FindObjectById(mId);
    mCached = found;
    return found;
}
