/*
 * Keeps a fixed buffer of line end points and offers it to colliders through callbacks. The
 * constructor sizes and uploads the buffer, SetOutline appends at mPointCount, and ClearPoints
 * rewinds that count. ConnectColliderOutlines must run before the gColliderOutline callbacks it
 * sets are used.
 */
#include "Engine/Graphics/GraphicsComponents/LineRenderer.h"

#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Collider.h"

namespace Graphics
{
LineRenderer::LineRenderer()
{
    m_name = "Line Renderer";
    mProgram = GraphicsSystem::Instance().GetProgram(kLineProgram);
    mOwnMesh = std::make_unique<Mesh>(false);
    mMesh = mOwnMesh.get();
    mMesh->mPositions.assign(kMaxPoints, Vec2{});
    mMesh->mIndices.resize(kMaxPoints);
    for (uint32_t i = 0; i < kMaxPoints; ++i)
        mMesh->mIndices[i] = i;
    mMesh->Upload(false);
}

LineRenderer::~LineRenderer() = default;

void LineRenderer::SetOutline(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4)
{
    // An outline that does not fit is dropped whole; 1024 points hold 128 outlines.
    if (mPointCount + 8 > kMaxPoints)
        return;
    const Vec2 points[8] = {p1, p2, p2, p4, p4, p3, p3, p1};
    for (const Vec2& p : points)
        mMesh->mPositions[mPointCount++] = p;
}
}

void ConnectColliderOutlines()
{
    gColliderOutline.attach = [](GameObject& owner) {
        // An existing component is reused, so repeated attaching to one object shares a single
        // point list.
        auto* lines = owner.GetComponent<Graphics::LineRenderer>();
        if (!lines)
            lines = owner.AddComponent<Graphics::LineRenderer>();
        lines->mColor = {1.0f, 1.0f, 1.0f, 1.0f};
    };
    gColliderOutline.find = [](const GameObject& owner) -> Component* {
        return owner.GetComponent<Graphics::LineRenderer>();
    };
    gColliderOutline.set = [](Component& outline, const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4) {
        // The cast is unchecked: outline must be a LineRenderer, such as find returns.
        static_cast<Graphics::LineRenderer&>(outline).SetOutline(p1, p2, p3, p4);
    };
    gColliderOutline.clear = [](Component& outline) { static_cast<Graphics::LineRenderer&>(outline).ClearPoints(); };
}
