/*
 * Decides whether the pointer is on a button and turns that into size, colour and clicks. Update
 * polls hover and focus each frame for the looks, while mouse events set mPressed on a press and
 * run OnClick on a release. Hover and mouse hits both pass TakesInput first, then the owner's mode
 * picks the screen or the world test. The modal list is shared by all buttons.
 */
#include "Game/UI/Button.h"

#include <algorithm>

#include "Engine/Core/Input.h"
#include "Engine/Graphics/Letterbox.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Messaging/Events.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/UI/ButtonFocus.h"

#include <cmath>

namespace
{
constexpr float kUiHalfWidth = 1253.0f;
constexpr float kUiHalfHeight = 710.0f;
// Screen-space buttons answer a little beyond their picture.
constexpr float kScreenHitFactor = 1.05f;

// Both edges count as inside: centre 100 and size 40 accept 80 to 120.
bool Inside(float value, float centre, float size)
{
    return centre - size * 0.5f <= value && value <= centre + size * 0.5f;
}
}

bool CursorOnView() { return CurrentViewRect().Contains(Input::Instance().mCursor); }

Vec2 ClientToUiSpace(const Vec2& cursor, float width, float height)
{
    // Pixel y grows downwards and UI y upwards, hence the subtraction. In a 1920 x 1080 view the
    // corner (0, 0) gives (-1253, 710) and the middle (960, 540) gives (0, 0). Both sizes are
    // divisors and must not be zero.
    return {kUiHalfWidth / (width * 0.5f) * cursor.x - kUiHalfWidth,
            kUiHalfHeight - kUiHalfHeight / (height * 0.5f) * cursor.y};
}

Button::~Button()
{
    if (!mOwner)
        return;
    EventDispatcher& dispatcher = EventDispatcher::Instance();
    dispatcher.Unsubscribe(&mOwner->mEvents, Messaging::KeyOf<MouseClickEvent>());
    dispatcher.Unsubscribe(&mOwner->mEvents, Messaging::KeyOf<MouseReleaseEvent>());
}

void Button::Initialize()
{
    EventDispatcher& dispatcher = EventDispatcher::Instance();
    mOwner->mEvents.RegisterHandler(this, &Button::HandleMouseClick);
    dispatcher.Subscribe(&mOwner->mEvents, Messaging::KeyOf<MouseClickEvent>());
    mOwner->mEvents.RegisterHandler(this, &Button::HandleMouseRelease);
    dispatcher.Subscribe(&mOwner->mEvents, Messaging::KeyOf<MouseReleaseEvent>());
    // Update writes this scale back on every frame without hover or focus, so a later resize has
    // to change originalScale too.
    if (mOwner->mTransform)
        originalScale = mOwner->mTransform->mScale;
    ApplyColor(originalColor);
}

bool Button::HitTestWorld(float x, float y) const
{
    const Transform2D* transform = mOwner ? mOwner->mTransform : nullptr;
    if (!transform)
        return false;
    return Inside(x, transform->mPosition.x, transform->mScale.x) &&
           Inside(y, transform->mPosition.y, transform->mScale.y);
}

bool Button::HitTestScreen() const
{
    const Transform2D* transform = mOwner ? mOwner->mTransform : nullptr;
    if (!transform)
        return false;
    // The UI space spans the 16:9 view, not the whole window: measure from the view's corner.
    const ViewRect view = CurrentViewRect();
    const Vec2 cursor = Input::Instance().mCursor;
    if (!view.Contains(cursor))
        return false;
    const Vec2 ui = ClientToUiSpace(view.FromClient(cursor), static_cast<float>(view.mWidth),
                                    static_cast<float>(view.mHeight));
    return Inside(ui.x, transform->mPosition.x, transform->mScale.x * kScreenHitFactor) &&
           Inside(ui.y, transform->mPosition.y, transform->mScale.y * kScreenHitFactor);
}

namespace
{
std::vector<WeakRef<GameObject>>& ModalOwners()
{
    static std::vector<WeakRef<GameObject>> owners;
    return owners;
}
}

void SetModalButtons(std::vector<WeakRef<GameObject>> owners) { ModalOwners() = std::move(owners); }

void ClearModalButtons() { ModalOwners().clear(); }

bool Button::TakesInput() const
{
    const auto& owners = ModalOwners();
    // An empty list means that no dialog is open. Entries whose object has died still count, so
    // whoever sets the list must also clear it, or the other buttons stay shut out.
    if (owners.empty())
        return true;
    return std::any_of(owners.begin(), owners.end(), [this](const WeakRef<GameObject>& owner) {
        return owner.Get() == mOwner;
    });
}

bool Button::IsOnButton(float x, float y) const
{
    if (!TakesInput())
        return false;
    // Only world-space owners use x and y; mode 2 reads the current cursor instead.
    return mOwner->mMode == 2 ? HitTestScreen() : CursorOnView() && HitTestWorld(x, y);
}

bool Button::IsHovered() const
{
    if (!TakesInput())
        return false;
    if (mOwner->mMode == 2)
        return HitTestScreen();
    if (!CursorOnView())
        return false;
    const Vec2 mouse = Input::Instance().GetMouseWorldPosition();
    return HitTestWorld(mouse.x, mouse.y);
}

void Button::Update()
{
    UpdateButtonFocus();
    if (IsHovered() || IsFocused(this))
    {
        Pulse();
        return;
    }
    if (mOwner->mTransform)
        mOwner->mTransform->mScale = originalScale;
    mExpansion = 0.0f;
    // A pulse may be cut off while shrinking; the positive sign makes the next one start by
    // growing.
    expansionSpeed = std::fabs(expansionSpeed);
    ApplyColor(originalColor);
}

void Button::Pulse()
{
    // mExpansion is the distance covered in the current direction. With a limit of 10 and a speed
    // of 4, three frames grow the scale by 12, the fourth only turns the sign and zeroes the
    // distance, and the next three shrink it back.
    if (expansionLimits > std::fabs(mExpansion))
    {
        if (mOwner->mTransform)
        {
            mOwner->mTransform->mScale.x += expansionSpeed;
            mOwner->mTransform->mScale.y += expansionSpeed;
        }
        mExpansion += expansionSpeed;
    }
    else
    {
        expansionSpeed = -expansionSpeed;
        mExpansion = 0.0f;
    }
    // A held button keeps its clicked colour while it pulses.
    if (!mPressed && mUseHoverColor)
        ApplyColor(buttonHoveredColor);
}

void Button::ApplyColor(const Vec4& color)
{
    if (auto* renderable = mOwner ? mOwner->GetComponent<Graphics::Renderable>() : nullptr)
        renderable->mColor = color;
}

void Button::HandleMouseClick(MouseClickEvent* event)
{
    if (!IsOnButton(event->x, event->y))
        return;
    mPressed = true;
    ApplyColor(buttonClickedColor);
}

void Button::HandleMouseRelease(MouseReleaseEvent* event)
{
    if (mOwner->mMode == 3 || !mPressed)
        return;
    // A release elsewhere drops the press without a click. mPressed is written after OnClick
    // returns, so OnClick must not delete this button on the spot.
    if (IsOnButton(event->x, event->y))
        OnClick();
    mPressed = false;
}
