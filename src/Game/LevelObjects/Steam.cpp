/*
 * Drives a vent through start, loop and end animations, with the AnimComp's atlas name as the only
 * record of the phase. UpdateActiv reads phase and frame, then moves on through EnterPhase or
 * hides the vent through Reset. Contacts go to Scald, which hurts only while the vent is both on
 * and solid.
 */
#include "Game/LevelObjects/Steam.h"

#include "Engine/Audio/SoundSystem.h"
#include "Engine/Core/FrameRateController.h"
#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Game/GameCollisionGroups.h"
#include "Game/LevelObjects/ContactHelpers.h"
#include "Game/LevelObjects/HazardHit.h"

namespace
{
constexpr float kSteamFrameDelay = 0.06f;
constexpr float kSteamVolume = 0.05f;
// The frame tests in UpdateActiv use the last index of each strip, 3, 8 and 7, so they must change
// together with these counts.
constexpr int kStartColumns = 4;
constexpr int kLoopColumns = 9;
constexpr int kEndColumns = 8;
}

Steam::~Steam() { ReleaseVoice(mSteamSound); }

void Steam::InitActiv()
{
    m_name = "Steam";
    if (mOwner)
        mCollider = mOwner->GetComponent<Collider>();
    GetTexture(kSteamStart);
    GetTexture(kSteamLoop);
    GetTexture(kSteamEnd);
    GetSound("VAPOR LOOP.wav");
    mSteamSound = PlayLoopedSound("VAPOR LOOP.wav", mOwner, true);
    if (mSteamSound)
        mSteamSound->mVolume = kSteamVolume;
}

void Steam::EnterPhase(const std::string& atlas, int columns)
{
    Graphics::AnimComp* anim = mAnim.Get();
    if (!anim)
        return;
    anim->SetTexture(atlas);
    // UpdateActiv compares this name to find the phase; without it the vent would never leave its
    // current one.
    anim->mAtlasName = atlas;
    anim->CompColumns = columns;
    anim->CompRows = 1;
    anim->CompDelays.assign(static_cast<size_t>(columns), kSteamFrameDelay);
    // Strips differ in length: the loop leaves at frame 8, but the end strip has only frames 0 to
    // 7.
    anim->mFrame = 0;
}

// Rewinds to the start strip, stopped, transparent and ghost, ready for the next switch-on.
void Steam::Reset()
{
    EnterPhase(kSteamStart, kStartColumns);
    if (Graphics::AnimComp* anim = mAnim.Get())
    {
        anim->mPlaying = false;
        anim->mColor.w = 0.0f;
    }
    SetGhost(true);
}

void Steam::UpdateActiv()
{
    if (!CachedCollider())
        return;
    // The AnimComp is looked up until found, and the start strip is set once at that moment.
    if (!mAnim && mOwner)
    {
        mAnim = mOwner->GetComponent<Graphics::AnimComp>();
        EnterPhase(kSteamStart, kStartColumns);
    }
    mTime += static_cast<float>(FRC::FrameRateController::Instance().mDt);
    Graphics::AnimComp* anim = mAnim.Get();
    // A copy taken before any change, so one update makes at most one phase step.
    const std::string phase = anim ? anim->mAtlasName : std::string();
    const uint32_t frame = anim ? anim->mFrame : 0;
    if (is_active)
    {
        if (mSteamSound)
            mSteamSound->SetPaused(false);
        if (anim)
        {
            anim->mColor.w = 1.0f;
            anim->mPlaying = true;
        }
        // Must come before the phase tests, because Reset below makes the vent a ghost again.
        SetGhost(false);
        if (phase == kSteamStart && frame >= 3)
            EnterPhase(kSteamLoop, kLoopColumns);
        else if (phase == kSteamEnd)
            Reset();
    }
    else
    {
        if (mSteamSound)
            mSteamSound->SetPaused(true);
        // Switched off at loop frame 2, the vent plays on to frame 8, then the end strip to frame
        // 7, and only then hides.
        if (phase == kSteamLoop && frame >= 8)
            EnterPhase(kSteamEnd, kEndColumns);
        else if (phase == kSteamEnd && frame >= 7)
            Reset();
        // Off before the loop began (or from the start): nothing leads on to
        // the end animation from here, so the vent hides at once.
        else if (phase == kSteamStart)
            Reset();
    }
}

void Steam::HandleCollisionStarted(OnCollisionStarted* event) { Scald(event); }
void Steam::HandleCollisionPersisted(OnCollisionPersisted* event) { Scald(event); }

void Steam::Scald(CollisionEvent* event)
{
    // Only steam that is there burns: a ghost vent is hidden (its reset
    // frame, or switched on but not shown yet).
    const Collider* own = mCollider.Get();
    // is_active is tested besides the ghost flag because a vent that is switched off stays solid
    // while its animation runs out.
    if (!is_active || !own || own->isGhost)
        return;
    if (Collider* player = event ? event->ColliderIn(GameGroups::kPlayer.Id()) : nullptr)
        HitPlayer(player, mOwner, false);
}
