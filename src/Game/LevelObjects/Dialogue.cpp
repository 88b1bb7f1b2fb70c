/*
 * Plays a series of pictures in a box that Update keeps placed relative to the camera. The
 * collision handler only sets mTriggered; Update does the rest, calling Show once, then turning
 * pages and finally calling End. mPage and mPageTimer pace the pages, while mTotalTimer decides
 * the end of a dialogue that does not stop the game. The box exists only between Show and End and
 * is reached through weak references.
 */
#include "Game/LevelObjects/Dialogue.h"

#include "Engine/Core/FrameRateController.h"
#include "Engine/Core/Input.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/VirtualKeys.h"
#include "Game/GameCollisionGroups.h"
#include "Game/LevelObjects/ContactHelpers.h"
#include "Game/Player/PlayerContext.h"
#include "Game/Player/States/PlayerStateMachine.h"

namespace
{
constexpr float kBoxZorder = 101.0f;
// The box sits this fraction of the view height above or below the camera.
constexpr float kViewDivisor = 2.5f;
}

void Dialogue::Initialize()
{
    if (!mOwner)
        return;
    mOwner->mEvents.RegisterHandler(this, &Dialogue::HandleTouch);
    SubscribeOnce(mOwner, Messaging::KeyOf<OnCollisionStarted>());
    if (Collider* collider = mOwner->GetComponent<Collider>())
        collider->isGhost = false;
    for (const std::string& page : texName)
        GetTexture(page);
}

void Dialogue::HandleTouch(OnCollisionStarted* event)
{
    if (event && event->IsGroup(GameGroups::kPlayer.Id()))
        mTriggered = true;
}

void Dialogue::Update()
{
    if (!mBoxRenderable && mBox)
        mBoxRenderable = mBox->GetComponent<Graphics::Renderable>();
    // The player and its parts are looked up before the trigger test, so that Show already has
    // them when it freezes the player.
    if (!mPlayer)
        mPlayer = PlayerContext::Instance().Player();
    GameObject* player = mPlayer.Get();
    if (!player)
        return;
    if (!mPlayerMachine)
        mPlayerMachine = player->GetComponent<PlayerStateMachine>();
    if (!mPlayerBody)
        mPlayerBody = player->GetComponent<RigidBody>();
    if (!mTriggered)
        return;
    // mShown is not cleared again here, which is what keeps the box from being created a second
    // time.
    if (!mShown)
    {
        mShown = true;
        // Without pages there is nothing to show: the dialogue is over.
        if (texName.empty())
        {
            mTriggered = false;
            return;
        }
        Show();
    }

    const float dt = static_cast<float>(FRC::FrameRateController::Instance().mDt);
    mTotalTimer += dt;
    mPageTimer += dt;

    const uint32_t pageCount = static_cast<uint32_t>(texName.size());
    // mPage may step one past the last page, and that value ends the dialogue below: with 2 pages
    // it goes 0, 1, 2. ShowPage ignores the 2, so the last picture stays up until then.
    if (StopGame)
    {
        if (mPageTimer >= timeToDisplay || PageInputTriggered())
        {
            ++mPage;
            ShowPage(mPage);
            mPageTimer = 0.0f;
        }
    }
    else if (mPageTimer >= timeToDisplay && mPage + 1 < pageCount)
    {
        ++mPage;
        ShowPage(mPage);
        mPageTimer = 0.0f;
    }

    Graphics::Camera* camera = GraphicsSystem::Instance().GetLayerCamera(1);
    GameObject* box = mBox.Get();
    if (box && box->mTransform && camera)
    {
        // A view 1000 high puts the box 400 from the camera's centre.
        const float offset = camera->mViewSize.y / kViewDivisor;
        box->mTransform->mPosition = {camera->mPosition.x, camera->mPosition.y + (StopGame ? offset : -offset)};
    }

    if (StopGame ? mPage >= pageCount : mTotalTimer >= static_cast<float>(pageCount) * timeToDisplay)
    {
        mTriggered = false;
        // Only a dialogue that locked the input unlocks it; a timed one must not lift a lock held
        // by something else, such as a CamZoom glide.
        if (StopGame)
            SetPlayerFrozen(false);
        End();
    }
}

// The order matters: the renderable must be cached before ShowPage, which draws through it, and
// the scale is read once the first page is set. Later pages keep the first page's size, as
// ShowPage changes only the texture. Update replaces the position set here later in the same frame
// if it has a camera.
void Dialogue::Show()
{
    GameObject* box = GameObjectManager::Instance().CreateObject("dialogue", true);
    mBox = box;
    if (Graphics::Camera* camera = GraphicsSystem::Instance().GetLayerCamera(1); camera && box->mTransform)
        box->mTransform->mPosition = {camera->mPosition.x + camera->mViewSize.x / kViewDivisor,
                                      camera->mPosition.y + camera->mViewSize.y / kViewDivisor};
    mBoxRenderable = box->AddComponent<Graphics::Renderable>();
    ShowPage(0);
    Graphics::Renderable* renderable = mBoxRenderable.Get();
    if (box->mTransform)
    {
        if (renderable && renderable->mTexture)
            box->mTransform->mScale = {static_cast<float>(renderable->mTexture->mWidth),
                                       static_cast<float>(renderable->mTexture->mHeight)};
        box->mTransform->mZorder = kBoxZorder;
    }
    if (StopGame)
        SetPlayerFrozen(true);
    if (mOwner)
        if (Collider* collider = mOwner->GetComponent<Collider>())
            collider->isGhost = true;
}

// Does nothing for a page past the end, so callers may advance mPage before testing it.
void Dialogue::ShowPage(uint32_t page)
{
    Graphics::Renderable* renderable = mBoxRenderable.Get();
    if (renderable && page < texName.size())
        renderable->SetTexture(texName[page]);
}

bool Dialogue::PageInputTriggered() const
{
    const Input& input = Input::Instance();
    return input.IsMouseTriggered(0) || input.IsMouseTriggered(1) || input.IsTriggered(VirtualKey::kSpace) ||
           input.IsTriggered(VirtualKey::kEnter);
}

// Clears sideways velocity at the moment of freezing; a fall goes on.
void Dialogue::SetPlayerFrozen(bool frozen)
{
    if (frozen)
        if (RigidBody* body = mPlayerBody.Get())
            body->mVelocity.x = 0.0f;
    if (PlayerStateMachine* machine = mPlayerMachine.Get())
        machine->mInputLocked = frozen;
}

// Clearing both references after the kill keeps Update from placing the box or looking for its
// renderable again.
void Dialogue::End()
{
    if (GameObject* box = mBox.Get())
        GameObjectManager::Instance().Kill(box);
    mBox.Reset();
    mBoxRenderable.Reset();
}
