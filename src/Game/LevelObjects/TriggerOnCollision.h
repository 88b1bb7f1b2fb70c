// TriggerOnCollision: a generic collision hook. Every collision start on its
// object calls OnTrigger, which derived classes override with their
// reaction; by itself it does nothing.
//
// Usage: class Bell : public TriggerOnCollision { void OnTrigger(OnCollisionStarted* e) override; };
#pragma once

#include "Engine/Objects/Component.h"

struct OnCollisionStarted;

class TriggerOnCollision : public Component
{
public:
    TriggerOnCollision() { m_name = "TriggerOnCollision"; }
    void Initialize() override;
    virtual void OnTrigger(OnCollisionStarted*) {}

private:
    void HandleStarted(OnCollisionStarted* event) { OnTrigger(event); }
};
