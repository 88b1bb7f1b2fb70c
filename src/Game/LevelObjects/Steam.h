// Steam: a driven steam vent. Switched on it plays its short start
// animation, then the 9-frame loop, solid and with its positional
// "VAPOR LOOP.wav" playing, and hurts the player (an ordinary hit with
// knock-back) while it is on and solid. Switched off it falls silent and
// harmless at once, but stays visible and solid until the loop reaches its
// last frame and the end animation has played; then it hides as an invisible
// ghost. Off during the start animation (or off from the beginning) it hides
// at once. The phase is the atlas the AnimComp shows.
//
// The vent owns its looping voice and releases it when destroyed.
//
// Usage (level file): { "Type": "class Steam", "data": { "original_activate": true } } on an object
//     with a Graphics::AnimComp and a Collider.
#pragma once

#include "Engine/Objects/WeakRef.h"
#include "Engine/Serialization/PropertyList.h"
#include "Game/LevelObjects/ActivObject.h"

#include <string>

class SoundVoice;
struct CollisionEvent;

namespace Graphics
{
class AnimComp;
}

inline const std::string kSteamStart = "Smoke ani start.png";
inline const std::string kSteamLoop = "Smoke Ani.png";
inline const std::string kSteamEnd = "Smoke ani end.png";

class Steam : public ActivObject
{
public:
    Steam() = default;
    ~Steam() override;
    Steam(const Steam&) = delete;
    Steam& operator=(const Steam&) = delete;
    PROPERTY_LIST("is_active, original_activate", is_active, original_activate)

    void InitActiv() override;
    void UpdateActiv() override;
    void HandleCollisionStarted(OnCollisionStarted* event) override;
    void HandleCollisionPersisted(OnCollisionPersisted* event) override;

    WeakRef<Graphics::AnimComp> mAnim;
    SoundVoice* mSteamSound = nullptr;
    float mTime = 0.0f;

private:
    void EnterPhase(const std::string& atlas, int columns);
    void Reset();
    void Scald(CollisionEvent* event);
};
