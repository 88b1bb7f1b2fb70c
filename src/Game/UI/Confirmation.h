// Confirmation: the main menu's exit button and its yes/no dialog. A click on
// "exit_object" pauses the game and opens the dialog around the main camera;
// "no_button" closes it again; "yes_button" ends the program through its
// CloseButton. The objects are world-space objects created and killed here.
//
// Usage (level file): { "Type": "class Confirmation" } on any object of the menu level.
#pragma once

#include "Engine/Objects/Component.h"

class BoolButton;
class CloseButton;

class Confirmation : public Component
{
public:
    Confirmation();
    ~Confirmation() override;

    void Initialize() override;
    void Update() override;

    WeakRef<GameObject> mExitObject;
    WeakRef<GameObject> mDecision;
    WeakRef<GameObject> mYes;
    WeakRef<GameObject> mNo;
    WeakRef<BoolButton> mExitButton;
    WeakRef<BoolButton> mNoButton;
    WeakRef<CloseButton> mYesButton;
};
