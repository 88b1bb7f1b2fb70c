// Graphics::LineRenderer: a Renderable holding a list of line segments that
// colliders write their outline into every frame (SetOutline after the
// collision step, ClearPoints in their LateUpdate). It saves nothing and
// draws nothing; its 1024-point line mesh is uploaded once.
//
// Points past the 1024th in one frame are dropped.
//
// ConnectColliderOutlines, at start-up, makes these the colliders' outlines
// (Collider.h).
//
// Usage: lines->SetOutline(topLeft, topRight, bottomLeft, bottomRight);
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"

#include <cstdint>

namespace Graphics
{
class LineRenderer : public Renderable
{
public:
    static constexpr uint32_t kMaxPoints = 1024;

    LineRenderer();
    ~LineRenderer() override;
    void ToJson(Json::Value&) const override {}
    void FromJson(const Json::Value&) override {}
    void Draw(Camera*) override {}

    // Segments p1-p2, p2-p4, p4-p3, p3-p1: eight end points.
    void SetOutline(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4);
    void ClearPoints() { mPointCount = 0; }

    uint32_t mPointCount = 0;
};
}

void ConnectColliderOutlines();
