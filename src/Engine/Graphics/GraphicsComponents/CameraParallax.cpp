/*
 * Derives a layer camera's position and zoom from the main camera on each Update. Until both
 * cameras are found it changes nothing and looks again next time.
 */
#include "Engine/Graphics/GraphicsComponents/CameraParallax.h"

#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/LevelCameras.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Transform2D.h"

namespace Graphics
{
void CameraParallax::Initialize()
{
    mCamera = mOwner ? mOwner->GetComponent<Camera>() : nullptr;
}

void CameraParallax::Update()
{
    if (!mCamera && mOwner)
        mCamera = mOwner->GetComponent<Camera>();
    if (!mMainCamera)
        mMainCamera = GetLayerCamera(1);
    Camera* camera = mCamera.Get();
    const Camera* main = mMainCamera.Get();
    if (!camera || !main)
        return;
    camera->mViewSize = main->mViewSize;
    const Vec2 origin = main->mParallaxOrigin;
    // With origin 100, main camera at 300 and modifier 0.5, this camera sits at (300 - 100) * 0.5
    // + 100 = 200. At the origin all modifiers agree, so the layers line up there.
    camera->mPosition = {(main->mPosition.x - origin.x) * xAxisModifier + origin.x,
                         (main->mPosition.y - origin.y) * yAxisModifier + origin.y};
    if (mOwner->mTransform)
        mOwner->mTransform->mPosition = camera->mPosition;
}
}
