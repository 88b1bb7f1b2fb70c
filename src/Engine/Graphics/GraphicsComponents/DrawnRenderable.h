// DrawnRenderable: the renderable that shows an object's picture. A collider
// gives its owner a LineRenderer for its outline while the object loads, so
// on an object whose collider is listed before its sprite the first
// Renderable is that outline, which draws nothing; whoever fades, hides or
// blinks the picture wants the first renderable that is not an outline.
//
// Usage: if (Graphics::Renderable* body = Graphics::DrawnRenderable(player)) body->mColor.w = 0.5f;
#pragma once

class GameObject;

namespace Graphics
{
class Renderable;

// The object's first Renderable that is not a LineRenderer; null without one.
Renderable* DrawnRenderable(const GameObject* object);
}
