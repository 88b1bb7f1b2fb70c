/*
 * Carries out the click actions of the menu buttons on the shared application, window, settings
 * and master volume. Window and volume actions change the live state first and then hand the
 * result to UserSettings to be remembered. Constructors that call UseMenuColors fix the look in
 * code, while ChangeLevelButton leaves its colours to its properties or to whoever creates it.
 */
#include "Game/UI/MenuButtons.h"

#include "Engine/Audio/SoundSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Settings.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Platform/Window.h"

void UseMenuColors(Button& button)
{
    button.originalColor = {1.0f, 1.0f, 1.0f, 1.0f};
    button.buttonHoveredColor = {1.3f, 1.2f, 0.92f, 1.0f};
    button.buttonClickedColor = {0.78f, 0.72f, 0.64f, 1.0f};
}

ChangeLevelButton::ChangeLevelButton()
{
    m_name = "ChangeLevelButton";
    mUpdateWhenPaused = true;
}

void ChangeLevelButton::OnClick() { RequestLevelChange(levelName, "Data/Levels/"); }

void CloseButton::OnClick() { QuitApplication(); }

BoolButton::BoolButton()
{
    m_name = "BoolButton";
    mUpdateWhenPaused = true;
    UseMenuColors(*this);
}

FScreenButton::FScreenButton()
{
    m_name = "FScreenButton";
    mUpdateWhenPaused = true;
    UseMenuColors(*this);
}

void FScreenButton::OnClick()
{
    Application& app = Application::Instance();
    Window* window = app.mWindow;
    if (!window)
        return;
    window->MakeFullscreen();
    // The application's client size is brought up to date before the cameras are refreshed, so the
    // refresh runs with the full-screen size in place.
    app.mClientWidth = window->mWidth;
    app.mClientHeight = window->mHeight;
    GraphicsSystem::Instance().RefreshCameras();
    UserSettings::Instance().RememberWindowMode(WindowMode::FullScreen);
}

WindowedButton::WindowedButton()
{
    m_name = "WindowedButton";
    mUpdateWhenPaused = true;
    UseMenuColors(*this);
}

void WindowedButton::OnClick()
{
    if (Window* window = Application::Instance().mWindow)
    {
        window->ToggleBorder();
        // The mode is read back from the window after the toggle, so what is remembered is the
        // state it ended in.
        UserSettings::Instance().RememberWindowMode(CurrentWindowMode(*window));
    }
}

ResolutionButton::ResolutionButton()
{
    m_name = "ResolutionButton";
    mUpdateWhenPaused = true;
    UseMenuColors(*this);
}

void ResolutionButton::OnClick()
{
    Window* window = Application::Instance().mWindow;
    if (!window)
        return;
    switch (resolution)
    {
    case 1: window->SetSize(1366.0f, 768.0f); break;
    case 2: window->SetSize(1280.0f, 720.0f); break;
    case 3: window->SetSize(800.0f, 600.0f); break;
    // Leaving here skips RememberSize, so an unknown number does not touch the remembered size.
    default: return;
    }
    UserSettings::Instance().RememberSize(static_cast<int>(window->mWidth), static_cast<int>(window->mHeight));
}

VolumeButton::VolumeButton()
{
    m_name = "VolumeButton";
    mUpdateWhenPaused = true;
    UseMenuColors(*this);
}

void VolumeButton::OnClick()
{
    // The step is signed: the pause menu uses -0.1 for its lower button and 0.1 for its upper one.
    gMasterVolume += volumeChange;
    // The sound system clamps at its next update; the file holds the clamped value now.
    UserSettings::Instance().RememberVolume(gMasterVolume);
}
