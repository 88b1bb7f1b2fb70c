// Activable: a lever. A hit by the tongue or the fake tongue flips it (at most
// once per 2 s after the last collision start on it, or after construction)
// and applies its actions to its targets: entry i of m_activableObjectActions
// to the ActivObject of the object with ID m_activableCogPaths[i]. An
// optional timer re-applies the actions mTimerDuration seconds after a
// collision start (one-shot) or every mTimerDuration seconds (repeating),
// without flipping the lever.
//
// Targets are held weakly and looked up again by ID whenever they are gone.
//
// Usage (level file): { "Type": "class Activable", "data": { "m_activableCogPaths": [42],
//     "m_activableObjectActions": [ { "isToggle": true } ], "mbUseTimer": false } }
#pragma once

#include "Engine/Core/Stopwatch.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/ObjectRef.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Serialization/PropertyList.h"
#include "Game/LevelObjects/ActivableObjectAction.h"

#include <string>
#include <vector>

struct OnCollisionStarted;
struct OnCollisionPersisted;
struct OnCollisionEnded;

namespace Graphics
{
class Renderable;
}

inline constexpr float kSwitchGuardSeconds = 2.0f;

class Activable : public Component
{
public:
    Activable();
    PROPERTY_LIST("m_activableCogPaths, m_activableObjectActions, mbUseTimer, mbTimerRepeat, mTimerDuration, "
                  "m_textname, m_textname_off, original",
                  m_activableCogPaths, m_activableObjectActions, mbUseTimer, mbTimerRepeat, mTimerDuration,
                  m_textname, m_textname_off, original)

    void Initialize() override;
    void Update() override;
    void LateUpdate() override;

    void HandleTongueHit(OnCollisionStarted* event);
    void IgnorePersisted(OnCollisionPersisted*) {}
    void IgnoreEnded(OnCollisionEnded*) {}
    void ApplyActions();

    std::vector<ObjectRef> m_activableCogPaths;
    std::vector<ActivableObjectAction> m_activableObjectActions;
    bool mbUseTimer = false;
    bool mbTimerRepeat = false;
    float mTimerDuration = 8.0f;
    std::string m_textname = "Palanca on.png";
    std::string m_textname_off = "Palanca off.png";
    bool original = false;

    bool mIsOn = false;
    bool mTimerArmed = false;
    Stopwatch mTimer;
    WeakRef<Graphics::Renderable> mRenderable;

private:
    // The live object of target i, looked up again by ID when the cache is gone.
    GameObject* ResolveTarget(size_t index);
    void Switch();
};
