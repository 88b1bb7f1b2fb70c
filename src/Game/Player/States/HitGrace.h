// HitGrace: the short safe spell after a hurt. For mTime seconds from the
// hurt, the hazard that hurt the player cannot hurt it again, so a player
// thrown out of steam is not finished off by the same steam on the way out;
// any other hazard still hurts, and a kill still kills. The player keeps
// blinking all the while, which shows it. The damage state adds and starts
// it on the player; a death or a respawn ends it.
//
// Usage: if (HitGrace::Shields(player, hazard)) return;   // in a hazard's hit
//        HitGrace::On(player)->Begin(hazard);              // in the damage state
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"

class GameObject;

class HitGrace : public Component
{
public:
    HitGrace() { m_name = "HitGrace"; }

    // The player's grace, added when it has none yet.
    static HitGrace* On(GameObject* player);
    // True while the player's grace runs against this source.
    static bool Shields(const GameObject* player, const GameObject* source);

    void Begin(GameObject* source);
    // Ends the grace and its blink at once.
    void End();
    bool Running() const { return mRunning; }
    void Update() override;

    float mTime = 1.0f;
    float mTimer = 0.0f;
    WeakRef<GameObject> mSource;

private:
    void Blink(bool on);
    bool mRunning = false;
};
