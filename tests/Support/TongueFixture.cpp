/*
 * Runs player tests with the mouse cursor replaced by a stored world point. SetUp installs a hook
 * that returns sCursor, so a click only stores the point, sends a button message and steps a
 * frame. The helpers look objects up by name on each call, so they follow a tongue that comes and
 * goes instead of keeping a pointer to it. The globals are reset after the base SetUp and again
 * after the base TearDown.
 */
#include "Support/TongueFixture.h"

#include "Engine/Core/Input.h"
#include "Engine/Graphics/GraphicsComponents/CameraSources.h"
#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/Head/CamouflageActive.h"
#include "Game/Player/Respawn/Checkpoint.h"
#include "Game/Player/Tongue/TongueComponent.h"
#include "Game/Player/Tongue/TongueInput.h"

Vec2 TongueFixture::sCursor{0.0f, 0.0f};

namespace
{
// These are globals that no fixture object owns, so a test ending with the tongue or fly out would
// otherwise pass that state to the next one.
void ResetTongueState()
{
    TongueReady = true;
    TongueCooldownTimer = 5.0f;
    FlyingFly.Reset();
    FlyFlightTimer = 0.0f;
    FlyFlightDirection = {0.0f, 0.0f};
    TeleportModeEnabled = false;
    LongerPipeTongueEnabled = false;
    FakeTongueActive = false;
    CamouflageActive = false;
    ResetCheckpointCollectedCount();
}
}

void TongueFixture::SetUp()
{
    PlayerFixture::SetUp();
    ResetTongueState();
    sCursor = {0.0f, 0.0f};
    Graphics::gCameraSources.mCursorWorldPosition = [] { return TongueFixture::sCursor; };
    Input& input = Input::Instance();
    for (int button = 0; button < 3; ++button)
        input.mMouse[button] = input.mPrevMouse[button] = 0;
}

void TongueFixture::TearDown()
{
    // The hook is process-wide; left in place, later tests would keep reading sCursor.
    Graphics::gCameraSources.mCursorWorldPosition = nullptr;
    Input& input = Input::Instance();
    for (int button = 0; button < 3; ++button)
        input.mMouse[button] = input.mPrevMouse[button] = 0;
    PlayerFixture::TearDown();
    ResetTongueState();
}

void TongueFixture::StartTongueCourse()
{
    StartCourse("tongue-course.level");
    // Settle on the floor: Idle entered, the heads found.
    Steps(3);
}

void TongueFixture::Click(Vec2 world, int button)
{
    sCursor = world;
    Input& input = Input::Instance();
    input.HandleMessage(button == 0 ? InputMessage::LeftDown : InputMessage::RightDown, 0);
    Step();
    // Sent after the step, so the frame just run saw the button down and the release is left for
    // the next one. Any button but 0 counts as the right one.
    input.HandleMessage(button == 0 ? InputMessage::LeftUp : InputMessage::RightUp, 0);
}

GameObject* TongueFixture::Object(const char* name) const { return FindObjectByName(name); }

GameObject* TongueFixture::Tongue() const { return FindObjectByName("Tongue"); }

TongueComponent* TongueFixture::TongueOf() const
{
    GameObject* tongue = Tongue();
    return tongue ? tongue->GetComponent<TongueComponent>() : nullptr;
}

Vec2 TongueFixture::PositionOf(const char* name) const
{
    GameObject* object = FindObjectByName(name);
    // A missing object gives a default Vec2, which looks like a real position; check Object first
    // where that matters.
    return object && object->mTransform ? object->mTransform->mPosition : Vec2{};
}

float TongueFixture::AlphaOf(const char* name) const
{
    GameObject* object = FindObjectByName(name);
    // The sprite that is drawn; a collider's outline comes first on the player and draws nothing.
    auto* anim = object ? object->GetComponent<Graphics::AnimComp>() : nullptr;
    // -1 lies outside the range of a real alpha, so it marks a missing object or animation.
    return anim ? anim->mColor.w : -1.0f;
}

bool TongueFixture::RunUntilTongueGone(int maxFrames)
{
    return RunUntil([this] { return Tongue() == nullptr; }, maxFrames);
}
