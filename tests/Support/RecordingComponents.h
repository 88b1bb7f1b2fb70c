// Components for tests that record what happens to them, in order, into one
// shared journal ("Update a", "LateUpdate a", "~ a", ...).
//
// Usage: auto* r = object->AddComponent<Recorder>(); r->mLabel = "a"; ... Journal()
#pragma once

#include "Engine/Messaging/Events.h"
#include "Engine/Objects/Component.h"

#include <functional>
#include <string>
#include <vector>

std::vector<std::string>& Journal();

class Recorder : public Component
{
public:
    ~Recorder() override;
    void Update() override;
    void LateUpdate() override;

    std::string mLabel = "?";
    // Runs inside Update, after the journal line.
    std::function<void(Recorder&)> mOnUpdate;
    std::function<void(Recorder&)> mOnLateUpdate;
};

// Registers and subscribes for OnPlayerRespawn in Initialize, as gameplay components do.
class RespawnListener : public Component
{
public:
    void Initialize() override;
    ~RespawnListener() override;
    void OnRespawn(OnPlayerRespawn*);

    int mCalls = 0;
};
