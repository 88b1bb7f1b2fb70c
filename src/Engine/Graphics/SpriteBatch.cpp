/*
 * Draws sprites on the shared quad with as few GL calls as their order allows. Begin fixes the
 * camera and reads the texture binding; Add then drops a sprite, queues it, draws it from the fill
 * plan or hands it back to the caller. A queued run goes out in Flush, which Add calls itself when
 * program, texture or tint changes and which the caller must call before any other drawing and at
 * the end. Two texture names run through all of it: the one that is bound, and the one that
 * separate draws would have left bound.
 */
#include "Engine/Graphics/SpriteBatch.h"

#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Transform2D.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstddef>

namespace
{
bool HasContext() { return GraphicsSystem::Instance().mHasContext; }

GLuint CurrentTexture()
{
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return static_cast<GLuint>(name);
}
}

// Needs a linked program, as uniform locations exist only after a link. StartPos and EndPos must
// come as a pair because UseProgram sets both or neither; with one alone the cell could not be
// neutralised.
bool AcceptsSpriteBatches(const ShaderProgram& program)
{
    if (!program.mGLName || !HasContext())
        return false;
    GLint linked = GL_FALSE;
    glGetProgramiv(program.mGLName, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE)
        return false;
    const auto has = [&program](const char* name) { return program.UniformLocation(name) != -1; };
    return has("mvp") && has("Color") && has("StartPos") == has("EndPos");
}

// Keeps a reference to the quad, which must outlive the batch. Without a context the GL names stay
// 0 and only the CPU side works.
SpriteBatch::SpriteBatch(const Mesh& quad) : mQuad(quad)
{
    if (!HasContext())
        return;
    glGenVertexArrays(1, &mVertexArray);
    glGenBuffers(1, &mVertexBuffer);
    glGenBuffers(1, &mIndexBuffer);
    glBindVertexArray(mVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    // The stride is the whole vertex, four floats or 16 bytes, with the position at byte 0 and the
    // texture coordinate at byte 8. Each pointer call records the array buffer bound at that
    // moment, so mVertexBuffer must be bound first.
    const auto attribute = [](GLuint index, GLint size, size_t offset) {
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                              reinterpret_cast<const void*>(offset));
        glEnableVertexAttribArray(index);
    };
    attribute(0, 2, offsetof(SpriteVertex, mX));
    attribute(1, 2, offsetof(SpriteVertex, mU));
    // The index buffer binding belongs to the vertex array, so it is made while the array is bound
    // and stays with it after the unbind.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    glBindVertexArray(0);
}

SpriteBatch::~SpriteBatch()
{
    if (!HasContext())
        return;
    if (mVertexArray)
        glDeleteVertexArrays(1, &mVertexArray);
    if (mVertexBuffer)
        glDeleteBuffers(1, &mVertexBuffer);
    if (mIndexBuffer)
        glDeleteBuffers(1, &mIndexBuffer);
}

// Resets the run but not the fill plan, so a plan made in one pass over the layers survives the
// Begin calls of the drawing pass. A run still queued here is discarded. The ready program is
// forgotten because other code may have changed it or its uniforms since the last layer.
void SpriteBatch::Begin(const Graphics::Camera& camera, bool batching, bool culling)
{
    mBatching = batching && mQuad.mPositions.size() == 4 && mQuad.mTexCoords.size() == 4;
    mCulling = culling && mQuad.mPositions.size() == 4;
    mWorldViewProjection = camera.ViewProjection(false);
    mScreenViewProjection = camera.ViewProjection(true);
    mVertices.clear();
    mProgram = nullptr;
    mTexture = nullptr;
    mReadyProgram = nullptr;
    mWantedTexture = mBoundTexture = HasContext() ? CurrentTexture() : 0;
}

bool SpriteBatch::ClipCorners(const Graphics::Renderable& renderable, Vec2 corners[4]) const
{
    const Transform2D* transform = renderable.PlacingTransform();
    if (!transform || mQuad.mPositions.size() != 4)
        return false;
    const bool screenSpace = renderable.mOwner && renderable.mOwner->mMode == 2;
    // An owner with mMode 2 is placed with the screen-space matrix, any other sprite with the
    // world one.
    const Mat4 mvp = (screenSpace ? mScreenViewProjection : mWorldViewProjection) * transform->LocalToWorld();
    // mvp * (x, y, 0, 1), column by column as the vertex program sums it; the z column
    // adds zero, and w stays 1 under an orthographic view.
    for (int i = 0; i < 4; ++i)
    {
        const Vec2& p = mQuad.mPositions[i];
        // The matrix is stored by columns, so m[12] and m[13] hold the translation. With m[0] =
        // 0.1, m[4] = 0 and m[12] = 0.5, a corner at x = -0.5 lands at 0.45. The grouping of the
        // sums is part of the result, since floats round differently in another order.
        corners[i] = {(mvp.m[0] * p.x + mvp.m[4] * p.y) + mvp.m[12], (mvp.m[1] * p.x + mvp.m[5] * p.y) + mvp.m[13]};
    }
    return true;
}

// All four corners must be past the same edge: x values of -1.5, -1.5, -1.2 and -1.2 are out,
// while one corner at exactly -1 keeps the quad. A quad outside the view near its corner may pass
// no single edge and is then still drawn, which costs time but no pixels.
bool SpriteBatch::OutOfView(const Vec2 corners[4])
{
    const auto all = [corners](auto past) {
        return past(corners[0]) && past(corners[1]) && past(corners[2]) && past(corners[3]);
    };
    return all([](const Vec2& c) { return c.x < -1.0f; }) || all([](const Vec2& c) { return c.x > 1.0f; }) ||
           all([](const Vec2& c) { return c.y < -1.0f; }) || all([](const Vec2& c) { return c.y > 1.0f; });
}

// The order of the tests matters: each true means the sprite is finished with, each false leaves
// it to the caller, who must Flush first so that earlier sprites stay beneath it.
bool SpriteBatch::Add(Graphics::Renderable& renderable)
{
    Vec2 cellStart;
    Vec2 cellEnd;
    if (!renderable.SpriteCell(cellStart, cellEnd) || renderable.mMesh != &mQuad)
        return false;
    if (!renderable.mIsVisible)
        return true;
    // Without a program the sprite's own draw decides what it does.
    const ShaderProgram* program = renderable.mProgram;
    if (!program || (!mBatching && !mCulling))
        return false;
    Vec2 corners[4];
    if (!ClipCorners(renderable, corners))
        return true;
    const Graphics::Texture* texture = renderable.mTexture;
    const bool hasContext = HasContext();
    // Without a context a texture has no GL name to check, so having a texture is enough and the
    // same runs are built.
    const bool textured = texture && (texture->mGLName != 0 || !hasContext);
    if (mCulling && OutOfView(corners))
    {
        // Its own draw would still have bound its texture.
        if (texture && texture->mGLName)
            mWantedTexture = texture->mGLName;
        ++mCulledSprites;
        return true;
    }
    // A texture that never loaded draws with whatever is bound: left to its own draw.
    if (!mBatching || !program->mTakesSpriteBatches || !textured)
        return false;
    // A sprite the plan does not hold goes on to the queue like any other.
    if (const SpriteFill* fill = mPlanned ? mFillPlan.Find(&renderable) : nullptr)
    {
        DrawPlanned(renderable, *fill, corners, cellStart, cellEnd);
        return true;
    }
    const Vec4& tint = renderable.mColor;
    // Tint is one uniform for the whole run, so a change ends it just as a new texture does. Only
    // neighbours are joined: textures A, A, B, A make three runs, because sorting them together
    // would change what covers what. After a Flush mProgram is null, so the next sprite starts a
    // new run.
    if (program != mProgram || texture != mTexture || !(tint == mColor))
    {
        Flush();
        mProgram = program;
        mTexture = texture;
        mColor = tint;
    }
    mWantedTexture = texture->mGLName;
    // The cell mapping of the animation program, StartPos + t * (EndPos - StartPos).
    const Vec2 span{cellEnd.x - cellStart.x, cellEnd.y - cellStart.y};
    for (int i = 0; i < 4; ++i)
    {
        const Vec2& t = mQuad.mTexCoords[i];
        // For a cell from 0.25 to 0.5, t = 0 gives 0.25 and t = 1 gives 0.5.
        mVertices.push_back({corners[i].x, corners[i].y, cellStart.x + t.x * span.x, cellStart.y + t.y * span.y});
    }
    ++mBatchedSprites;
    GraphicsSystem::Instance().mDrawnIds.push_back(renderable.mId);
    return true;
}

// Safe to call with nothing queued; it then only brings the texture binding up to date.
void SpriteBatch::Flush()
{
    const bool hasContext = HasContext();
    if (!mVertices.empty() && mProgram && mTexture)
    {
        if (hasContext)
        {
            const size_t quads = mVertices.size() / 4;
            if (mTexture->mGLName != mBoundTexture)
            {
                glBindTexture(GL_TEXTURE_2D, mTexture->mGLName);
                mBoundTexture = mTexture->mGLName;
            }
            UseProgram(*mProgram, mColor);
            // The vertex array must be bound before EnsureIndices, which binds the index buffer
            // into whichever array is current.
            glBindVertexArray(mVertexArray);
            EnsureIndices(quads);
            glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mVertices.size() * sizeof(SpriteVertex)),
                         mVertices.data(), GL_STREAM_DRAW);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * mQuad.mIndices.size()), GL_UNSIGNED_INT,
                           nullptr);
            glBindVertexArray(0);
        }
        // Counted without a context too, so the number of runs can be measured there.
        ++mDrawCalls;
    }
    mVertices.clear();
    mProgram = nullptr;
    mTexture = nullptr;
    // The two differ when a sprite was culled or hidden after the run: with a run on texture 5 and
    // then a culled sprite on 7, the run draws with 5 and 7 is bound here.
    if (hasContext && mWantedTexture != mBoundTexture)
    {
        glBindTexture(GL_TEXTURE_2D, mWantedTexture);
        mBoundTexture = mWantedTexture;
    }
}

// The sprite's own draw may have changed the program or its uniforms, so the next run must set
// them again. For a plain sprite the new binding is worked out from its fields, which saves a
// query to GL; for anything else GL is asked.
void SpriteBatch::AfterOwnDraw(const Graphics::Renderable& renderable)
{
    mReadyProgram = nullptr;
    if (!HasContext())
        return;
    Vec2 start;
    Vec2 end;
    if (renderable.SpriteCell(start, end) && renderable.mMesh == &mQuad)
    {
        // A plain sprite's draw binds its texture when it places a quad, and nothing else.
        if (renderable.mIsVisible && renderable.PlacingTransform() && renderable.mTexture &&
            renderable.mTexture->mGLName)
            mWantedTexture = mBoundTexture = renderable.mTexture->mGLName;
        return;
    }
    mWantedTexture = mBoundTexture = CurrentTexture();
}

// Does the least that the current state allows: a new program gets all its uniforms, the same
// program with another tint only "Color", and the same pair nothing.
void SpriteBatch::UseProgram(const ShaderProgram& program, const Vec4& color)
{
    if (mReadyProgram != &program)
    {
        glUseProgram(program.mGLName);
        // The corners are already in clip space and the coordinates already mapped to the cell, so
        // the vertex program must leave both as they are: an identity mvp, and a cell from 0 to 1.
        static const Mat4 identity;
        glUniformMatrix4fv(program.UniformLocation("mvp"), 1, GL_FALSE, identity.m);
        const int start = program.UniformLocation("StartPos");
        const int end = program.UniformLocation("EndPos");
        if (start != -1 && end != -1)
        {
            glUniform2f(start, 0.0f, 0.0f);
            glUniform2f(end, 1.0f, 1.0f);
        }
    }
    else if (mReadyColor == color)
        return;
    const float rgba[4] = {color.x, color.y, color.z, color.w};
    glUniform4fv(program.UniformLocation("Color"), 1, rgba);
    mReadyProgram = &program;
    mReadyColor = color;
}

// Writes the quad's index pattern once per quad, shifted by four vertices each time: pattern index
// 3 of quad 2 becomes 11. The vertex array must be bound by the caller.
void SpriteBatch::EnsureIndices(size_t quads)
{
    if (quads <= mIndexQuads)
        return;
    // Growing at least twofold keeps rebuilds rare: 1 quad makes room for 1024, 1025 then for
    // 2048, and 5000 after that for 5000.
    const size_t capacity = std::max({quads, mIndexQuads * 2, size_t{1024}});
    const size_t perQuad = mQuad.mIndices.size();
    std::vector<uint32_t> indices(capacity * perQuad);
    for (size_t q = 0; q < capacity; ++q)
        for (size_t k = 0; k < perQuad; ++k)
            indices[q * perQuad + k] = static_cast<uint32_t>(q * 4) + mQuad.mIndices[k];
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    mIndexQuads = capacity;
}

// Turns planning on only if the quad has exactly the expected corners and, with a context, the
// blend state fits. Otherwise PlanSprite does nothing and Add queues as usual.
void SpriteBatch::StartPlan(const ViewRect& view)
{
    mFillPlan.Begin(view);
    // The plan reads texel ranges off the quad's corners as the shared quad lays them out.
    static const Vec2 kPositions[4] = {{-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}};
    static const Vec2 kTexCoords[4] = {{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
    bool standard = mQuad.mPositions.size() == 4 && mQuad.mTexCoords.size() == 4;
    for (int i = 0; standard && i < 4; ++i)
        standard = mQuad.mPositions[i] == kPositions[i] && mQuad.mTexCoords[i] == kTexCoords[i];
    if (standard && HasContext())
    {
        // Skipping alpha 0 and dropping the blend for alpha 1 give the same bytes only under the game's blend.
        GLint state[6] = {};
        const GLenum names[6] = {GL_BLEND_SRC_RGB,   GL_BLEND_DST_RGB,        GL_BLEND_SRC_ALPHA,
                                 GL_BLEND_DST_ALPHA, GL_BLEND_EQUATION_RGB, GL_BLEND_EQUATION_ALPHA};
        for (int i = 0; i < 6; ++i)
            glGetIntegerv(names[i], &state[i]);
        // With these factors a source alpha of 0 gives source * 0 + target * 1, the old pixel, and
        // an alpha of 1 gives the source alone.
        standard = state[0] == GL_SRC_ALPHA && state[1] == GL_ONE_MINUS_SRC_ALPHA && state[2] == GL_SRC_ALPHA &&
                   state[3] == GL_ONE_MINUS_SRC_ALPHA && state[4] == GL_FUNC_ADD && state[5] == GL_FUNC_ADD;
    }
    mPlanned = standard;
}

void SpriteBatch::EndPlan() { mPlanned = false; }

// Repeats the tests Add makes before it looks for a plan, without changing any state. The two must
// stay in step, since the plan is built from what passes here and used for what passes there.
bool SpriteBatch::Batchable(const Graphics::Renderable& renderable, Vec2 corners[4], Vec2& cellStart,
                            Vec2& cellEnd) const
{
    if (!renderable.SpriteCell(cellStart, cellEnd) || renderable.mMesh != &mQuad || !renderable.mIsVisible)
        return false;
    const ShaderProgram* program = renderable.mProgram;
    if (!mBatching || !program || !program->mTakesSpriteBatches || !ClipCorners(renderable, corners))
        return false;
    const Graphics::Texture* texture = renderable.mTexture;
    if (!texture || (HasContext() && texture->mGLName == 0))
        return false;
    return !(mCulling && OutOfView(corners));
}

// Places the sprite with the matrices of the last Begin, so that call must be for the sprite's own
// layer.
void SpriteBatch::PlanSprite(const Graphics::Renderable& renderable)
{
    Vec2 corners[4];
    Vec2 cellStart;
    Vec2 cellEnd;
    if (!mPlanned || !Batchable(renderable, corners, cellStart, cellEnd))
        return;
    const Graphics::Texture* texture = renderable.mTexture;
    mFillPlan.Plan(renderable, corners, cellStart, cellEnd, texture->mAlpha, texture->mWidth, texture->mHeight,
                   renderable.mColor);
}

void SpriteBatch::DrawPlanned(const Graphics::Renderable& renderable, const SpriteFill& fill, const Vec2 corners[4],
                              const Vec2& cellStart, const Vec2& cellEnd)
{
    // Sprites queued earlier lie beneath this one and have to reach the screen first.
    Flush();
    const Graphics::Texture* texture = renderable.mTexture;
    mWantedTexture = texture->mGLName;
    ++mPlannedSprites;
    GraphicsSystem::Instance().mDrawnIds.push_back(renderable.mId);
    // An empty plan draws nothing, but the wanted texture is already set, so the next Flush binds
    // it as a draw would have.
    if (fill.mRects.empty())
    {
        ++mHiddenSprites;
        return;
    }
    if (!HasContext())
        return;
    if (texture->mGLName != mBoundTexture)
    {
        glBindTexture(GL_TEXTURE_2D, texture->mGLName);
        mBoundTexture = texture->mGLName;
    }
    UseProgram(*renderable.mProgram, renderable.mColor);
    const Vec2 span{cellEnd.x - cellStart.x, cellEnd.y - cellStart.y};
    SpriteVertex quad[4];
    for (int i = 0; i < 4; ++i)
    {
        const Vec2& t = mQuad.mTexCoords[i];
        quad[i] = {corners[i].x, corners[i].y, cellStart.x + t.x * span.x, cellStart.y + t.y * span.y};
    }
    glBindVertexArray(mVertexArray);
    // One quad is enough, as every rectangle below draws the same four vertices.
    EnsureIndices(1);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    // Each rectangle is the scissor on the same quad: the pixels inside it come out as the whole quad's would.
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    const bool blended = glIsEnabled(GL_BLEND);
    bool blending = blended;
    glEnable(GL_SCISSOR_TEST);
    for (const FillRect& rect : fill.mRects)
    {
        int x0 = rect.mX, y0 = rect.mY, x1 = rect.mX + rect.mWidth, y1 = rect.mY + rect.mHeight;
        // A scissor already in force still applies, so the rectangle is cut to it: x from 10 to 30
        // against a box from 15 to 115 leaves 15 to 30, a width of 15. An empty overlap is
        // skipped, as glScissor rejects negative sizes.
        if (scissored)
        {
            x0 = std::max(x0, box[0]);
            y0 = std::max(y0, box[1]);
            x1 = std::min(x1, box[0] + box[2]);
            y1 = std::min(y1, box[1] + box[3]);
        }
        if (x0 >= x1 || y0 >= y1)
            continue;
        // An opaque texel under a tint of alpha 1 blends to itself.
        const bool blend = blended && !rect.mOpaque;
        // Blending is switched only when the need changes from one rectangle to the next.
        if (blend != blending)
        {
            (blend ? glEnable : glDisable)(GL_BLEND);
            blending = blend;
        }
        glScissor(x0, y0, x1 - x0, y1 - y0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mQuad.mIndices.size()), GL_UNSIGNED_INT, nullptr);
        ++mDrawCalls;
    }
    // blending can differ from blended only when blending was on at the start, so turning it on is
    // the whole restore.
    if (blending != blended)
        glEnable(GL_BLEND);
    // The box is put back even if the test was off, so code that enables the test later finds its
    // own box.
    glScissor(box[0], box[1], box[2], box[3]);
    if (!scissored)
        glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}
