// CamouflageComponent: on the player. While mActive is set (the tongue
// delivered the camouflage fly) the body and the head are drawn at mAlpha and
// CamouflageActive is raised; otherwise the body is opaque, the flag is down
// and the head is left to HeadComponent (which hides it while the tongue is
// out), so the two work in either order on the player.
// While the player blinks after a hit (its AlphaBlink is active) or lies dead
// (its HeadComponent hides everything) it leaves the alphas alone. The launch of the fly and the respawn clear mActive.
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
