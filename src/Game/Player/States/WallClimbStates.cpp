/*
 * Moves the player up and down a wall and lets it hang there, by changing its position directly
 * with gravity switched off. VerticalClimb_State holds the wall in mSurface and works out whether
 * either end is reached; Idle_VerticalClimb_State keeps neither and reads both from it. Held W or
 * S moves the player, releasing them leads to the hanging state, and pressing the key that points
 * away from the wall starts a fall. Both states turn gravity back on when they exit. If the wall
 * object disappears, either state falls.
 */
#include "Game/Player/States/WallClimbStates.h"

#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/GameCollisionGroups.h"
#include "Game/Player/PlayerContext.h"
#include "Game/Player/States/PlayerAirStates.h"
#include "Game/Player/States/PlayerAudio.h"
#include "Game/Player/States/PlayerGroundStates.h"
#include "Game/Player/States/PlayerStateMachine.h"
#include "Game/Player/Tongue/TongueInput.h"

namespace PlayerSM
{
namespace
{
// Distance per update, not per second, so the climbing speed follows the update rate.
constexpr float kWallStep = 4.0f;
constexpr float kFloorPushAway = 10.0f;

const std::vector<float> kUpDelays = {0.042f, 0.042f, 0.084f, 0.042f, 0.084f,
                                      0.042f, 0.042f, 0.084f, 0.042f, 0.084f};
const std::vector<float> kDownDelays(5, 0.084f);

// (±width, height), negative while the flip flag says the player faces left; head included.
void SetWallScale(PlayerState& state, float width, float height)
{
    // The sign comes from the flip flag and not from the present width, unlike in ApplySize.
    // Without an animation the player counts as facing right.
    const Graphics::AnimComp* anim = state.Anim();
    const bool flipped = anim && anim->mFlipped;
    state.Machine()->SetScale({flipped ? -width : width, height}, true);
}
}

bool PushesOffWall(float playerX, float wallX)
{
    // Only a fresh press counts, so a key still held from the approach does not let go. With the
    // wall at 500 and the player at 440, A pushes off and D does nothing; at equal x neither does.
    return (KeyPressed('A') && wallX > playerX) || (KeyPressed('D') && playerX > wallX);
}

void VerticalClimb_State::Init()
{
    InitPlayerState("VerticalClimb_State", {125.0f, 180.0f});
    mSound = StartPausedLoop("CAMINAPAREDLOOP.wav");
    RegisterCollisionHandlers();
}

void VerticalClimb_State::OnEnter()
{
    PlayerStateMachine* machine = Machine();
    machine->StopBody();
    machine->SetGravity(false);
    // Each entry lifts the player by one step, also when S led here; the first step down then
    // cancels it.
    if (Transform2D* transform = machine->PlayerTransform())
        transform->mPosition.y += kWallStep;
    SetWallScale(*this, 160.0f, 230.0f);
    machine->ApplyColliderScale(*this);
    if (mSurface)
        SetVoicePaused(mSound, false);
}

void VerticalClimb_State::OnExit()
{
    // This also runs on the way to the hanging state, whose OnEnter switches gravity off again, so
    // the exit has to come before that entry.
    Machine()->SetGravity(true);
    SetVoicePaused(mSound, true);
    mUpAnimSet = mDownAnimSet = false;
}

void VerticalClimb_State::SetClimbLook(float width, float height, int frames, float duration,
                                       const std::vector<float>& delays, const char* body, const char* head)
{
    SetWallScale(*this, width, height);
    auto apply = [&](Graphics::AnimComp* anim, float animDuration, const char* texture, const std::vector<float>* d) {
        if (!anim)
            return;
        // The two looks have 10 and 5 frames, so a frame number kept from the longer one could lie
        // beyond the end of the shorter.
        anim->mFrame = 0;
        anim->mFrameTime = 0.0f;
        anim->CompRows = 1;
        anim->CompColumns = frames;
        anim->CompSprites = frames;
        anim->CompDuration = animDuration;
        anim->mLoop = true;
        anim->mTexture = GetTexture(texture);
        if (d)
            anim->CompDelays = *d;
    };
    apply(Anim(), duration, body, &delays);
    GameObject* headObject = PlayerContext::Instance().Head();
    // The head gets the same frame count but a duration of 1, and keeps the delays it already has.
    apply(headObject ? headObject->GetComponent<Graphics::AnimComp>() : nullptr, 1.0f, head, nullptr);
}

void VerticalClimb_State::OnUpdate()
{
    PlayerStateMachine* machine = Machine();
    HandleTongueInput(Player());

    Transform2D* player = machine->PlayerTransform();
    GameObject* surface = mSurface.Get();
    Transform2D* wall = surface ? surface->mTransform : nullptr;
    if (!player || !wall)
    {
        // Nothing left to hold on to.
        machine->ChangeState<Falling_Jump_State>();
        return;
    }
    Vec2& p = player->mPosition;
    const Vec2& s = player->mScale;
    const Vec2& c = wall->mPosition;
    const Vec2& size = wall->mScale;
    // The limits use a quarter of the sprite's height, so part of it may pass the wall's end. For
    // a wall 400 high centred at 0 and a sprite 235 high, climbing stops above 200 - 58.75 =
    // 141.25. Both flags are set before any key is tested, because the hanging state relies on
    // them.
    mBlockedUp = p.y + s.y * 0.25f > c.y + size.y * 0.5f;
    mBlockedDown = c.y - size.y * 0.5f > p.y - s.y * 0.25f;

    // Face the wall.
    const bool mustFaceLeft = p.x - c.x >= 0.0f;
    if (Graphics::AnimComp* anim = Anim(); anim && anim->mFlipped != mustFaceLeft)
        machine->FlipSprite();

    auto keepMoving = [&]() {
        Graphics::AnimComp* anim = Anim();
        if (anim && !anim->mPlaying)
        {
            anim->mPlaying = true;
            SetVoicePaused(mSound, false);
        }
    };
    // W is tested first, so with both keys held the player climbs until the top blocks it, and S
    // takes over.
    if (KeyHeld('W') && !mBlockedUp)
    {
        mDownAnimSet = false;
        // The look is set once per change of direction; setting it in every update would hold the
        // animation at frame 0.
        if (!mUpAnimSet)
        {
            SetClimbLook(165.0f, 235.0f, 10, 10.0f, kUpDelays, "Wall Stick body.png", "Wall Stick head.png");
            mUpAnimSet = true;
        }
        keepMoving();
        p.y += kWallStep;
        return;
    }
    if (KeyHeld('S') && !mBlockedDown)
    {
        mUpAnimSet = false;
        if (!mDownAnimSet)
        {
            SetClimbLook(130.0f, 200.0f, 5, 5.0f, kDownDelays, "quib inverse WS body ss.png",
                         "quib inverse WS head ss.png");
            mDownAnimSet = true;
        }
        keepMoving();
        p.y -= kWallStep;
        return;
    }
    if (PushesOffWall(p.x, c.x))
    {
        machine->ChangeState<Falling_Jump_State>();
        return;
    }
    mUpAnimSet = mDownAnimSet = false;
    // Reached with no climbing key held, or with one whose way is blocked. The hanging state tests
    // the stored flags, so a key held at the end of the wall does not bring the player straight
    // back here.
    machine->ChangeState<Idle_VerticalClimb_State>();
    SetVoicePaused(mSound, true);
}

void VerticalClimb_State::OnStarted(OnCollisionStarted* event)
{
    if (!event->IsGroup(GameGroups::kFloor.Id()))
        return;
    PlayerStateMachine* machine = Machine();
    Transform2D* player = machine->PlayerTransform();
    GameObject* surface = mSurface.Get();
    if (!player || !surface || !surface->mTransform)
        return;
    // The player is moved 10 units away from the wall, on whichever side it hangs, before it
    // stands on the floor.
    if (player->mPosition.x <= surface->mTransform->mPosition.x)
        player->mPosition.x -= kFloorPushAway;
    else
        player->mPosition.x += kFloorPushAway;
    machine->ChangeState<Idle_State>();
    machine->mInAir = false;
}

// No collision handlers are registered here, so contacts do not end the hanging.
void Idle_VerticalClimb_State::Init() { InitPlayerState("Idle_VerticalClimb_State", {125.0f, 180.0f}); }

void Idle_VerticalClimb_State::OnEnter()
{
    PlayerStateMachine* machine = Machine();
    Transform2D* transform = machine->PlayerTransform();
    const float sign = transform && transform->mScale.x > 0.0f ? 1.0f : -1.0f;
    machine->SetScale({sign * 150.0f, 220.0f}, true);
    machine->ApplyColliderScale(*this);
    machine->SetGravity(false);
}

void Idle_VerticalClimb_State::OnExit() { Machine()->SetGravity(true); }

void Idle_VerticalClimb_State::OnUpdate()
{
    PlayerStateMachine* machine = Machine();
    HandleTongueInput(Player());
    const VerticalClimb_State* climb = machine->GetState<VerticalClimb_State>();
    if (!climb)
        return;
    if (!climb->mSurface)
    {
        // Nothing left to hold on to; leaving this state turns gravity back on.
        machine->ChangeState<Falling_Jump_State>();
        return;
    }
    if (KeyHeld('W'))
    {
        if (!climb->mBlockedUp)
            machine->ChangeState<VerticalClimb_State>();
        // Returns even when the way is blocked, so a push away from the wall is ignored while W is
        // held; the S branch does the same.
        return;
    }
    if (KeyHeld('S'))
    {
        if (!climb->mBlockedDown)
            machine->ChangeState<VerticalClimb_State>();
        return;
    }
    Transform2D* player = machine->PlayerTransform();
    GameObject* surface = climb->mSurface.Get();
    if (player && surface && surface->mTransform && PushesOffWall(player->mPosition.x, surface->mTransform->mPosition.x))
    {
        machine->SetGravity(true);
        machine->ChangeState<Falling_Jump_State>();
    }
}
}
