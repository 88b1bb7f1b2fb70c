#include "Game/UI/ButtonFocus.h"

#include "Engine/Core/Globals.h"
#include "Engine/Core/Input.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/UI/Button.h"

#include <cmath>
#include <limits>
#include <vector>

namespace
{
WeakRef<Button> gFocused;
uint64_t gLastInputUpdate = 0;

// Sideways distance counts this much more than distance along the move.
constexpr float kSidewaysWeight = 3.0f;

bool CanTakeFocus(const Button* button)
{
    const GameObject* owner = button ? button->mOwner : nullptr;
    return owner && owner->mAlive && button->mAlive && owner->mMode != 3 && owner->mTransform &&
           button->TakesInput();
}

std::vector<Button*> FocusableButtons()
{
    std::vector<Button*> buttons;
    for (const auto& object : GameObjectManager::Instance().mObjects)
        for (const auto& component : object->mComponents)
            if (auto* button = dynamic_cast<Button*>(component.get()); CanTakeFocus(button))
                buttons.push_back(button);
    return buttons;
}

Vec2 PositionOf(const Button* button) { return button->mOwner->mTransform->mPosition; }

Button* TopLeft(const std::vector<Button*>& buttons)
{
    Button* best = nullptr;
    for (Button* button : buttons)
    {
        if (!best)
        {
            best = button;
            continue;
        }
        const Vec2 p = PositionOf(button), b = PositionOf(best);
        if (p.y > b.y || (p.y == b.y && p.x < b.x))
            best = button;
    }
    return best;
}

Button* Neighbour(const std::vector<Button*>& buttons, Button* from, Vec2 direction)
{
    const Vec2 origin = PositionOf(from);
    Button* ahead = nullptr;
    Button* wrapped = nullptr;
    float aheadScore = std::numeric_limits<float>::max();
    float wrappedScore = std::numeric_limits<float>::max();
    for (Button* button : buttons)
    {
        if (button == from)
            continue;
        const Vec2 offset = PositionOf(button) - origin;
        const float along = offset.x * direction.x + offset.y * direction.y;
        const float sideways = std::fabs(offset.x * direction.y - offset.y * direction.x);
        const float score = along + kSidewaysWeight * sideways;
        if (along > 0.5f)
        {
            if (score < aheadScore)
            {
                aheadScore = score;
                ahead = button;
            }
        }
        else if (score < wrappedScore)
        {
            // Nothing ahead: the button furthest back, in line with this one.
            wrappedScore = score;
            wrapped = button;
        }
    }
    return ahead ? ahead : wrapped;
}

bool MenuShown() { return gGamePaused || !FindObjectByName("player"); }
}

void UpdateButtonFocus()
{
    const Input& input = Input::Instance();
    if (input.mUpdateCount == gLastInputUpdate)
        return;
    gLastInputUpdate = input.mUpdateCount;
    if (!MenuShown())
    {
        gFocused.Reset();
        return;
    }
    if (!CanTakeFocus(gFocused.Get()))
        gFocused.Reset();

    static const std::pair<PadControl, Vec2> kMoves[] = {{kPadControlUp, {0.0f, 1.0f}},
                                                         {kPadControlDown, {0.0f, -1.0f}},
                                                         {kPadControlLeft, {-1.0f, 0.0f}},
                                                         {kPadControlRight, {1.0f, 0.0f}}};
    const bool confirm = input.IsPadTriggered(kPadControlJump);
    const Vec2* move = nullptr;
    for (const auto& [control, direction] : kMoves)
        if (input.IsPadTriggered(control))
            move = &direction;
    if (!move && !confirm)
        return;

    const std::vector<Button*> buttons = FocusableButtons();
    Button* focused = gFocused.Get();
    if (!focused)
    {
        gFocused = TopLeft(buttons);
        return;
    }
    if (move)
    {
        if (Button* next = Neighbour(buttons, focused, *move))
            gFocused = next;
        return;
    }
    focused->OnClick();
}

bool IsFocused(const Button* button) { return button && gFocused.Get() == button; }

Button* FocusedButton() { return gFocused.Get(); }

void FocusButton(Button* button) { gFocused = button; }

void ClearButtonFocus() { gFocused.Reset(); }
