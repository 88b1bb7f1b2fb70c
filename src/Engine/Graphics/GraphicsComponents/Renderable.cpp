/*
 * Shows one component as a quad: it takes its program and mesh from the renderer when built, and
 * finds its texture and joins a layer at Initialize. That layer then offers it to the sprite batch
 * each frame and calls Draw when the batch does not take it. SetLayer moves it between the layers'
 * lists, and RenderLayer keeps mLayer in step with the list it is in.
 */
#include "Engine/Graphics/GraphicsComponents/Renderable.h"

#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/RenderLayer.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/DebugOutput.h"

#include <GL/glew.h>

#include <typeinfo>

namespace Graphics
{
Renderable::Renderable()
{
    m_name = "Renderable";
    GraphicsSystem& graphics = GraphicsSystem::Instance();
    // A component built before the renderer has loaded gets null here; Draw returns early on a
    // null mesh and skips the uniforms on a null program.
    mProgram = graphics.GetProgram(kBasicProgram);
    mMesh = graphics.mQuadMesh.get();
}

Renderable::~Renderable() = default;

void Renderable::Initialize()
{
    mOwnerTransform = mOwner ? mOwner->mTransform : nullptr;
    mTexture = GetTexture(mTextureName);
    // Restarts the tint from the authored colour, so a tint set before Initialize is lost.
    mColor = originalColor;
    JoinLayer();
}

void Renderable::JoinLayer()
{
    GraphicsSystem& graphics = GraphicsSystem::Instance();
    // With no layers at all the message is skipped, mLayer still becomes 1, and the null from
    // GetLayer leaves the component in no list.
    if (mLayer < 0 || mLayer >= static_cast<int>(graphics.mLayers.size()))
    {
        if (!graphics.mLayers.empty())
            DebugOutput("Renderable on \"" + (mOwner ? mOwner->mName : std::string()) + "\": layer " +
                        std::to_string(mLayer) + " does not exist, drawn in layer 1\n");
        mLayer = 1;
    }
    if (RenderLayer* layer = graphics.GetLayer(mLayer))
        layer->AddRenderable(this);
}

void Renderable::SetLayer(int index)
{
    GraphicsSystem& graphics = GraphicsSystem::Instance();
    if (index < 0 || index >= static_cast<int>(graphics.mLayers.size()))
        return;
    // Removal comes first because AddRenderable overwrites mLayer, which names the list to leave.
    // Moving to the same layer puts the component last among equal Z orders.
    if (RenderLayer* current = graphics.GetLayer(mLayer))
        current->RemoveRenderable(this);
    graphics.mLayers[index]->AddRenderable(this);
}

void Renderable::SetTexture(const std::string& name) { mTexture = GetTexture(name); }

bool Renderable::SpriteCell(Vec2& start, Vec2& end) const
{
    // A subclass that draws differently must not be batched by the base rule.
    if (typeid(*this) != typeid(Renderable))
        return false;
    start = {0.0f, 0.0f};
    end = {1.0f, 1.0f};
    return true;
}

const Transform2D* Renderable::PlacingTransform() const
{
    if (mOwner && mOwner->mMode == 2)
        return mOwnerTransform.Get();
    return mOwner ? mOwner->mTransform : nullptr;
}

void Renderable::Draw(Camera* camera)
{
    if (!mIsVisible)
        return;
    GraphicsSystem& graphics = GraphicsSystem::Instance();
    const bool screenSpace = mOwner && mOwner->mMode == 2;
    const Transform2D* transform = PlacingTransform();
    // Nothing to place the quad with: nothing is drawn.
    if (!transform || !mMesh)
        return;
    // Must stay above the context check, or headless runs would record no draws.
    graphics.mDrawnIds.push_back(mId);
    if (!graphics.mHasContext)
        return;
    if (mTexture && mTexture->mGLName)
        glBindTexture(GL_TEXTURE_2D, mTexture->mGLName);
    if (mProgram && camera)
    {
        // The rightmost matrix applies first: the quad's corners go to world space, then to clip
        // space.
        const Mat4 mvp = camera->ViewProjection(screenSpace) * transform->LocalToWorld();
        glBindVertexArray(mMesh->mVertexArray);
        // glUniform calls write to the program in use, so this comes before the matrix upload.
        glUseProgram(mProgram->mGLName);
        const int location = mProgram->UniformLocation("mvp");
        if (location == -1)
            ReportMissingUniform(mProgram, "mvp", ".");
        else
            glUniformMatrix4fv(location, 1, GL_FALSE, mvp.m);
        const float color[4] = {mColor.x, mColor.y, mColor.z, mColor.w};
        SetColorUniform(mProgram, color);
    }
    // The vertex array remembers its index buffer, so the null pointer in the draw call means
    // offset zero in that buffer.
    glBindVertexArray(mMesh->mVertexArray);
    const GLsizei count = static_cast<GLsizei>(mMesh->DrawCount());
    if (count > 0)
        glDrawElements(mMesh->mIsTriangles ? GL_TRIANGLES : GL_LINES, count, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}
}
