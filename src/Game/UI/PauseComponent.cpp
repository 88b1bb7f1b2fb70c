/*
 * Runs the pause menu as pages built from the rows of kRows. Update flips gGamePaused on Escape,
 * opens or closes the menu when the flag differs from mWasPaused, then polls the Bool buttons and
 * swaps pages; the other kinds of button act on their own. mObjects and mButtons are indexed by
 * MenuObject, and an empty slot means that the piece is not on screen. The objects in
 * m_PauseCogPaths are separate: they belong to the level, and this component shows or hides them
 * through their mode.
 */
#include "Game/UI/PauseComponent.h"

#include "Engine/Core/Globals.h"
#include "Engine/Core/Input.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/VirtualKeys.h"
#include "Game/UI/MenuButtons.h"
#include "Game/UI/MenuObjects.h"

#include <algorithm>
#include <initializer_list>

namespace
{

using Kind = MenuButtonKind;

// Indexed by PauseComponent::MenuObject.
const MenuObjectRow kRows[PauseComponent::kMenuObjectCount] = {
    {"pause_menu", "MENU1500.png", {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, 2000.0f, Kind::None, nullptr, true},
    {"continue_button", "Resume.png", {98.301f, 208.41f}, {600.0f, 73.0f}, 0.0f, 2100.0f, Kind::Bool, nullptr, true},
    {"exit_button", "Quit to menu .png", {39.661f, -248.015f}, {675.197f, 85.421f}, -6.0737f, 2100.0f, Kind::Bool,
     nullptr, true},
    {"options_button", "Options 2.png", {101.089f, 55.409f}, {354.0f, 131.0f}, 0.0f, 2100.0f, Kind::Bool, nullptr,
     true},
    {"controls_button", "How to play.png", {128.234f, -94.367f}, {578.0f, 98.0f}, 0.0f, 2100.0f, Kind::Bool, nullptr,
     true},
    {"credits_object", "Creditsmenu.png", {-430.191f, 386.681f}, {314.658f, 80.0f}, -5.9167f, 2100.0f, Kind::Bool,
     nullptr, true},
    {"out_object", "Quit  2 .png", {557.812f, -132.519f}, {211.253f, 167.898f}, 0.0f, 2700.0f, Kind::Bool, nullptr,
     true},
    {"decision_button", "confirmacionfinal3.png", {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, 2200.0f, Kind::None, nullptr,
     true},
    {"yes_button", "Yes 2.png", {-508.0f, -16.0f}, {0.0f, 0.0f}, 0.0f, 2500.0f, Kind::ChangeLevel, "menu tesk.level",
     true},
    {"confirm_button", "Yes 2.png", {-508.0f, -16.0f}, {0.0f, 0.0f}, 0.0f, 2500.0f, Kind::ChangeLevel,
     "credits.level", true},
    // Its level name is never read: the button ends the program.
    {"out_confirm", "Yes 2.png", {-508.0f, -16.0f}, {0.0f, 0.0f}, 0.0f, 2500.0f, Kind::Close, "credits.level", true},
    {"no_button", "No 2.png", {148.0f, -7.0f}, {0.0f, 0.0f}, 0.0f, 2500.0f, Kind::Bool, nullptr, true},
    {"controls_menu", "controlespausa.png", {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, 1700.0f, Kind::None, nullptr, true},
    {"option_screen", "basemenuresu2.png", {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, 1400.0f, Kind::None, nullptr, true},
    {"FullScreen_button", "Fullscreen.png", {-277.0f, 64.0f}, {0.0f, 0.0f}, 0.0f, 2100.0f, Kind::FullScreen, nullptr,
     true},
    {"Windowed", "Windowed.png", {220.0f, 22.0f}, {0.0f, 0.0f}, 0.0f, 2100.0f, Kind::Windowed, nullptr, true},
    {"Quit", "Back.png", {450.0f, -116.0f}, {0.0f, 0.0f}, 0.0f, 2100.0f, Kind::Bool, nullptr, true},
    {"volume_down", "Volume down.png", {-300.0f, 295.0f}, {0.0f, 0.0f}, 0.0f, 2100.0f, Kind::Volume, nullptr, true,
     -0.1f},
    {"volume_level", "Volume 10.png", {0.0f, 295.0f}, {0.0f, 0.0f}, 0.0f, 2100.0f, Kind::Meter, nullptr, true},
    {"volume_up", "Volume up.png", {300.0f, 295.0f}, {0.0f, 0.0f}, 0.0f, 2100.0f, Kind::Volume, nullptr, true, 0.1f},
    {"resolution_1366", "Resolution 1366.png", {-400.0f, 170.0f}, {0.0f, 0.0f}, 0.0f, 2100.0f, Kind::Resolution,
     nullptr, true, 1.0f},
    {"resolution_1280", "Resolution 1280.png", {0.0f, 170.0f}, {0.0f, 0.0f}, 0.0f, 2100.0f, Kind::Resolution,
     nullptr, true, 2.0f},
    {"resolution_800", "Resolution 800.png", {400.0f, 170.0f}, {0.0f, 0.0f}, 0.0f, 2100.0f, Kind::Resolution,
     nullptr, true, 3.0f},
};

// The question each confirmation asks, painted on its panel.
constexpr const char* kAskMainMenu = "Confirm main menu.png";
constexpr const char* kAskCredits = "Confirm credits.png";
constexpr const char* kAskQuit = "Confirm quit.png";

using M = PauseComponent::MenuObject;
// OpenMainPage and CloseMainPage treat these seven as one unit, so a new main page button has to
// be listed here as well as in kRows.
constexpr M kMainPage[] = {M::PauseMenu,      M::ContinueButton, M::ExitButton, M::OptionsButton,
                           M::ControlsButton, M::CreditsObject,  M::OutObject};
}

// The three question panels are added by hand because they replace the decision row's picture at
// run time and stand in no row. A picture shared by rows, such as "Yes 2.png", appears more than
// once in the result.
std::vector<std::string> PauseComponent::Textures()
{
    std::vector<std::string> textures{kAskMainMenu, kAskCredits, kAskQuit};
    for (const MenuObjectRow& row : kRows)
        textures.emplace_back(row.mTexture);
    return textures;
}

PauseComponent::PauseComponent()
{
    m_name = "PauseComponent";
    // The component has to keep updating during the pause that it starts, or neither Escape nor a
    // click could end it.
    mUpdateWhenPaused = true;
}

// The flag is global and a Yes button can change the level during a pause, so without this the
// next level would start paused.
PauseComponent::~PauseComponent() { gGamePaused = false; }

const char* PauseComponent::MenuObjectName(MenuObject which) { return kRows[which].mName; }

GameObject* PauseComponent::GetMenuObject(MenuObject which) const { return mObjects[which].Get(); }

void PauseComponent::Initialize()
{
    mResolved.assign(m_PauseCogPaths.size(), false);
    ResolvePauseObjects();
}

void PauseComponent::ResolvePauseObjects()
{
    // Objects listed after this one in the level file are loaded later: look again until found.
    GameObjectManager& objects = GameObjectManager::Instance();
    for (size_t i = 0; i < m_PauseCogPaths.size() && i < mResolved.size(); ++i)
    {
        // A path is looked up until it is found once; the flag then keeps the object from being
        // added to mPauseObjects a second time.
        if (mResolved[i])
            continue;
        if (GameObject* object = objects.FindObjectById(m_PauseCogPaths[i].mId))
        {
            mResolved[i] = true;
            // An object found while the menu is already open appears at once. Otherwise it starts
            // hidden and waits for ShowPauseObjects.
            object->mMode = gGamePaused && mWasPaused ? 2 : 3;
            mPauseObjects.emplace_back(object);
        }
    }
}

void PauseComponent::ShowPauseObjects(bool shown)
{
    for (const WeakRef<GameObject>& ref : mPauseObjects)
    {
        GameObject* object = ref.Get();
        if (!object)
            continue;
        object->mMode = shown ? 2 : 3;
        // Shown in the middle of the screen-space view.
        if (shown && object->mTransform)
            object->mTransform->mPosition = {0.0f, 0.0f};
    }
}

void PauseComponent::Create(MenuObject which, const char* texture)
{
    // A filled slot is left as it is, so asking for a piece twice does not put two on screen.
    if (mObjects[which])
        return;
    // The row is copied so that a replacement texture affects this one object and not the shared
    // table.
    MenuObjectRow row = kRows[which];
    if (texture)
        row.mTexture = texture;
    GameObject* object = MakeMenuObject(row, true);
    mObjects[which] = object;
    // Rows of kind None and Meter have no button, so their slot stays empty and Clicked reads them
    // as false.
    mButtons[which] = object->GetComponent<Button>();
}

void PauseComponent::KillMenuObject(MenuObject which)
{
    GameObject* object = mObjects[which].Get();
    if (!object)
        return;
    if (auto* boolButton = dynamic_cast<BoolButton*>(mButtons[which].Get()))
        boolButton->mClicked = false;
    object->Kill();
    // Emptying the slots at once lets Create fill them again in the same update and stops Clicked
    // from reporting a button that is on its way out.
    mObjects[which].Reset();
    mButtons[which].Reset();
}

// Reading a click does not use it up: mClicked stays true until the button is killed. A handler in
// Update therefore has to kill the button it answers, or it would run again in the next update.
bool PauseComponent::Clicked(MenuObject which) const
{
    if (!mObjects[which])
        return false;
    auto* boolButton = dynamic_cast<BoolButton*>(mButtons[which].Get());
    return boolButton && boolButton->mClicked;
}

// Opens the page if none of its pieces is there, while CloseMainPage acts if all of them are.
// Calling either one twice in a row therefore changes nothing more.
void PauseComponent::OpenMainPage()
{
    for (MenuObject which : kMainPage)
        if (mObjects[which])
            return;
    for (MenuObject which : kMainPage)
        Create(which);
}

void PauseComponent::CloseMainPage()
{
    for (MenuObject which : kMainPage)
        if (!mObjects[which])
            return;
    for (MenuObject which : kMainPage)
        KillMenuObject(which);
}

void PauseComponent::ClosePause()
{
    gGamePaused = false;
    ShowPauseObjects(false);
    // Goes through every slot because any page may be open when Escape is pressed; KillMenuObject
    // passes over the empty ones.
    for (int which = 0; which < kMenuObjectCount; ++which)
        KillMenuObject(static_cast<MenuObject>(which));
}

void PauseComponent::Update()
{
    ResolvePauseObjects();
    if (Input::Instance().IsTriggered(VirtualKey::kEscape))
        gGamePaused = !gGamePaused;
    // Comparing with the value from the last update makes opening and closing happen once per
    // change, also when the flag was changed outside this class.
    if (gGamePaused && !mWasPaused)
    {
        ShowPauseObjects(true);
        OpenMainPage();
    }
    if (!gGamePaused && mWasPaused)
        ClosePause();

    auto createAll = [this](std::initializer_list<MenuObject> list) {
        for (MenuObject which : list)
            Create(which);
    };
    // The three questions share the panel and the No button; they differ in the picture and in the
    // Yes button, which carries the action.
    auto ask = [this](const char* question, MenuObject yes) {
        Create(DecisionButton, question);
        Create(yes);
        Create(NoButton);
    };
    auto killAll = [this](std::initializer_list<MenuObject> list) {
        for (MenuObject which : list)
            KillMenuObject(which);
    };
    if (Clicked(ExitButton))
    {
        ask(kAskMainMenu, YesButton);
        // This also kills the clicked button, as it is part of the main page, so the question is
        // asked once.
        CloseMainPage();
    }
    if (Clicked(CreditsObject))
    {
        ask(kAskCredits, ConfirmButton);
        CloseMainPage();
    }
    if (Clicked(OutObject))
    {
        ask(kAskQuit, OutConfirm);
        CloseMainPage();
    }
    if (Clicked(ControlsButton))
    {
        createAll({ControlsMenu, QuitButton});
        CloseMainPage();
    }
    if (Clicked(OptionsButton))
    {
        createAll({OptionScreen, QuitButton, FullScreenButton, WindowedButtonObject, VolumeDownButton, VolumeLevel,
                   VolumeUpButton, Resolution1366Button, Resolution1280Button, Resolution800Button});
        CloseMainPage();
    }
    if (Clicked(QuitButton))
    {
        // Both the controls and the options page use this Back button, so the pieces of both are
        // listed; those not on screen are skipped.
        killAll({WindowedButtonObject, OptionScreen, FullScreenButton, ControlsButton, ControlsMenu, VolumeDownButton,
                 VolumeLevel, VolumeUpButton, Resolution1366Button, Resolution1280Button, Resolution800Button});
        OpenMainPage();
        // The Back button is not part of the main page, so it does not block OpenMainPage and can
        // go last. Killing it clears the click that led here.
        KillMenuObject(QuitButton);
    }
    if (Clicked(NoButton))
    {
        // Which question was open is not recorded, so all three Yes buttons are named and the one
        // on screen goes.
        killAll({DecisionButton, YesButton, ConfirmButton, OutConfirm});
        OpenMainPage();
        KillMenuObject(NoButton);
    }
    if (Clicked(ContinueButton))
        ClosePause();
    // Stored last, so that after ClosePause from the continue button the next update sees no
    // change and does not close again.
    mWasPaused = gGamePaused;
}

void PauseComponent::LateUpdate()
{
    // Drops references to objects that are gone or dying. Their mResolved flags stay set, so they
    // are not searched for again.
    std::erase_if(mPauseObjects, [](const WeakRef<GameObject>& ref) {
        const GameObject* object = ref.Get();
        return !object || !object->mAlive;
    });
}
