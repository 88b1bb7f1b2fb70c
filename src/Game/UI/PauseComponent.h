// PauseComponent: placed in every playable level. Escape pauses the game and
// opens the pause menu; its pages (main, the three confirmations, controls,
// options) are screen-space objects with buttons, created and killed here as
// the BoolButtons report clicks. Level objects listed in m_PauseCogPaths are
// hidden (mode 3) except while paused.
//
// The component creates the menu objects and kills them; the object list owns
// them. The yes buttons and the options buttons act through their own
// components.
//
// Usage (level file): { "Type": "class PauseComponent", "m_PauseCogPaths": [ 12345 ], "m_offsets": [ [0, 0] ] }
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/ObjectRef.h"
#include "Engine/Serialization/PropertyList.h"

#include <array>
#include <string>
#include <vector>

class Button;
class BoolButton;

class PauseComponent : public Component
{
public:
    enum MenuObject
    {
        PauseMenu,
        ContinueButton,
        ExitButton,
        OptionsButton,
        ControlsButton,
        CreditsObject,
        OutObject,
        DecisionButton,
        YesButton,
        ConfirmButton,
        OutConfirm,
        NoButton,
        ControlsMenu,
        OptionScreen,
        FullScreenButton,
        WindowedButtonObject,
        QuitButton,
        // The options page also offers the main menu's volume and window sizes.
        VolumeDownButton,
        VolumeLevel,
        VolumeUpButton,
        Resolution1366Button,
        Resolution1280Button,
        Resolution800Button,
        kMenuObjectCount
    };

    PauseComponent();
    ~PauseComponent() override;
    PROPERTY_LIST("m_PauseCogPaths, m_offsets", m_PauseCogPaths, m_offsets)

    void Initialize() override;
    void Update() override;
    void LateUpdate() override;

    void OpenMainPage();
    void CloseMainPage();
    void ClosePause();

    // The live menu object, or null.
    GameObject* GetMenuObject(MenuObject which) const;
    static const char* MenuObjectName(MenuObject which);
    // Every image the menu's pages show, so a level can decode them with its own.
    static std::vector<std::string> Textures();

    std::vector<ObjectRef> m_PauseCogPaths;
    std::vector<Vec2> m_offsets;

    std::vector<WeakRef<GameObject>> mPauseObjects;
    bool mWasPaused = false;

private:
    // texture: null for the row's own picture.
    void Create(MenuObject which, const char* texture = nullptr);
    void KillMenuObject(MenuObject which);
    bool Clicked(MenuObject which) const;
    void ShowPauseObjects(bool shown);
    void ResolvePauseObjects();

    std::vector<bool> mResolved;
    std::array<WeakRef<GameObject>, kMenuObjectCount> mObjects;
    std::array<WeakRef<Button>, kMenuObjectCount> mButtons;
};
