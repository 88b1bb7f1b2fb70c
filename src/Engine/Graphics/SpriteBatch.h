// SpriteBatch: draws a layer's plain sprites (a Renderable or AnimComp on the
// shared quad) in runs: consecutive sprites with the same program, texture and
// tint go out as one vertex upload and one draw call. Each sprite's mvp is
// applied on the CPU in the order the vertex program applies it and its sheet
// cell is mapped as the animation program maps it, so a run gives the same
// pixels as one draw per sprite; the run's tint is its "Color". Sprites whose
// quad lies wholly outside the view are dropped before they cost a draw.
//
// The graphics system owns the batch; the layer hands it every renderable in
// draw order and draws the ones it refuses itself, after a Flush, which also
// leaves the texture binding as one draw per sprite would have left it.
// Without a GL context the runs are built and dropped, so the CPU cost and the
// draw order (GraphicsSystem::mDrawnIds) are the same as with one.
//
// With a fill plan (FillPlan.h) made for the frame, a planned sprite is drawn
// by itself, only its planned rectangles (or nothing), after a Flush; it
// keeps its place in the draw order and in mDrawnIds.
//
// Usage: batch.Begin(camera, true, true);
//        for (r : sorted) if (!batch.Add(*r)) { batch.Flush(); r->Draw(&camera); batch.AfterOwnDraw(*r); }
//        batch.Flush();
#pragma once

#include "Engine/Core/Matrix.h"
#include "Engine/Core/Vector.h"
#include "Engine/Graphics/FillPlan.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class Mesh;
class ShaderProgram;

namespace Graphics
{
class Camera;
class Renderable;
class Texture;
}

// One corner of a batched quad: clip-space position and texture coordinate.
struct SpriteVertex
{
    float mX, mY;
    float mU, mV;
};

class SpriteBatch
{
public:
    // The quad every plain sprite is drawn with (positions, coordinates, index pattern).
    explicit SpriteBatch(const Mesh& quad);
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    // Starts a layer seen through camera: its world and screen-space view-projections.
    // Without batching every visible sprite in view is left to its own draw.
    void Begin(const Graphics::Camera& camera, bool batching, bool culling);
    // Takes care of a plain sprite: nothing for a hidden one, nothing for one out of
    // view (when culling), otherwise queued (when batching). False: the caller draws it.
    bool Add(Graphics::Renderable& renderable);
    // Draws the queued run, then binds the texture one draw per sprite would have left bound.
    void Flush();
    // After a renderable drew itself: takes over the texture binding it left.
    void AfterOwnDraw(const Graphics::Renderable& renderable);

    // Fill planning for a frame seen in view: StartPlan, then per layer front to back a Begin
    // and PlanSprite for each renderable from the last drawn to the first; EndPlan after the draw (the plan's counts stay until the next StartPlan).
    void StartPlan(const ViewRect& view);
    void PlanSprite(const Graphics::Renderable& renderable);
    void EndPlan();
    const FillPlan& Plan() const { return mFillPlan; }

    // The corners of a sprite's quad in clip space, in quad vertex order; false when it
    // has nothing to be placed with. The same arithmetic as the vertex program's.
    bool ClipCorners(const Graphics::Renderable& renderable, Vec2 corners[4]) const;

    // Counted since the last ResetCounters, for the benchmarks and tests.
    size_t mDrawCalls = 0;
    size_t mBatchedSprites = 0;
    size_t mCulledSprites = 0;
    // Sprites drawn by their fill plan, and those of them that drew nothing.
    size_t mPlannedSprites = 0;
    size_t mHiddenSprites = 0;
    void ResetCounters() { mDrawCalls = mBatchedSprites = mCulledSprites = mPlannedSprites = mHiddenSprites = 0; }

    // Whether every corner lies past one edge of the clip square: no pixel can be covered.
    static bool OutOfView(const Vec2 corners[4]);

private:
    void EnsureIndices(size_t quads);
    void UseProgram(const ShaderProgram& program, const Vec4& color);
    // Whether the sprite would be queued: drawn by the batch and in view; its corners and cell.
    bool Batchable(const Graphics::Renderable& renderable, Vec2 corners[4], Vec2& cellStart, Vec2& cellEnd) const;
    void DrawPlanned(const Graphics::Renderable& renderable, const SpriteFill& fill, const Vec2 corners[4],
                     const Vec2& cellStart, const Vec2& cellEnd);

    const Mesh& mQuad;
    bool mBatching = true;
    bool mCulling = true;
    Mat4 mWorldViewProjection;
    Mat4 mScreenViewProjection;
    std::vector<SpriteVertex> mVertices;
    const ShaderProgram* mProgram = nullptr;
    const Graphics::Texture* mTexture = nullptr;
    // GL texture names: what one draw per sprite would have bound last, and what is bound.
    unsigned int mWantedTexture = 0;
    unsigned int mBoundTexture = 0;
    Vec4 mColor;
    // The program in use with the batch's uniforms (identity mvp, the cell 0..1 and
    // mReadyColor) still set.
    const ShaderProgram* mReadyProgram = nullptr;
    Vec4 mReadyColor;
    unsigned int mVertexArray = 0;
    unsigned int mVertexBuffer = 0;
    unsigned int mIndexBuffer = 0;
    size_t mIndexQuads = 0;
    FillPlan mFillPlan;
    bool mPlanned = false;
};

// Whether a linked program can draw batches: it has "mvp" and "Color", and either
// both or none of "StartPos" and "EndPos".
bool AcceptsSpriteBatches(const ShaderProgram& program);
