/*
 * Finds the renderable that carries an object's picture by walking its components in order and
 * passing over outlines.
 */
#include "Engine/Graphics/GraphicsComponents/DrawnRenderable.h"

#include "Engine/Graphics/GraphicsComponents/LineRenderer.h"
#include "Engine/Objects/GameObject.h"

namespace Graphics
{
Renderable* DrawnRenderable(const GameObject* object)
{
    if (!object)
        return nullptr;
    // The cast also matches classes derived from LineRenderer, so those are skipped too.
    for (const auto& component : object->mComponents)
        if (auto* renderable = dynamic_cast<Renderable*>(component.get());
            renderable && !dynamic_cast<LineRenderer*>(renderable))
            return renderable;
    return nullptr;
}
}
