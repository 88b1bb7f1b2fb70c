// CamouflageComponent: on the player. While mActive is set (the tongue
// delivered the camouflage fly) the body and the head are drawn at mAlpha and
// CamouflageActive is raised; otherwise both are opaque and the flag is down.
// While the player blinks after a hit (its AlphaBlink is active) it leaves
// the alphas alone. The launch of the fly and the respawn clear mActive.
//
// Usage: player->GetComponent<CamouflageComponent>()->mActive = true;
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"

class GameObject;

class CamouflageComponent : public Component
{
public:
    CamouflageComponent() { m_name = "CamouflageComponent"; }

    void Initialize() override;
    void Update() override;

    WeakRef<GameObject> mPlayer;
    WeakRef<GameObject> mHead;
    bool mActive = false;
    float mAlpha = 0.5f;
};
