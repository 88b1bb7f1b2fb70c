// ButtonFocus: how a gamepad drives the menus. Buttons at about the same
// height form a row; the d-pad or the left stick moves the focus along its
// row (left, right) or to the nearest button of the row above or below, and
// past the last one comes round to the first. The south button clicks the
// focused button. The first press of either only puts the focus on the
// top-left button.
//
// Focus works only where a menu is what the player sees: in levels without a
// "player" object (the menus) and while the game is paused (the pause menu),
// so the d-pad never clicks a button while the player walks. Buttons hidden
// (mode 3) or shut out by an open dialog take no focus. The focus is a
// WeakRef: it dies with its button and with the level.
//
// Every Button::Update calls UpdateButtonFocus; it acts once per input update.
//
// Usage: UpdateButtonFocus();  if (IsFocused(this)) Pulse();
#pragma once

class Button;

void UpdateButtonFocus();
bool IsFocused(const Button* button);
Button* FocusedButton();
void FocusButton(Button* button);
void ClearButtonFocus();
