// TriggerEnableGloves: a pickup that gives the player the glove textures the
// first time the player touches it, then removes itself.
//
// Usage (level file): { "Type": "class TriggerEnableGloves" } on an object with a ghost Collider.
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"

struct OnCollisionStarted;

class TriggerEnableGloves : public Component
{
public:
    TriggerEnableGloves() { m_name = "TriggerEnableGloves"; }
    void Initialize() override;
    void Update() override;

    void OnTouch(OnCollisionStarted* event);

    WeakRef<GameObject> mPlayer;
};
