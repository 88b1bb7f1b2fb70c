/*
 * Creates the exit button at the start, then polls the buttons' click flags in Update. A click on
 * exit pauses the game, creates the dialog objects that do not exist yet and makes the two answers
 * modal; a click on no kills them and undoes both. The pause flag and the modal list are global,
 * so the destructor resets them as well, in case the dialog is still open.
 */
#include "Game/UI/Confirmation.h"

#include "Engine/Core/Globals.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Objects/GameObject.h"
#include "Game/UI/MenuButtons.h"
#include "Game/UI/MenuObjects.h"

namespace
{
using Kind = MenuButtonKind;

// Its buttons light up under the cursor like every other menu button.
const MenuObjectRow kExitRow{"exit_object", "Exit.png", {120.0f, -400.0f}, {0.0f, 0.0f}, 0.0f, 2100.0f,
                             Kind::Bool, nullptr, true};
// Positions relative to the main camera.
const MenuObjectRow kDecisionRow{"decision_button", "confirmacionfinal3.png", {0.0f, -150.0f}, {0.0f, 0.0f}, 0.0f,
                                 2200.0f, Kind::None, nullptr, false};
// Its level name is never read: the button ends the program.
const MenuObjectRow kYesRow{"yes_button", "Yes 2.png", {-400.0f, -150.0f}, {0.0f, 0.0f}, 0.0f, 2500.0f,
                            Kind::Close, "AAMenu.level", true};
const MenuObjectRow kNoRow{"no_button", "No 2.png", {140.0f, -150.0f}, {0.0f, 0.0f}, 0.0f, 2500.0f, Kind::Bool,
                           nullptr, true};

// The row is a copy, so adding the camera's centre leaves the shared constant alone. With the
// camera at (100, 50) the yes button lands at (-300, -100); without a camera the offsets count
// from the origin.
GameObject* MakeAroundCamera(MenuObjectRow row)
{
    Vec2 centre{0.0f, 0.0f};
    if (const Graphics::Camera* camera = GraphicsSystem::Instance().GetLayerCamera(1))
        centre = camera->mPosition;
    row.mPosition = {centre.x + row.mPosition.x, centre.y + row.mPosition.y};
    return MakeMenuObject(row, false);
}
}

Confirmation::Confirmation()
{
    m_name = "Confirmation";
    // Update must run during the pause that the dialog itself sets, or the click on no would go
    // unseen.
    mUpdateWhenPaused = true;
}

Confirmation::~Confirmation()
{
    gGamePaused = false;
    ClearModalButtons();
}

void Confirmation::Initialize()
{
    GameObject* exit = MakeMenuObject(kExitRow, false);
    mExitObject = exit;
    mExitButton = exit->GetComponent<BoolButton>();
}

void Confirmation::Update()
{
    if (BoolButton* exit = mExitButton.Get(); exit && exit->mClicked)
    {
        gGamePaused = true;
        if (!mDecision)
            mDecision = MakeAroundCamera(kDecisionRow);
        if (!mYes)
        {
            mYes = MakeAroundCamera(kYesRow);
            mYesButton = mYes->GetComponent<CloseButton>();
        }
        if (!mNo)
        {
            mNo = MakeAroundCamera(kNoRow);
            mNoButton = mNo->GetComponent<BoolButton>();
        }
        SetModalButtons({mYes, mNo});
        // The click is used up here; left set, it would open the dialog again on the next frame.
        exit->mClicked = false;
    }
    if (BoolButton* no = mNoButton.Get(); mNo && no && no->mClicked)
    {
        for (WeakRef<GameObject>* ref : {&mDecision, &mYes, &mNo})
        {
            if (GameObject* object = ref->Get())
                object->Kill();
            // Emptied at once, so the next exit click builds a new dialog whenever the killed
            // objects are removed.
            ref->Reset();
        }
        mNoButton.Reset();
        mYesButton.Reset();
        ClearModalButtons();
        gGamePaused = false;
        if (GameObject* exitObject = mExitObject.Get())
            exitObject->mMode = 0;
        if (BoolButton* exitButton = mExitButton.Get())
            exitButton->mClicked = false;
    }
}
