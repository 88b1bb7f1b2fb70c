/*
 * Runs a repeating on, off and warning cycle from one stopwatch. Update derives mOn and mWarning
 * from the elapsed time and sets the beam's alpha from them, while the contact handlers read mOn
 * to decide whether a touching player respawns.
 */
#include "Game/LevelObjects/Laser2.h"

#include "Engine/Audio/SoundSystem.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/GameCollisionGroups.h"
#include "Game/LevelObjects/ContactHelpers.h"
#include "Game/Player/Respawn/RespawnPlayer.h"

namespace
{
constexpr float kOnSeconds = 4.0f;
constexpr float kCycleSeconds = 10.0f;
constexpr float kWarnSeconds = 0.7f;
// The warning flickers between a faint glow and almost nothing.
constexpr float kFlickerSeconds = 0.06f;
constexpr float kGlowAlpha = 0.35f;
constexpr float kDimAlpha = 0.08f;
constexpr float kWarnVolume = 0.5f;
const char* const kWarnSound = "LASER WARNING.wav";

float WarningAlpha(float t)
{
    // Counts 0.06 s steps since the warning began at 9.3 s: at t = 9.33 the step is 0 and the beam
    // glows, at t = 9.38 it is 1 and the beam dims.
    const int flick = static_cast<int>((t - (kCycleSeconds - kWarnSeconds)) / kFlickerSeconds);
    return flick % 2 == 0 ? kGlowAlpha : kDimAlpha;
}
}

Laser2::Laser2()
{
    m_name = "Laser2";
    mTimer.Reset();
}

void Laser2::MakeGhost()
{
    if (mOwner)
        if (Collider* collider = mOwner->GetComponent<Collider>())
            collider->isGhost = true;
}

void Laser2::Initialize()
{
    MakeGhost();
    if (!mOwner)
        return;
    // The handlers need an owner; the ended event gets an empty one, so that all three collision
    // events are handled alike.
    mOwner->mEvents.RegisterHandler(this, &Laser2::HandleContact);
    mOwner->mEvents.RegisterHandler(this, &Laser2::HandleStay);
    mOwner->mEvents.RegisterHandler(this, &Laser2::IgnoreEnded);
    SubscribeOnce(mOwner, Messaging::KeyOf<OnCollisionStarted>());
    SubscribeOnce(mOwner, Messaging::KeyOf<OnCollisionPersisted>());
    SubscribeOnce(mOwner, Messaging::KeyOf<OnCollisionEnded>());
    GetSound(kWarnSound);
}

void Laser2::Warn()
{
    SoundVoice* hum = PlaySound(kWarnSound);
    if (!hum)
        return;
    // Heard near the beam only, like the steam's hiss; the next sound update
    // gives it its volume for the distance.
    hum->mPositional = true;
    hum->mSourcePosition = mOwner && mOwner->mTransform ? mOwner->mTransform->mPosition : Vec2{0.0f, 0.0f};
    hum->mVolume = kWarnVolume;
    hum->SetVolume(0.0f);
}

void Laser2::Update()
{
    // Repeated each update so that the beam stays a ghost even if something made its collider
    // solid in between.
    MakeGhost();
    if (!mRenderable && mOwner)
        mRenderable = mOwner->GetComponent<Graphics::Renderable>();
    const float t = mTimer.Elapsed();
    if (t > 0.0f)
    {
        // On below 4 s, off from 4 s up to 10 s, then the watch restarts. A frame that arrives at
        // t = 10.02 starts the new cycle there; the extra 0.02 s is not carried over.
        if (t >= kOnSeconds && t < kCycleSeconds)
        {
            mOn = false;
        }
        else if (t >= kCycleSeconds)
        {
            mTimer.Reset();
            mOn = true;
        }
    }
    // t was read before the reset, so on the frame the beam comes on it is still 10 or more and no
    // warning shows.
    const bool warning = !mOn && t >= kCycleSeconds - kWarnSeconds && t < kCycleSeconds;
    // Only the change from not warning to warning starts the hum, so it plays once per cycle and
    // not every frame.
    if (warning && !mWarning)
        Warn();
    mWarning = warning;
    if (Graphics::Renderable* renderable = mRenderable.Get())
        renderable->mColor.w = mOn ? 1.0f : (mWarning ? WarningAlpha(t) : 0.0f);
}

void Laser2::HandleContact(OnCollisionStarted* event) { Burn(event); }

// Standing in the beam as it comes on burns too, or the warning would warn of nothing.
void Laser2::HandleStay(OnCollisionPersisted* event) { Burn(event); }

void Laser2::Burn(const CollisionEvent* event)
{
    // The collider is a ghost even while the beam burns, so mOn decides here, not isGhost.
    if (mOn && event && event->IsGroup(GameGroups::kPlayer.Id()))
        RespawnPlayer();
}
