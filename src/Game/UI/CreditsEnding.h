// CreditsEnding: the end of the credits. Its object's text shows the run's
// flies caught of the total (what the credits cleared, read once at its first
// update); it rides the scroll with its own CreditsComponent, which it stops
// when the object reaches mStopY, and mHoldSeconds later it asks for
// levelName, so the credits end on the menu, not on an empty screen.
//
// Usage (level file): an object with a Transform2D, a Graphics::FontRenderer, a CreditsComponent and
//        { "Type": "class CreditsEnding", "data": { "mStopY": 0, "mHoldSeconds": 4, "levelName": "menu tesk.level" } }
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Serialization/PropertyList.h"

#include <string>

class CreditsEnding : public Component
{
public:
    CreditsEnding() { m_name = "CreditsEnding"; }
    PROPERTY_LIST("mStopY, mHoldSeconds, levelName", mStopY, mHoldSeconds, levelName)

    void Update() override;

    // The words for a run's counts.
    static std::string RunWords(int caught, int total);

    float mStopY = 0.0f;
    float mHoldSeconds = 4.0f;
    std::string levelName = "menu tesk.level";

    bool mShown = false;
    bool mStopped = false;
    bool mRequested = false;
    float mHeld = 0.0f;
    int mCaught = 0;
    int mTotal = 0;
};
