/*
 * Shows the collected count, the medal and the camouflage state by swapping the textures of four
 * other objects. Initialize publishes the level's medal shares in the global gMedalThresholds,
 * which MedalTexture reads, so it has to run before a medal is worked out. Update finds the four
 * objects and shows nothing until all of them exist.
 */
#include "Game/UI/HUDManager.h"

#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Objects/GameObject.h"
#include "Game/LevelObjects/Collectibles.h"
#include "Game/Player/Head/CamouflageActive.h"

#include <cmath>

MedalThresholds gMedalThresholds;

namespace
{
void Show(const WeakRef<GameObject>& object, const std::string& texture)
{
    GameObject* target = object.Get();
    if (!target)
        return;
    if (auto* renderable = target->GetComponent<Graphics::Renderable>())
    {
        renderable->mTextureName = texture;
        renderable->SetTexture(texture);
    }
}

// A share the level does not give (0, or nonsense) keeps the usual one.
float ShareOr(float share, float usual) { return share > 0.0f && std::isfinite(share) ? share : usual; }

void Resolve(WeakRef<GameObject>& cached, const ObjectRef& ref)
{
    if (!cached)
        cached = ref.Get();
}
}

HUDManager::HUDManager() { m_name = "HUDManager"; }

void HUDManager::Initialize()
{
    // Called only to fill the texture cache, so the results are dropped.
    for (int digit = 0; digit <= 9; ++digit)
        GetTexture(DigitTexture(digit));
    for (const char* name : {"HUD_with_fly.png", "HUD_no_fly.png", "HUD_normal_medal.png", "HUD_bronze_medal.png",
                             "HUD_silver_medal.png", "HUD_gold_medal.png"})
        GetTexture(name);
    // The defaults come from a fresh object because the global may still hold another level's
    // shares.
    const MedalThresholds usual;
    gMedalThresholds.mBronze = ShareOr(percentage_for_bronze, usual.mBronze);
    gMedalThresholds.mSilver = ShareOr(percentage_for_silver, usual.mSilver);
    gMedalThresholds.mGold = ShareOr(percentage_for_gold, usual.mGold);
}

std::string HUDManager::DigitTexture(int value) { return "HUD_" + std::to_string(value) + ".png"; }

std::string HUDManager::MedalTexture(int count, int total)
{
    // A total of 0 gives an infinite share (gold) for any catch, nothing for none.
    const float share = static_cast<float>(count) / static_cast<float>(total);
    std::string medal;
    if (share > gMedalThresholds.mBronze)
        medal = "HUD_bronce_medal.png";
    // Each later test overwrites the earlier result, so the shares must rise from bronze to gold.
    // The comparison is strict: at a silver share of 0.5, 5 of 10 is not enough.
    if (share > gMedalThresholds.mSilver)
        medal = "HUD_silver_medal.png";
    if (share > gMedalThresholds.mGold)
        medal = "HUD_gold_medal.png";
    return medal;
}

void HUDManager::Update()
{
    Resolve(mTens, tensCP);
    Resolve(mUnits, unitsCP);
    Resolve(mFly, flyCP);
    Resolve(mMedal, medalCP);
    // Returning early leaves mLastShownCount alone, so a change made meanwhile is still drawn
    // later.
    if (!mTens || !mUnits || !mFly || !mMedal)
        return;
    if (gCollectedCount != mLastShownCount)
    {
        // A count of 37 splits into 3 and 7; the two digits cover 0 to 99.
        Show(mTens, DigitTexture(gCollectedCount / 10));
        Show(mUnits, DigitTexture(gCollectedCount % 10));
        const std::string medal = MedalTexture(gCollectedCount, gLevelCollectibleTotal);
        // No medal earned yet leaves the present picture in place.
        if (!medal.empty())
            Show(mMedal, medal);
    }
    // Set every frame, since this state can change while the count stays the same.
    Show(mFly, CamouflageActive ? "HUD_with_fly.png" : "HUD_no_fly.png");
    mLastShownCount = gCollectedCount;
}
