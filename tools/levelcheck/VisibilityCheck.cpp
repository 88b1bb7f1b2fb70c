/*
 * Collects one line of text for each object that a pause menu, lever or spawner turns on but whose
 * renderables would all stay unseen. Pause menu lists are judged first, on the level as it stands.
 * Then levers' targets are switched on, spawners each make one object, and both groups are updated
 * before they are judged. FindShownLater gathers the exceptions and WhyNeverSeen gives the verdict
 * for all three groups, so the exceptions must be gathered again once the level has changed.
 */
#include "VisibilityCheck.h"

#include "Engine/Graphics/GraphicsComponents/LineRenderer.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Objects/WeakRef.h"
#include "Game/Enemies/SlothStateMachine.h"
#include "Game/LevelObjects/ActivObject.h"
#include "Game/LevelObjects/Activable.h"
#include "Game/LevelObjects/Spawner.h"
#include "Game/UI/AlphaBlink.h"
#include "Game/UI/AlphaReducer.h"
#include "Game/UI/PauseComponent.h"
#include "Game/UI/TimerBlink.h"

#include <cstdio>
#include <set>

namespace
{
std::string Where(const GameObject& object)
{
    return "object \"" + object.mName + "\" (ID " + std::to_string(object.mId) + ")";
}

// %g drops trailing zeros, so an alpha of 0 reads "0" in a report, where std::to_string would give
// "0.000000".
std::string Number(float value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%g", static_cast<double>(value));
    return text;
}

// Objects whose renderable something shows again after it has been hidden.
struct ShownLater
{
    // mVisibility excuses an object from the mIsVisible test and mAlpha from the alpha test. The
    // bare pointers serve only as keys to compare, so a set describes the level at the moment it
    // was built.
    std::set<const GameObject*> mVisibility;
    std::set<const GameObject*> mAlpha;
};

ShownLater FindShownLater()
{
    ShownLater later;
    for (const auto& object : GameObjectManager::Instance().mObjects)
    {
        if (!object->mAlive)
            continue;
        // A sloth hides and shows its sleep bubble, cone and "!" itself.
        if (const auto* sloth = object->GetComponent<SlothStateMachine>())
            for (const WeakRef<GameObject>* companion : {&sloth->mZObject, &sloth->mVisionObject, &sloth->mExclamationObject})
                if (const GameObject* shown = companion->Get())
                {
                    later.mVisibility.insert(shown);
                    later.mAlpha.insert(shown);
                }
        // A reducer counts for the object it refers to, not for its owner. It excuses alpha alone:
        // a target with mIsVisible false is still reported.
        if (const auto* reducer = object->GetComponent<AlphaReducer>())
            if (const GameObject* target = reducer->object.Get())
                later.mAlpha.insert(target);
        // The blinks, unlike the reducer, count for the object that carries them.
        if (object->GetComponent<AlphaBlink>() || object->GetComponent<TimerBlink>())
            later.mAlpha.insert(object.get());
    }
    return later;
}

struct NeverSeen
{
    std::string mComponent;  // the first renderable that draws
    std::string mWhy;        // empty when the object can be seen
};

// Why an object that is on can still never be seen. Only renderables that
// draw count: a collider's outline buffer draws nothing.

NeverSeen WhyNeverSeen(const GameObject& object, const ShownLater& later)
{
    NeverSeen never;
    std::string& why = never.mWhy;
    for (const auto& component : object.mComponents)
    {
        const auto* renderable = dynamic_cast<const Graphics::Renderable*>(component.get());
        if (!renderable || !component->mAlive || dynamic_cast<const Graphics::LineRenderer*>(renderable))
            continue;
        if (!renderable->mIsVisible && !later.mVisibility.count(&object))
        {
            // Only the first reason is kept, but the loop goes on, as a later renderable may still
            // be seen.
            if (why.empty())
            {
                never.mComponent = renderable->m_name;
                why = "its renderable has mIsVisible false and nothing sets it true";
            }
            continue;
        }
        // Written as "not above 0" so that a negative or NaN alpha counts as unseen too; 0.01
        // passes.
        if (!(renderable->mColor.w > 0.0f) && !later.mAlpha.count(&object))
        {
            if (why.empty())
            {
                never.mComponent = renderable->m_name;
                why = "its renderable's alpha stays " + Number(renderable->mColor.w) + " and nothing raises it";
            }
            continue;
        }
        // One renderable that passes both tests is enough. The fresh result drops any reason noted
        // before: with alphas 0 and then 1, the object counts as seen.
        return {};
    }
    // Nothing that draws at all is no fault here: an invisible switched block, say.
    return never;
}

// Two updates: the first may only find the parts a driven object shows itself with.
void UpdateTwice(GameObject& object)
{
    // The inner loop goes by index and reads the size again each time, because an Update may add
    // components, which could invalidate an iterator.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < object.mComponents.size(); ++i)
            if (object.mComponents[i]->mAlive)
                object.mComponents[i]->Update();
}

// Weak references, because updates run between recording an entry and reporting it, and either
// object may be gone by then.
struct SwitchedOn
{
    WeakRef<GameObject> mTarget;
    WeakRef<GameObject> mSwitch;
    // The name of the target's ActivObject, which the report gives instead of the renderable's
    // name.
    std::string mComponent;
};

std::vector<SwitchedOn> SwitchTargetsOn()
{
    std::vector<SwitchedOn> switched;
    std::set<uint64_t> seen;
    for (const auto& object : GameObjectManager::Instance().mObjects)
    {
        const auto* lever = object->mAlive ? object->GetComponent<Activable>() : nullptr;
        if (!lever)
            continue;
        // Paths and actions are paired by index, up to the end of the shorter list: 3 paths with 2
        // actions give 2 pairs.
        for (size_t i = 0; i < lever->m_activableCogPaths.size() && i < lever->m_activableObjectActions.size(); ++i)
        {
            const ActivableObjectAction& action = lever->m_activableObjectActions[i];
            // A set-to-off action never turns its target on.
            if (!action.isToggle && !action.setValue)
                continue;
            GameObject* target = GameObjectManager::Instance().FindObjectById(lever->m_activableCogPaths[i].mId);
            ActivObject* driven = target && target->mAlive ? target->GetComponent<ActivObject>() : nullptr;
            // The ID is recorded only once a live target with an ActivObject is found. If two
            // levers name ID 7, the target is switched once and credited to the lever that comes
            // first in the object list.
            if (!driven || !seen.insert(target->mId).second)
                continue;
            // A toggle is also played as "on", whatever state the target is in now.
            driven->SetActive(true);
            switched.push_back({WeakRef<GameObject>(target), WeakRef<GameObject>(object.get()), driven->m_name});
        }
    }
    return switched;
}

struct Spawned
{
    WeakRef<GameObject> mObject;
    WeakRef<GameObject> mSpawner;
    std::string mArchetype;
};

std::vector<Spawned> SpawnOneEach()
{
    // Collecting first also means that a spawned object with a Spawner of its own does not spawn
    // in turn.
    std::vector<Spawner*> spawners;
    for (const auto& object : GameObjectManager::Instance().mObjects)
        if (auto* spawner = object->mAlive ? object->GetComponent<Spawner>() : nullptr)
            spawners.push_back(spawner);
    // Spawning adds to the object list: walk a copy.
    std::vector<Spawned> spawned;
    for (Spawner* spawner : spawners)
    {
        if (GameObject* made = spawner->Spawn())
            spawned.push_back({WeakRef<GameObject>(made), WeakRef<GameObject>(spawner->mOwner), spawner->ObjectToSpawnName});
    }
    return spawned;
}
}

std::vector<std::string> CheckTurnedOnObjectsVisible()
{
    std::vector<std::string> problems;

    for (const auto& object : GameObjectManager::Instance().mObjects)
    {
        const auto* pause = object->mAlive ? object->GetComponent<PauseComponent>() : nullptr;
        if (!pause)
            continue;
        // Built before anything is switched or spawned, so pause menu objects are judged by the
        // level's own state.
        const ShownLater later = FindShownLater();
        for (const ObjectRef& listed : pause->m_PauseCogPaths)
        {
            const GameObject* shown = GameObjectManager::Instance().FindObjectById(listed.mId);
            if (!shown || !shown->mAlive)
                continue;
            const NeverSeen never = WhyNeverSeen(*shown, later);
            if (!never.mWhy.empty())
                problems.push_back(Where(*shown) + ", " + never.mComponent + ": shown by the pause menu of " +
                                   Where(*object) + ", but never seen: " + never.mWhy);
        }
    }

    const std::vector<SwitchedOn> switched = SwitchTargetsOn();
    const std::vector<Spawned> spawned = SpawnOneEach();
    for (const SwitchedOn& entry : switched)
        if (GameObject* target = entry.mTarget.Get())
            UpdateTwice(*target);
    for (const Spawned& entry : spawned)
        if (GameObject* made = entry.mObject.Get())
            UpdateTwice(*made);

    // Built anew, since spawned objects may bring blinks, reducers or sloths of their own, and the
    // updates may have set references that were empty before.
    const ShownLater later = FindShownLater();
    for (const SwitchedOn& entry : switched)
    {
        const GameObject* target = entry.mTarget.Get();
        const GameObject* lever = entry.mSwitch.Get();
        if (!target || !lever)
            continue;
        const NeverSeen never = WhyNeverSeen(*target, later);
        if (!never.mWhy.empty())
            problems.push_back(Where(*target) + ", " + entry.mComponent + ": switched on by " + Where(*lever) +
                               ", but never seen: " + never.mWhy);
    }
    for (const Spawned& entry : spawned)
    {
        const GameObject* made = entry.mObject.Get();
        const GameObject* spawner = entry.mSpawner.Get();
        if (!made || !spawner || !made->mAlive)
            continue;
        const NeverSeen never = WhyNeverSeen(*made, later);
        // The spawner leads the line, with its ID, because the made object exists only through
        // this check's own Spawn call.
        if (!never.mWhy.empty())
            problems.push_back(Where(*spawner) + ", Spawner: spawns \"" + entry.mArchetype + "\", whose object \"" +
                               made->mName + "\" is never seen: " + never.mWhy);
    }
    return problems;
}
