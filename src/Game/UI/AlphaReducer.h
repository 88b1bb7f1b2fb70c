// AlphaReducer: while the player touches this object, another object (a
// foreground piece the player walks behind) turns mostly transparent, and
// turns opaque again when the contact ends.
//
// Usage (level file): { "Type": "class AlphaReducer", "object": 123456 } on an object with a ghost Collider.
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/ObjectRef.h"
#include "Engine/Serialization/PropertyList.h"

struct OnCollisionStarted;
struct OnCollisionEnded;

class AlphaReducer : public Component
{
public:
    AlphaReducer() { m_name = "Alpha Reducer"; }
    ~AlphaReducer() override;
    PROPERTY_LIST("object", object)

    void Initialize() override;
    void Update() override;

    void OnTouch(OnCollisionStarted* event);
    void OnLeave(OnCollisionEnded* event);

    ObjectRef object;
    WeakRef<GameObject> mTarget;

private:
    void SetTargetAlpha(float alpha);
};
