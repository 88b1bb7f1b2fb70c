// Detector: the sloth's vision cone. A player who overlaps the cone's
// collider while not camouflaged wakes the sloth (mSloth) into its Detect
// state and is killed. The sloth shows, hides and places the cone; the
// Detector only reacts to contacts.
//
// Usage: auto* d = cone->AddComponent<Detector>(); d->mSloth = slothObject;
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Game/Player/Head/CamouflageComponent.h"

#include <string>

class Detector : public Component
{
public:
    Detector() { m_name = "Detector"; }

    void Initialize() override;
    void Update() override;

    void HandleContact(CollisionEvent* event);
    void OnStarted(OnCollisionStarted* event) { HandleContact(event); }
    void OnPersisted(OnCollisionPersisted* event) { HandleContact(event); }

    WeakRef<GameObject> mSloth;
    WeakRef<CamouflageComponent> mPlayerCamouflage;
    std::string mTag;
};
