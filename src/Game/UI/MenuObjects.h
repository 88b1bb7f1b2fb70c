// The menu objects shared by the pause menu and the exit confirmation: a
// named object with a textured renderable on draw layer 0 and, optionally, a
// button set to pulse in the menu colours, or a volume meter, built from one
// row of a table.
//
// The object list owns what MakeMenuObject creates.
//
// Usage: GameObject* go = MakeMenuObject(row, true); auto* b = go->GetComponent<Button>();
#pragma once

#include "Engine/Core/Vector.h"

#include <string>

class GameObject;

enum class MenuButtonKind
{
    None,
    Bool,
    ChangeLevel,
    Close,
    FullScreen,
    Windowed,
    // mValue is the volume step.
    Volume,
    // mValue is the size number of ResolutionButton.
    Resolution,
    // Not a button: shows the master volume.
    Meter,
};

struct MenuObjectRow
{
    const char* mName;
    const char* mTexture;
    Vec2 mPosition;
    // Zero: the texture's size.
    Vec2 mScale;
    float mAngle;
    float mZorder;
    MenuButtonKind mButton;
    const char* mLevelName;
    bool mUseHoverColor;
    float mValue = 0.0f;
};

// screenSpace sets mode 2 (positions in the UI space).
GameObject* MakeMenuObject(const MenuObjectRow& row, bool screenSpace);
