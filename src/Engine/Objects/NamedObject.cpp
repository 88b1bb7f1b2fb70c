/*
 * Checks life and name before answering with the kept object; otherwise it searches and keeps the
 * result.
 */
#include "Engine/Objects/NamedObject.h"

#include "Engine/Objects/GameObjectManager.h"

GameObject* NamedObject::Get()
{
    if (GameObject* kept = mKept.Get(); kept && kept->mAlive && NamesMatch(kept->mName, mName))
        return kept;
    GameObject* found = FindObjectByName(mName);
    mKept = found;
    return found;
}
