/*
 * Keeps one focused button for all menus and moves or clicks it on gamepad presses. A press
 * collects the focusable buttons from the live objects, sorts them into rows and then picks a
 * neighbour or calls OnClick. The rows are rebuilt each time, so buttons need no registration;
 * only gFocused and the last handled input count persist between calls.
 */
#include "Game/UI/ButtonFocus.h"

#include "Engine/Core/Globals.h"
#include "Engine/Core/Input.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/PlayerContext.h"
#include "Game/UI/Button.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
WeakRef<Button> gFocused;
uint64_t gLastInputUpdate = 0;

// Buttons whose centres are this close in height share a row.
constexpr float kRowTolerance = 50.0f;

// The transform is required here because PositionOf reads it unchecked.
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

// Rows from the top, each from left to right.
std::vector<std::vector<Button*>> Rows(std::vector<Button*> buttons)
{
    std::sort(buttons.begin(), buttons.end(), [](Button* a, Button* b) {
        const Vec2 p = PositionOf(a), q = PositionOf(b);
        return p.y != q.y ? p.y > q.y : p.x < q.x;
    });
    std::vector<std::vector<Button*>> rows;
    for (Button* button : buttons)
    {
        // Measured against the row's first and highest button, not the previous one, so a row
        // cannot creep downwards. Heights 100, 60 and 40 give a row of 100 and 60 and a new row
        // for 40, since 100 - 40 is more than 50.
        if (rows.empty() || PositionOf(rows.back().front()).y - PositionOf(button).y > kRowTolerance)
            rows.emplace_back();
        rows.back().push_back(button);
    }
    // Sorting by x has to wait until the rows are complete, because the grouping above relies on
    // the highest button being first.
    for (auto& row : rows)
        std::stable_sort(row.begin(), row.end(),
                         [](Button* a, Button* b) { return PositionOf(a).x < PositionOf(b).x; });
    return rows;
}

// Left and right move along the row, up and down to the nearest button of the
// next row; past the last one either way comes round to the first.
Button* Neighbour(const std::vector<std::vector<Button*>>& rows, Button* from, int dx, int dy)
{
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t i = 0; i < rows[r].size(); ++i)
        {
            if (rows[r][i] != from)
                continue;
            if (dx != 0)
            {
                const size_t n = rows[r].size();
                // Adding n keeps a step left from index 0 in range: in a row of 3, (0 + 3 - 1) % 3
                // = 2.
                return rows[r][(i + n + dx) % n];
            }
            const size_t n = rows.size();
            // Rows run from the top down while dy is positive for up, hence the minus. With a
            // single row, up and down search that same row.
            const auto& next = rows[(r + n - dy) % n];
            const float x = PositionOf(from).x;
            return *std::min_element(next.begin(), next.end(), [x](Button* a, Button* b) {
                return std::fabs(PositionOf(a).x - x) < std::fabs(PositionOf(b).x - x);
            });
        }
    return nullptr;
}

bool MenuShown() { return gGamePaused || !PlayerContext::Instance().Player(); }
}

void UpdateButtonFocus()
{
    const Input& input = Input::Instance();
    // The first button to update does the work; the calls that follow in the same input update
    // return here.
    if (input.mUpdateCount == gLastInputUpdate)
        return;
    gLastInputUpdate = input.mUpdateCount;
    if (!MenuShown())
    {
        gFocused.Reset();
        return;
    }
    // Drops a focus whose button was hidden, killed or shut out by a dialog, so the next press
    // starts again at the top left.
    if (!CanTakeFocus(gFocused.Get()))
        gFocused.Reset();

    struct Move
    {
        PadControl mControl;
        int mDx, mDy;
    };
    static const Move kMoves[] = {{kPadControlUp, 0, 1}, {kPadControlDown, 0, -1},
                                  {kPadControlLeft, -1, 0}, {kPadControlRight, 1, 0}};
    const bool confirm = input.IsPadTriggered(kPadControlJump);
    const Move* move = nullptr;
    // There is no break, so the last match in the table wins when several directions trigger
    // together: right beats up.
    for (const Move& candidate : kMoves)
        if (input.IsPadTriggered(candidate.mControl))
            move = &candidate;
    if (!move && !confirm)
        return;

    const std::vector<std::vector<Button*>> rows = Rows(FocusableButtons());
    if (rows.empty())
        return;
    Button* focused = gFocused.Get();
    if (!focused)
    {
        gFocused = rows.front().front();
        return;
    }
    // A direction wins over a confirm in the same update, and that confirm is dropped.
    if (move)
    {
        if (Button* next = Neighbour(rows, focused, move->mDx, move->mDy))
            gFocused = next;
        return;
    }
    focused->OnClick();
}

bool IsFocused(const Button* button) { return button && gFocused.Get() == button; }

Button* FocusedButton() { return gFocused.Get(); }

void FocusButton(Button* button) { gFocused = button; }

void ClearButtonFocus() { gFocused.Reset(); }
