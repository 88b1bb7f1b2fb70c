// FillPlan: which pixels of a frame's large sprites need drawing, and which of
// them need blending, worked out before the frame is drawn so the software
// rasteriser touches fewer pixels for the same picture.
//
// The view is cut into cells of kCell x kCell window pixels. The frame's
// sprites are planned in reverse draw order (front first). For a large sprite
// whose quad is upright (rotated by no angle, mirrored or not), each cell it
// touches is classified by the texels its pixels sample (AlphaMap.h, with half
// a texel to spare each way): all transparent, nothing to draw; all opaque
// with a tint of alpha 1, drawn without blending, which gives the same bytes;
// otherwise drawn as ever. A cell that an opaque part of a later sprite fills
// whole is not drawn at all: that sprite replaces every pixel of it. The cells
// to draw are merged into rectangles, each drawn as a scissor on the sprite's
// one quad, so every pixel drawn is rasterised and sampled exactly as the
// whole quad would have had it. A small sprite lying wholly in filled cells is
// skipped; small sprites fill no cells.
//
// Usage: plan.Begin(view); for (sprites, front to back) plan.Plan(r, corners, start, end, tint);
//        const SpriteFill* fill = plan.Find(&r);
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Graphics/Letterbox.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Graphics
{
class AlphaMap;
class Renderable;
}

// A rectangle of window pixels (GL's origin, bottom-left) and whether it is drawn without blending.
struct FillRect
{
    int mX = 0, mY = 0, mWidth = 0, mHeight = 0;
    bool mOpaque = false;
};

// What is drawn of one planned sprite: nothing (mRects empty), or its rectangles.
struct SpriteFill
{
    std::vector<FillRect> mRects;
};

class FillPlan
{
public:
    static constexpr int kCell = 32;
    // Sprites smaller than this many window pixels are drawn whole (in the sprite batch).
    static constexpr float kMinPlannedArea = 128.0f * 128.0f;

    // A new frame seen in view (window pixels): nothing filled, nothing planned.
    void Begin(const ViewRect& view);
    void Clear();
    // Plans a sprite given its clip-space corners in quad vertex order, its texture cell and tint.
    void Plan(const Graphics::Renderable& sprite, const Vec2 corners[4], const Vec2& cellStart, const Vec2& cellEnd,
              const Graphics::AlphaMap& alpha, int textureWidth, int textureHeight, const Vec4& tint);
    // The plan of a sprite; null when it is drawn whole.
    const SpriteFill* Find(const Graphics::Renderable* sprite) const;
    bool Empty() const { return mFills.empty(); }

    // Counted since Begin: cells of planned sprites left out as hidden or transparent.
    size_t mHiddenCells = 0;
    size_t mEmptyCells = 0;
    size_t mOpaqueCells = 0;
    size_t mMixedCells = 0;

private:
    bool Filled(int cx, int cy) const { return mFilled[static_cast<size_t>(cy) * mCellsX + cx] != 0; }

    ViewRect mView;
    int mCellsX = 0;
    int mCellsY = 0;
    std::vector<uint8_t> mFilled;
    std::vector<SpriteFill> mPlans;
    std::unordered_map<const Graphics::Renderable*, size_t> mFills;
    std::vector<uint8_t> mClasses;
};
