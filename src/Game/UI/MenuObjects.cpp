/*
 * Turns one table row into a live object: MakeMenuObject creates it, gives it a picture, size and
 * place, and AddButton attaches the component that the row's kind names. If that component is a
 * button, it then gets its level name, the menu colours and its pulse settings. Objects without a
 * button are finished once they are placed.
 */
#include "Game/UI/MenuObjects.h"

#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/UI/MenuButtons.h"
#include "Game/UI/VolumeMeter.h"

namespace
{
// Returns null for None and for Meter, which tells MakeMenuObject to skip the button setup even
// though a meter was added.
Button* AddButton(GameObject* object, const MenuObjectRow& row)
{
    switch (row.mButton)
    {
    case MenuButtonKind::Bool: return object->AddComponent<BoolButton>();
    case MenuButtonKind::ChangeLevel: return object->AddComponent<ChangeLevelButton>();
    case MenuButtonKind::Close: return object->AddComponent<CloseButton>();
    case MenuButtonKind::FullScreen: return object->AddComponent<FScreenButton>();
    case MenuButtonKind::Windowed: return object->AddComponent<WindowedButton>();
    case MenuButtonKind::Volume:
    {
        auto* button = object->AddComponent<VolumeButton>();
        button->volumeChange = row.mValue;
        return button;
    }
    case MenuButtonKind::Resolution:
    {
        auto* button = object->AddComponent<ResolutionButton>();
        button->resolution = static_cast<int32_t>(row.mValue);
        return button;
    }
    case MenuButtonKind::Meter: object->AddComponent<VolumeMeter>(); break;
    case MenuButtonKind::None: break;
    }
    return nullptr;
}
}

GameObject* MakeMenuObject(const MenuObjectRow& row, bool screenSpace)
{
    GameObject* object = GameObjectManager::Instance().CreateObject(row.mName, true);
    Transform2D* transform = object->mTransform;
    if (screenSpace)
        object->mMode = 2;
    transform->mPosition = row.mPosition;
    auto* renderable = object->AddComponent<Graphics::Renderable>();
    renderable->mTextureName = row.mTexture;
    renderable->SetTexture(row.mTexture);
    renderable->SetLayer(0);
    // The texture's size is used if both parts are zero; {600, 73} is taken as given. The texture
    // has to be set before this, or there would be no size to read.
    if (row.mScale.x != 0.0f || row.mScale.y != 0.0f)
        transform->mScale = row.mScale;
    else if (renderable->mTexture)
        transform->mScale = {static_cast<float>(renderable->mTexture->mWidth),
                             static_cast<float>(renderable->mTexture->mHeight)};
    transform->mAngle = row.mAngle;
    transform->mZorder = row.mZorder;
    if (Button* button = AddButton(object, row))
    {
        // Rows that lead to no level hold a null name, which must not be assigned to the button.
        if (row.mLevelName)
            button->levelName = row.mLevelName;
        // ChangeLevelButton and CloseButton do not take the menu colours in their constructors, so
        // they get them here.
        UseMenuColors(*button);
        button->mUseHoverColor = row.mUseHoverColor;
        button->mExpansion = 5.0f;
        button->expansionLimits = 10.0f;
        button->expansionSpeed = 0.5f;
        button->Pulse();
    }
    return object;
}
