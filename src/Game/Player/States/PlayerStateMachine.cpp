/*
 * Builds the player's states, pairs each with its body animation and holds the movement rules they
 * call from their updates. Initialize adds the states, loads their resources, fills in the
 * animations by position and connects the camera and cursor hooks. After that the states drive
 * everything: they ask for friction, clamping, facing and size changes, and the Check methods turn
 * held keys into state requests. The sign of the sprite's width and the animation's flip flag both
 * express the facing, so code that changes one has to keep the other in step.
 */
#include "Game/Player/States/PlayerStateMachine.h"

#include "Engine/Core/Input.h"
#include "Engine/Graphics/GraphicsComponents/CameraSources.h"
#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/GameCollisionGroups.h"
#include "Game/Player/States/CeilingClimbStates.h"
#include "Game/Player/Respawn/Checkpoint.h"
#include "Game/Player/States/DamageState.h"
#include "Game/Player/States/PlayerAirStates.h"
#include "Game/Player/States/PlayerAudio.h"
#include "Game/Player/PlayerContext.h"
#include "Game/Player/States/PlayerGroundStates.h"
#include "Game/Player/Tongue/TongueAim.h"
#include "Game/Player/States/WallClimbStates.h"
#include "Game/Player/States/ZClimbState.h"

#include <cmath>
#include <string>
#include <vector>

PlayerStateMachine* PlayerStateMachine::sInstance = nullptr;
Vec2 PlayerStateMachine::InitialPosition{0.0f, 0.0f};
Vec2 PlayerStateMachine::LastCheckpointPosition{0.0f, 0.0f};
uint32_t PlayerStateMachine::GloveCounter = 0;

bool KeyHeld(char key) { return Input::Instance().IsPressed(key); }
bool KeyPressed(char key) { return Input::Instance().IsTriggered(key); }

namespace
{
using namespace PlayerSM;

struct BodyAnimation
{
    // Each row has as many delays as frames. A delay of 999 dwarfs the others, so that the last
    // frame in effect stays until the state changes.
    int mFrames;
    std::vector<float> mDelays;
    const char* mTexture;
    // Null: the state keeps its texture with gloves.
    const char* mGloveTexture;
};

std::vector<float> Same(int frames, float delay) { return std::vector<float>(static_cast<size_t>(frames), delay); }

// In the order of the machine's states.
const std::vector<BodyAnimation>& BodyAnimations()
{
    // Rows are matched to states by position alone, so a state added, removed or moved in
    // Initialize needs the same change here. The two equal walk rows are therefore both needed,
    // one for each direction.
    static const std::vector<BodyAnimation> table = {
        {17, Same(17, 0.042f), "Idle body_NG.png", "Idle body.png"},
        {5, {0.042f, 0.084f, 0.084f, 0.084f, 999.0f}, "take off body_NG.png", "Take off body.png"},
        {5, Same(5, 0.08333f), "Falling Loop body_NG.png", "Falling loop body.png"},
        {3, {0.042f, 0.084f, 999.0f}, "Quib jump landing body_NG.png", "Landing body.png"},
        {10, {0.084f, 0.042f, 0.084f, 0.084f, 0.084f, 0.042f, 0.084f, 0.042f, 0.084f, 0.084f}, "Walk body_NG.png",
         "Walk body.png"},
        {10, {0.084f, 0.042f, 0.084f, 0.084f, 0.084f, 0.042f, 0.084f, 0.042f, 0.084f, 0.084f}, "Walk body_NG.png",
         "Walk body.png"},
        {5, Same(5, 0.084f), "Propel body.png", "Propel body.png"},
        {10, Same(10, 0.084f), "Ceiling Stick body.png", "Ceiling Stick body.png"},
        {10, {0.042f, 0.042f, 0.084f, 0.042f, 0.084f, 0.042f, 0.042f, 0.084f, 0.042f, 0.084f}, "Wall Stick body.png",
         "Wall Stick body.png"},
        {10, Same(10, 0.08333f), "damage body_NG.png", "Damage body.png"},
        {10, {0.084f, 0.084f, 0.084f, 0.042f, 0.084f, 0.084f, 0.084f, 0.084f, 0.042f, 0.084f}, "Escalar body.png",
         nullptr},
        {2, Same(2, 0.08333f), "CS anti body.png", "CS anti body.png"},
        {4, Same(4, 0.16f), "CS idle body.png", "CS idle body.png"},
        {6, Same(6, 0.16f), "quib idle SW body ss.png", "quib idle SW body ss.png"},
    };
    return table;
}

const char* const kPreloadedTextures[] = {
    "Idle head.png", "Walk head.png", "Take off head.png", "Landing head.png", "Falling loop head.png",
    "Ceiling Stick head.png", "Wall Stick head.png", "Escalar head.png", "Propel head.png", "Damage head.png",
    "quib inverse WS head ss.png", "quib idle SW head ss.png", "CS idle head.png", "Take off body.png",
    "Falling loop body.png", "Landing body.png", "Propel body.png", "Ceiling Stick body.png", "CS idle body.png",
    "Wall Stick body.png", "quib idle SW body ss.png", "Walk body.png", "Idle body.png", "Damage body.png",
    "CS anti body.png", "quib inverse WS body ss.png",
};

const char* const kPreloadedArchetypes[] = {"DeadPlayer.archetype", "DeadPlayerGloves.archetype",
                                            "CamoulageFly.archetype"};

const char* const kPreloadedSounds[] = {"CAMINAPAREDLOOP.wav", "CAMINARBLOQUE.wav", "MUSICA MUERTE.wav",
                                        "damage.wav"};

// On a jump or fall arc: the play camera holds its height meanwhile.
bool PlayerAirborne()
{
    GameObject* player = PlayerContext::Instance().Player();
    const auto* machine = player ? player->GetComponent<PlayerStateMachine>() : nullptr;
    if (!machine || !machine->mCurrentState)
        return false;
    const State* state = machine->mCurrentState;
    // mCurrentState is known to be set here, so a state that GetState does not find, giving null,
    // cannot match by accident.
    return state == machine->GetState<PlayerSM::Elevating_Jump_State>() ||
           state == machine->GetState<PlayerSM::Falling_Jump_State>();
}
}

PlayerStateMachine::~PlayerStateMachine()
{
    // Clears the pointer only if it is this machine's own; another machine may have taken the
    // place already, and its entry must survive.
    if (sInstance == this)
        sInstance = nullptr;
}

void PlayerStateMachine::Initialize()
{
    LastCheckpointPosition = InitialPosition;
    if (Transform2D* transform = mOwner ? mOwner->mTransform : nullptr)
        transform->mPosition = InitialPosition;

    // The order counts twice: the first entry becomes the starting state, and each index picks the
    // row of BodyAnimations. The loop further down reads a row for every state without checking
    // the table's length, so a state without a row would read past its end.
    std::vector<PlayerState*> states = {
        AddState<Idle_State>(),
        AddState<Elevating_Jump_State>(),
        AddState<Falling_Jump_State>(),
        AddState<Landing_Jump_State>(),
        AddState<MoveRight_State>(),
        AddState<MoveLeft_State>(),
        AddState<Propulsed_State>(),
        AddState<HorizontalClimb_State>(),
        AddState<VerticalClimb_State>(),
        AddState<Damage_State>(),
        AddState<ZClimb_State>(),
        AddState<AnticipationLeave_HorizontalClimb_State>(),
        AddState<Idle_HorizontalClimb_State>(),
        AddState<Idle_VerticalClimb_State>(),
    };
    mInitialState = mNextState = states.front();

    // Entering a state must never read a file.
    for (const char* name : kPreloadedTextures)
        GetTexture(name);
    for (const char* name : kPreloadedArchetypes)
        GetArchetype(name);
    for (const char* name : kPreloadedSounds)
        PreloadPlayerSound(name);

    const std::vector<BodyAnimation>& animations = BodyAnimations();
    for (size_t i = 0; i < states.size(); ++i)
    {
        PlayerState& state = *states[i];
        const BodyAnimation& animation = animations[i];
        state.mRows = 1;
        state.mColumns = state.mSprites = animation.mFrames;
        state.mDuration = 1.0f;
        state.mSpeed = 1.0f;
        state.mLoop = true;
        state.mDelays = animation.mDelays;
        state.mTexture = GetTexture(animation.mTexture);
    }

    // The counter goes from 0 to 1 in the first initialisation and to 2 in the second; the third
    // finds 2 and puts the gloves on. It stops at 2, so later ones do the same. This has to follow
    // the loop above, which would otherwise overwrite the glove textures.
    if (GloveCounter >= 2)
        SetGloveTextures();
    else
        ++GloveCounter;

    mInitialState = mNextState = states.front();
    if (Transform2D* transform = mOwner ? mOwner->mTransform : nullptr)
        transform->mPosition = InitialPosition;
    LastCheckpointPosition = InitialPosition;
    // A new level's respawn point starts here, and so does its collect snapshot.
    ResetCheckpointCollectedCount();
    // These hooks capture no machine. They read static values, or look the player up at each call,
    // so they stay callable after this object is destroyed and see later changes of the respawn
    // point.
    Graphics::gCameraSources.mPlayerInitialPosition = [] { return PlayerStateMachine::InitialPosition; };
    Graphics::gCameraSources.mLastCheckpointPosition = [] { return PlayerStateMachine::LastCheckpointPosition; };
    Graphics::gCameraSources.mTargetAirborne = &PlayerAirborne;
    gCursorLookSource = &AimCursorLook;
}

void PlayerStateMachine::SetGloveTextures()
{
    const std::vector<BodyAnimation>& animations = BodyAnimations();
    // The table follows the order in which Initialize adds the states.
    for (size_t i = 0; i < mStates.size() && i < animations.size(); ++i)
        if (animations[i].mGloveTexture)
            if (auto* state = dynamic_cast<PlayerState*>(mStates[i].get()))
                state->mTexture = GetTexture(animations[i].mGloveTexture);
}

GameObject* PlayerStateMachine::Player() const
{
    if (GameObject* player = mPlayer.Get())
        return player;
    return mOwner;
}

Transform2D* PlayerStateMachine::PlayerTransform() const
{
    GameObject* player = Player();
    return player ? player->mTransform : nullptr;
}

RigidBody* PlayerStateMachine::PlayerBody() const
{
    GameObject* player = Player();
    return player ? player->GetComponent<RigidBody>() : nullptr;
}

Graphics::AnimComp* PlayerStateMachine::PlayerAnim() const
{
    GameObject* player = Player();
    return player ? player->GetComponent<Graphics::AnimComp>() : nullptr;
}

bool PlayerStateMachine::IsGroundContact(const CollisionEvent* event)
{
    if (!event)
        return false;
    return event->IsGroup(GameGroups::kFloor.Id()) || event->IsGroup(GameGroups::kPipe.Id());
}

void PlayerStateMachine::ApplyFriction()
{
    RigidBody* body = PlayerBody();
    if (!body)
        return;
    float& vx = body->mVelocity.x;
    if (vx > 0.0f)
        vx -= mFriction;
    if (vx < 0.0f)
        vx += mFriction;
    // Without this cut-off a slow body would never stop: 10 drops to -10, which the second test
    // lifts back to 10. With it, 50 goes to 30, then to 10, which is below 20 and becomes 0 in the
    // same call.
    if (std::fabs(vx) < 20.0f)
        vx = 0.0f;
}

void PlayerStateMachine::ClampSpeed()
{
    RigidBody* body = PlayerBody();
    if (!body)
        return;
    float& vx = body->mVelocity.x;
    if (vx > mMaxSpeed)
        vx = mMaxSpeed;
    if (vx < -mMaxSpeed)
        vx = -mMaxSpeed;
}

void PlayerStateMachine::UpdateFacing(Graphics::AnimComp* anim)
{
    Transform2D* transform = PlayerTransform();
    if (!transform || !anim)
        return;
    // The comparison is with the position at the previous call, not the previous update. Calls
    // come only inside a facing window, so the first one in a new window may compare with a place
    // the player left long before. No change in x keeps the facing as it is.
    mLastX = mCurrentX;
    mCurrentX = transform->mPosition.x;
    if (mLastX == mCurrentX)
        return;
    const bool movedRight = mCurrentX > mLastX;
    if ((movedRight && anim->mFlipped) || (!movedRight && !anim->mFlipped))
        FlipSprite();
}

void PlayerStateMachine::FlipSprite()
{
    // Both halves are toggled, not set, so they must agree beforehand; a width and flag that
    // disagree stay in disagreement after the flip.
    if (Transform2D* transform = PlayerTransform())
        transform->mScale.x = -transform->mScale.x;
    if (Graphics::AnimComp* anim = PlayerAnim())
        anim->mFlipped = !anim->mFlipped;
}

void PlayerStateMachine::CheckJump(bool inAir)
{
    if (!mInputLocked && KeyHeld('W') && !inAir)
        ChangeState<PlayerSM::Elevating_Jump_State>();
}

void PlayerStateMachine::CheckMoveRight()
{
    if (!mInputLocked && KeyHeld('D'))
        ChangeState<PlayerSM::MoveRight_State>();
}

void PlayerStateMachine::CheckMoveLeft()
{
    if (!mInputLocked && KeyHeld('A'))
        ChangeState<PlayerSM::MoveLeft_State>();
}

void PlayerStateMachine::ApplyAirControl(PlayerSM::PlayerState& state, float airAcceleration)
{
    RigidBody* body = PlayerBody();
    if (!body)
        return;
    float& vx = body->mVelocity.x;
    const bool right = KeyHeld('D');
    const bool left = KeyHeld('A');
    // Steering against the motion reopens the facing window, so the sprite can turn in mid-air
    // even after the state's first updates.
    if ((right && vx < 0.0f) || (left && vx > 0.0f))
        state.mFacingTimer = 0.0f;
    if (right && vx < 500.0f)
    {
        // A reversal drops the old speed instead of braking it. With an acceleration of 30,
        // holding D at -200 sets 30 and then adds 30, giving 60.
        if (vx < 0.0f)
            vx = airAcceleration;
        vx += airAcceleration;
    }
    // The limit is tested before adding, so 490 may still become 520, after which nothing more is
    // added. With both keys held, left wins, because this block runs second and reverses what the
    // right one did.
    if (left && vx > -500.0f)
    {
        if (vx > 0.0f)
            vx = -airAcceleration;
        vx -= airAcceleration;
    }
}

void PlayerStateMachine::ApplySize(const PlayerSM::PlayerState& state, float width, float height, bool head)
{
    Transform2D* transform = PlayerTransform();
    if (!transform)
        return;
    // The facing is read from the present width, so callers pass a positive one. A width of
    // exactly zero counts as facing left.
    const float sign = transform->mScale.x > 0.0f ? 1.0f : -1.0f;
    SetScale({sign * width, height}, head);
    ApplyColliderScale(state);
}

void PlayerStateMachine::SetScale(Vec2 scale, bool head)
{
    if (Transform2D* transform = PlayerTransform())
        transform->mScale = scale;
    if (!head)
        return;
    // Looked up each time: the head may come and go with the level's objects.
    GameObject* headObject = PlayerContext::Instance().Head();
    if (headObject && headObject->mTransform)
        headObject->mTransform->mScale = scale;
}

void PlayerStateMachine::ApplyColliderScale(const PlayerSM::PlayerState& state)
{
    // Idle_State stores the collider on entry. If that has not happened yet, or the collider is
    // gone, it is looked up for this call only and not stored.
    Collider* collider = mCollider.Get();
    if (!collider)
    {
        GameObject* player = Player();
        collider = player ? player->GetComponent<Collider>() : nullptr;
    }
    // A state without a size would divide by zero; before any reference size
    // (a climb requested before the first update) the box would shrink to nothing.
    if (!collider || state.mSize.x == 0.0f || state.mSize.y == 0.0f || mReferenceSize == Vec2{0.0f, 0.0f})
        return;
    // With a reference of 105 by 180, a walk quad of 200 by 180 gives the scale 0.525 by 1, and
    // 200 * 0.525 is 105 again. This works out only if the sprite is drawn at the state's mSize,
    // so a change to one calls for a change to the other.
    collider->colliderTransform.mScale = {mReferenceSize.x / state.mSize.x, mReferenceSize.y / state.mSize.y};
}

void PlayerStateMachine::SetGravity(bool on)
{
    if (RigidBody* body = PlayerBody())
        body->mAffectedByGravity = on;
}

void PlayerStateMachine::StopBody()
{
    if (RigidBody* body = PlayerBody())
    {
        // Clearing the velocity alone would not hold the body still, because acceleration left on
        // it would give it speed again.
        body->mVelocity = {0.0f, 0.0f};
        body->mAcceleration = {0.0f, 0.0f};
    }
}
