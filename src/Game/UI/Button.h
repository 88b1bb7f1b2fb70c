// Button: the base of every menu button. While the mouse is over the owner's
// transform rectangle the button pulses in size and shows its hover colour; a
// left press on it shows the pressed colour; a release on the same button
// runs OnClick. Screen-space owners (mode 2) are tested against the cursor in
// the 1253 x 710 UI space over the 16:9 view, world-space owners against the
// mouse in world units; a cursor on a letterbox bar is on no button.
//
// Colours go to the owner's first Graphics::Renderable (none: skipped). The
// subclasses in MenuButtons.h supply the actions.
//
// While a dialog is open (SetModalButtons), only its own buttons hover and
// click: a click on the dialog's panel never presses a button drawn under it.
//
// A gamepad reaches buttons through focus (ButtonFocus.h): the focused button
// pulses and shows its hover colour as if the mouse were over it.
//
// Usage: class Quit : public Button { void OnClick() override; ... };
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"

#include <string>
#include <vector>

struct MouseClickEvent;
struct MouseReleaseEvent;

class Button : public Component
{
public:
    Button() { m_name = "Button Component"; }
    ~Button() override;
    void ToJson(Json::Value& out) const override = 0;
    void FromJson(const Json::Value& in) override = 0;
    void Initialize() override;
    void Update() override;
    void LateUpdate() override {}
    virtual void OnClick() = 0;

    bool IsHovered() const;
    // The cursor, mapped from client pixels to the UI space, against the rectangle.
    bool HitTestScreen() const;
    // A world point against the rectangle.
    bool HitTestWorld(float x, float y) const;
    void Pulse();
    void ApplyColor(const Vec4& color);

    void HandleMouseClick(MouseClickEvent* event);
    void HandleMouseRelease(MouseReleaseEvent* event);
    // False while a dialog that this button is not part of is open.
    bool TakesInput() const;

    std::string levelName;
    float expansionLimits = 0.0f;
    float expansionSpeed = 0.0f;
    float mExpansion = 0.0f;
    Vec2 originalScale{0.0f, 0.0f};
    Vec4 originalColor{1.0f, 1.0f, 1.0f, 0.8f};
    Vec4 buttonHoveredColor{1.0f, 1.0f, 1.0f, 0.9f};
    Vec4 buttonClickedColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool mUseHoverColor = true;
    bool mPressed = false;

private:
    bool IsOnButton(float x, float y) const;
};

// Only the buttons on these objects take input until ClearModalButtons.
void SetModalButtons(std::vector<WeakRef<GameObject>> owners);
void ClearModalButtons();

// The pixel-to-UI mapping of HitTestScreen, for a view of width x height pixels
// with the cursor measured from its top-left corner.
Vec2 ClientToUiSpace(const Vec2& cursor, float width, float height);
// False while the cursor is over a letterbox bar, where no button is drawn.
bool CursorOnView();
