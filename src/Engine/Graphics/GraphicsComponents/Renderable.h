// Graphics::Renderable: shows its GameObject as a textured, tinted quad in one
// of the five draw layers. It joins its layer at Initialize and leaves it when
// killed (the renderer's end-of-frame pass) or moved by SetLayer.
//
// The renderer owns the program and the shared quad, the texture table owns
// the texture; a subclass that needs its own geometry keeps it in mOwnMesh.
// Objects of mode 2 are drawn in screen space through the camera's base view.
//
// Usage: auto* r = go->AddComponent<Graphics::Renderable>(); r->SetTexture("Door on.png");
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Serialization/PropertyList.h"

#include <memory>
#include <string>

class Mesh;
class ShaderProgram;
class Transform2D;

namespace Graphics
{
class Camera;
class Texture;

class Renderable : public Component
{
public:
    Renderable();
    ~Renderable() override;
    PROPERTY_LIST("mTextureName, mLayer, mIsVisible, originalColor", mTextureName, mLayer, mIsVisible, originalColor)

    void Initialize() override;
    virtual void Reserved3() {}
    virtual void Draw(Camera* camera);

    // Moves the component to another layer; an index past the last layer is ignored.
    void SetLayer(int index);
    // Looks the texture up; mTextureName is not changed.
    void SetTexture(const std::string& name);
    // When the component draws as a plain sprite (the quad through its program, texture
    // and mColor, nothing more), the corners of the texture cell it shows, so the
    // renderer may batch it (SpriteBatch.h); false when only its own Draw will do.
    virtual bool SpriteCell(Vec2& start, Vec2& end) const;
    // The transform that places the quad: the cached one in screen space (mode 2),
    // else the owner's; null when there is none.
    const Transform2D* PlacingTransform() const;

    ShaderProgram* mProgram = nullptr;
    Mesh* mMesh = nullptr;
    Texture* mTexture = nullptr;
    std::string mTextureName = "Default.png";
    bool mIsVisible = true;
    WeakRef<Transform2D> mOwnerTransform;
    int mLayer = 1;
    Vec4 mColor{1.0f, 1.0f, 1.0f, 1.0f};
    Vec4 originalColor{1.0f, 1.0f, 1.0f, 1.0f};

protected:
    // Joins layer mLayer (layer 1 when mLayer is outside 0..4).
    void JoinLayer();

    std::unique_ptr<Mesh> mOwnMesh;
};
}
