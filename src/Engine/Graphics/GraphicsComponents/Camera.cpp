#include "Engine/Graphics/GraphicsComponents/Camera.h"

#include "Engine/Core/Application.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Transform2D.h"

#include <GL/glew.h>

namespace Graphics
{
Camera::Camera()
{
    m_name = "Camera";
    const Application& app = Application::Instance();
    mScreenSize = {app.mClientWidth, app.mClientHeight};
}

void Camera::Initialize()
{
    if (mOwner && mOwner->mTransform)
        mOwner->mTransform->mScale = mBaseViewSize;
}

void Camera::Update()
{
    if (mOwner && mOwner->mTransform)
        mOwner->mTransform->mScale = mViewSize;
    const Application& app = Application::Instance();
    mScreenSize = {app.mClientWidth, app.mClientHeight};
    ApplyScissor(*this);
}

Mat4 Camera::ViewProjection(bool screenSpace) const
{
    if (screenSpace)
        return CenteredOrtho(mBaseViewSize) * LookAt2D({0.0f, 0.0f});
    return CenteredOrtho(mViewSize) * LookAt2D(mPosition);
}

Mat4 LookAt2D(const Vec2& eye)
{
    // Eye at z 1 looking down -z: the z row shifts by -1 as well.
    Mat4 view;
    view.At(0, 3) = -eye.x;
    view.At(1, 3) = -eye.y;
    view.At(2, 3) = -1.0f;
    return view;
}

Mat4 CenteredOrtho(const Vec2& size)
{
    Mat4 projection;
    projection.At(0, 0) = size.x != 0.0f ? 2.0f / size.x : 0.0f;
    projection.At(1, 1) = size.y != 0.0f ? 2.0f / size.y : 0.0f;
    projection.At(2, 2) = -1.0f;
    return projection;
}

void ApplyScissor(const Camera& camera)
{
    if (!GraphicsSystem::Instance().mHasContext)
        return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(camera.mScreenOffset.x), static_cast<GLint>(camera.mScreenOffset.y),
              static_cast<GLsizei>(camera.mScreenSize.x), static_cast<GLsizei>(camera.mScreenSize.y));
}
}
