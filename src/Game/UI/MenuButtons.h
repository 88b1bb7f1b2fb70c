// The concrete menu buttons, one action each: change the level, end the
// program, record a click for the dialog that owns it, go full screen,
// toggle the window border, set one of three window sizes, change the master
// volume. All but CloseButton keep pulsing while the game is paused.
//
// Only ChangeLevelButton and CloseButton read and write the common button
// properties; the others do not pulse and take the menu colours (opaque at
// rest, lit up while hovered or focused, darker while pressed), so a player
// always sees which button is under the cursor.
//
// Usage (level file): { "Type": "class ChangeLevelButton", "levelName": "credits.level", ... }
//        in code:     auto* b = go->AddComponent<BoolButton>(); ... if (b->mClicked) ...
#pragma once

#include "Engine/Serialization/PropertyList.h"
#include "Game/UI/Button.h"

#include <string>

// Rest, hover and press colours of the menus; the hover tint goes above 1 to brighten the wood.
void UseMenuColors(Button& button);

class ChangeLevelButton : public Button
{
public:
    ChangeLevelButton();
    PROPERTY_LIST("m_name, levelName, originalScale, expansionLimits, expansionSpeed, originalColor, "
                  "buttonHoveredColor, buttonClickedColor, musicName",
                  m_name, levelName, originalScale, expansionLimits, expansionSpeed, originalColor,
                  buttonHoveredColor, buttonClickedColor, musicName)
    void OnClick() override;

    std::string musicName;
};

class CloseButton : public Button
{
public:
    CloseButton() { m_name = "CloseButton"; }
    PROPERTY_LIST("m_name, levelName, originalScale, expansionLimits, expansionSpeed, originalColor, "
                  "buttonHoveredColor, buttonClickedColor",
                  m_name, levelName, originalScale, expansionLimits, expansionSpeed, originalColor,
                  buttonHoveredColor, buttonClickedColor)
    void OnClick() override;
};

class BoolButton : public Button
{
public:
    BoolButton();
    void ToJson(Json::Value&) const override {}
    void FromJson(const Json::Value&) override {}
    void OnClick() override { mClicked = true; }

    bool mClicked = false;
};

class FScreenButton : public Button
{
public:
    FScreenButton();
    void ToJson(Json::Value&) const override {}
    void FromJson(const Json::Value&) override {}
    void OnClick() override;
};

class WindowedButton : public Button
{
public:
    WindowedButton();
    void ToJson(Json::Value&) const override {}
    void FromJson(const Json::Value&) override {}
    void OnClick() override;
};

class ResolutionButton : public Button
{
public:
    ResolutionButton();
    PROPERTY_LIST("resolution", resolution)
    void OnClick() override;

    // 1: 1366 x 768, 2: 1280 x 720, 3: 800 x 600; anything else does nothing.
    int resolution = 0;
};

class VolumeButton : public Button
{
public:
    VolumeButton();
    PROPERTY_LIST("volumeChange, algunDiaEstoTerminara", volumeChange, algunDiaEstoTerminara)
    // Not clamped here: the sound system clamps the master volume every frame.
    void OnClick() override;

    float volumeChange = 0.1f;
    bool algunDiaEstoTerminara = false;
};
