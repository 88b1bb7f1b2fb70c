// HUDManager: the in-game HUD. Two digit objects show the number of
// collectibles caught in this level, a medal object shows bronze, silver or
// gold for the share of the level's total, and an icon shows whether the
// player is camouflaged. The four objects belong to the level; they are named
// by ID and resolved once they exist.
//
// The medal thresholds are one shared value (gMedalThresholds) that every
// HUD's Initialize sets from its own level's shares; a share of 0 or less
// (a level that gives none reads as 0) keeps the usual 0.3, 0.6 or 0.9.
//
// Usage (level file): { "Type": "class HUDManager", "tensCP": 11, "unitsCP": 12, "flyCP": 13, "medalCP": 14,
//     "percentage_for_bronze": 0.5, "percentage_for_silver": 0.7, "percentage_for_gold": 0.95 }
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/ObjectRef.h"
#include "Engine/Serialization/PropertyList.h"

#include <cstdint>
#include <string>

struct MedalThresholds
{
    float mBronze = 0.3f;
    float mSilver = 0.6f;
    float mGold = 0.9f;
};

extern MedalThresholds gMedalThresholds;

class HUDManager : public Component
{
public:
    HUDManager();
    PROPERTY_LIST("tensCP, unitsCP, flyCP, medalCP, percentage_for_bronze, percentage_for_silver, "
                  "percentage_for_gold",
                  tensCP, unitsCP, flyCP, medalCP, percentage_for_bronze, percentage_for_silver,
                  percentage_for_gold)

    void Initialize() override;
    void Update() override;

    // The digit picture for value; two or more digits name no file and fall back.
    static std::string DigitTexture(int value);
    // The medal for count of total, or empty when none is earned yet.
    static std::string MedalTexture(int count, int total);

    ObjectRef tensCP{static_cast<uint64_t>(-1)};
    ObjectRef unitsCP{static_cast<uint64_t>(-1)};
    ObjectRef flyCP{static_cast<uint64_t>(-1)};
    ObjectRef medalCP{static_cast<uint64_t>(-1)};
    float percentage_for_bronze = MedalThresholds{}.mBronze;
    float percentage_for_silver = MedalThresholds{}.mSilver;
    float percentage_for_gold = MedalThresholds{}.mGold;
    int mLastShownCount = 0;

private:
    WeakRef<GameObject> mTens;
    WeakRef<GameObject> mUnits;
    WeakRef<GameObject> mFly;
    WeakRef<GameObject> mMedal;
};
