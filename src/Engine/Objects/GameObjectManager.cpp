/*
 * Keeps the list of objects and runs the per-frame passes over it. The update passes visit objects
 * in list order and, within each, components in attach order. Killing leaves the list unchanged,
 * so pointers stay usable until RemoveDead takes the dead out and destroys them. Lookups walk the
 * same list from the front, so the oldest match wins.
 */
#include "Engine/Objects/GameObjectManager.h"

#include "Engine/Core/Globals.h"

#include <cctype>

bool NamesMatch(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // The casts matter: std::tolower is undefined for most negative values, which a plain char
    // above 127 can have.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

GameObject* GameObjectManager::CreateObject(const std::string& name, bool withTransform)
{
    // The list may reallocate as it grows, but the object itself stays put, so the returned
    // pointer remains good.
    mObjects.push_back(std::make_unique<GameObject>(name, withTransform));
    return mObjects.back().get();
}

GameObject* GameObjectManager::FindObjectByName(const std::string& name) const
{
    // A slot can be null while RemoveDead is compacting, and a component destructor may search the
    // list at that moment.
    for (const auto& object : mObjects)
        if (object && object->mAlive && NamesMatch(object->mName, name))
            return object.get();
    return nullptr;
}

GameObject* GameObjectManager::FindObjectById(uint64_t id) const
{
    for (const auto& object : mObjects)
        if (object && object->mId == id)
            return object.get();
    return nullptr;
}

void GameObjectManager::Kill(GameObject* object)
{
    if (object)
        object->Kill();
}

void GameObjectManager::UpdateAll()
{
    // Indexes, re-reading the sizes: objects and components created during the
    // pass are updated in the same pass.
    for (size_t i = 0; i < mObjects.size(); ++i)
    {
        GameObject* object = mObjects[i].get();
        if (object->mMode == 3)
            continue;
        // While paused, an object in mode 0 updates just those components that set
        // mUpdateWhenPaused; one in mode 1 updates them all.
        const bool full = !gGamePaused || object->mMode == 1;
        for (size_t c = 0; c < object->mComponents.size(); ++c)
        {
            Component* component = object->mComponents[c].get();
            if (full || component->mUpdateWhenPaused)
                component->Update();
        }
    }
}

void GameObjectManager::LateUpdateAll()
{
    // Only what exists when the pass begins is visited.
    const size_t objectCount = mObjects.size();
    for (size_t i = 0; i < objectCount; ++i)
    {
        GameObject* object = mObjects[i].get();
        const size_t componentCount = object->mComponents.size();
        for (size_t c = 0; c < componentCount; ++c)
            object->mComponents[c]->LateUpdate();
    }
}

void GameObjectManager::RemoveDead()
{
    // Compact first, destroy after: a destructor never sees a half-moved list.
    std::vector<std::unique_ptr<GameObject>> dead;
    size_t keep = 0;
    for (size_t i = 0; i < mObjects.size(); ++i)
    {
        if (mObjects[i]->mAlive)
        {
            mObjects[i]->RemoveDeadComponents();
            // With live, dead, live, the third object arrives with keep at 1 and moves to slot 1;
            // the list then shrinks to 2.
            if (keep != i)
                mObjects[keep] = std::move(mObjects[i]);
            ++keep;
        }
        else
            dead.push_back(std::move(mObjects[i]));
    }
    mObjects.resize(keep);
    // Every slot from keep onwards was already empty, so the objects die here, in list order and
    // out of reach of lookups.
    for (auto& object : dead)
        object.reset();
}

void GameObjectManager::KillAll()
{
    for (auto& object : mObjects)
        object->Kill();
}
