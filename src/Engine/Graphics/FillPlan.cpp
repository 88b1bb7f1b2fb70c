/*
 * Works out, front sprite first, which window cells a sprite still has to touch. Begin sizes the
 * cell grid for a view; each Plan call reads the cells filled by earlier calls, classifies its
 * own, marks those it covers opaquely and stores merged rectangles; Find then looks the result up.
 * A sprite that Plan turns away gets no entry, so Find returns null and it is drawn whole, whereas
 * an entry without rectangles means draw nothing. Calling Plan out of order would hide sprites
 * that lie in front.
 */
#include "Engine/Graphics/FillPlan.h"

#include "Engine/Graphics/AlphaMap.h"

#include <algorithm>
#include <cmath>

namespace
{
// Half-open: mX1 and mY1 lie one past the last pixel, so the width is mX1 - mX0.
struct PixelRect
{
    int mX0, mY0, mX1, mY1;
};
}

void FillPlan::Begin(const ViewRect& view)
{
    mView = view;
    // Rounds up: a view 100 pixels wide gets 4 cells, the last 4 pixels wide.
    mCellsX = std::max(0, (view.mWidth + kCell - 1) / kCell);
    mCellsY = std::max(0, (view.mHeight + kCell - 1) / kCell);
    mFilled.assign(static_cast<size_t>(mCellsX) * mCellsY, 0);
    mPlans.clear();
    mFills.clear();
    mHiddenCells = mEmptyCells = mOpaqueCells = mMixedCells = 0;
}

void FillPlan::Clear()
{
    Begin(ViewRect{});
}

const SpriteFill* FillPlan::Find(const Graphics::Renderable* sprite) const
{
    if (mFills.empty())
        return nullptr;
    const auto found = mFills.find(sprite);
    // Plans are kept by index because mPlans may move when it grows; the returned pointer holds
    // only until the next Plan or Begin.
    return found == mFills.end() ? nullptr : &mPlans[found->second];
}

void FillPlan::Plan(const Graphics::Renderable& sprite, const Vec2 corners[4], const Vec2& cellStart,
                    const Vec2& cellEnd, const Graphics::AlphaMap& alpha, int textureWidth, int textureHeight,
                    const Vec4& tint)
{
    if (mCellsX == 0 || mCellsY == 0 || mFills.count(&sprite))
        return;
    // Upright quads only: corners 0 and 1 share the left edge, 0 and 3 the top.
    if (corners[0].x != corners[1].x || corners[2].x != corners[3].x || corners[0].y != corners[3].y ||
        corners[1].y != corners[2].y)
        return;
    const auto windowX = [this](float c) { return mView.mLeft + (static_cast<double>(c) + 1.0) * 0.5 * mView.mWidth; };
    const auto windowY = [this](float c) {
        return mView.mBottom + (static_cast<double>(c) + 1.0) * 0.5 * mView.mHeight;
    };
    // Quad coordinate t runs 0 to 1 from corner 0's x to corner 3's, and from corner 1's y to corner 0's.
    const double x0 = windowX(corners[0].x), x1 = windowX(corners[3].x);
    const double y0 = windowY(corners[1].y), y1 = windowY(corners[0].y);
    const double minX = std::min(x0, x1), maxX = std::max(x0, x1);
    const double minY = std::min(y0, y1), maxY = std::max(y0, y1);
    // Written as negated tests so NaN is refused too; a flat quad would divide by zero in the
    // texel mapping.
    if (!(maxX - minX > 1e-3) || !(maxY - minY > 1e-3) || !std::isfinite(maxX - minX) || !std::isfinite(maxY - minY))
        return;
    const auto clampTo = [](double v, int lo, int hi) {
        // Clamps while still a double, since converting an out-of-range double to int is
        // undefined.
        return static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
    };
    const int right = mView.mLeft + mView.mWidth, top = mView.mBottom + mView.mHeight;
    const PixelRect box{clampTo(std::floor(minX), mView.mLeft, right), clampTo(std::floor(minY), mView.mBottom, top),
                        clampTo(std::ceil(maxX), mView.mLeft, right), clampTo(std::ceil(maxY), mView.mBottom, top)};
    if (box.mX0 >= box.mX1 || box.mY0 >= box.mY1)
        return;
    // The - 1 keeps an exclusive edge out of the next cell: an edge at 64 ends in cell 1.
    const int cx0 = (box.mX0 - mView.mLeft) / kCell, cx1 = (box.mX1 - 1 - mView.mLeft) / kCell;
    const int cy0 = (box.mY0 - mView.mBottom) / kCell, cy1 = (box.mY1 - 1 - mView.mBottom) / kCell;
    const auto cellRect = [&](int cx, int cy) {
        const int left = mView.mLeft + cx * kCell, bottom = mView.mBottom + cy * kCell;
        return PixelRect{std::max(left, box.mX0), std::max(bottom, box.mY0), std::min(left + kCell, box.mX1),
                         std::min(bottom + kCell, box.mY1)};
    };

    // Measured after clipping to the view, so a huge sprite that barely shows counts as small.
    const double area = static_cast<double>(box.mX1 - box.mX0) * (box.mY1 - box.mY0);
    if (area < kMinPlannedArea)
    {
        for (int cy = cy0; cy <= cy1; ++cy)
            for (int cx = cx0; cx <= cx1; ++cx)
                if (!Filled(cx, cy))
                    return;
        // An empty plan: every cell the sprite touches is filled, so nothing is drawn.
        mFills[&sprite] = mPlans.size();
        mPlans.emplace_back();
        return;
    }

    // The texel a pixel centre samples, along each axis: the cell mapping of the quad coordinate.
    const double spanU = static_cast<double>(cellEnd.x) - cellStart.x, spanV = static_cast<double>(cellEnd.y) - cellStart.y;
    // Uses x0 and x1 unsorted, so a mirrored quad samples mirrored too; halfway across a cell from
    // 0 to 0.5 of a 256-texel texture gives 64.
    const auto texelX = [&](double x) { return textureWidth * (cellStart.x + (x - x0) / (x1 - x0) * spanU); };
    const auto texelY = [&](double y) { return textureHeight * (cellStart.y + (y - y0) / (y1 - y0) * spanV); };
    const auto texels = [](double a, double b, int& lo, int& hi) {
        // Half a texel to spare each way: the rasteriser's arithmetic is not ours.
        const double low = std::floor(std::min(a, b) - 0.5), high = std::floor(std::max(a, b) + 0.5);
        // -1 is enough to tell the alpha map that the range leaves the picture, and 1e8 still fits
        // an int.
        lo = static_cast<int>(std::clamp(low, -1.0, 1e8));
        hi = static_cast<int>(std::clamp(high, -1.0, 1e8));
    };
    enum : uint8_t
    {
        // One past AlphaMap's classes, so hidden cells can share the same array.
        kHidden = 3
    };
    const int cellsX = cx1 - cx0 + 1, cellsY = cy1 - cy0 + 1;
    mClasses.assign(static_cast<size_t>(cellsX) * cellsY, kHidden);
    for (int cy = cy0; cy <= cy1; ++cy)
        for (int cx = cx0; cx <= cx1; ++cx)
        {
            uint8_t& c = mClasses[static_cast<size_t>(cy - cy0) * cellsX + (cx - cx0)];
            if (Filled(cx, cy))
            {
                ++mHiddenCells;
                continue;
            }
            const PixelRect r = cellRect(cx, cy);
            int u0, u1, v0, v1;
            // The mapping is linear, so the first and last pixel centres bound the texels of the
            // cell.
            texels(texelX(r.mX0 + 0.5), texelX(r.mX1 - 0.5), u0, u1);
            texels(texelY(r.mY0 + 0.5), texelY(r.mY1 - 0.5), v0, v1);
            c = alpha.Of(u0, v0, u1, v1);
            // A tint alpha other than 1 needs blending, so such a cell must not hide what lies
            // behind it.
            if (c == Graphics::AlphaMap::kOpaque && tint.w != 1.0f)
                c = Graphics::AlphaMap::kMixed;
            ++(c == Graphics::AlphaMap::kEmpty ? mEmptyCells : c == Graphics::AlphaMap::kOpaque ? mOpaqueCells
                                                                                               : mMixedCells);
        }
    // Opaque cells that the quad fills whole hide whatever was drawn there before.
    for (int cy = cy0; cy <= cy1; ++cy)
        for (int cx = cx0; cx <= cx1; ++cx)
        {
            if (mClasses[static_cast<size_t>(cy - cy0) * cellsX + (cx - cx0)] != Graphics::AlphaMap::kOpaque)
                continue;
            const int left = mView.mLeft + cx * kCell, bottom = mView.mBottom + cy * kCell;
            const PixelRect whole{left, bottom, std::min(left + kCell, right), std::min(bottom + kCell, top)};
            // Keeps one pixel clear of the quad's edges, where rasterisation may differ: a quad
            // from 0 to 96 fills just the cell 32 to 64 along that axis.
            if (whole.mX0 >= minX + 1.0 && whole.mX1 <= maxX - 1.0 && whole.mY0 >= minY + 1.0 &&
                whole.mY1 <= maxY - 1.0)
                mFilled[static_cast<size_t>(cy) * mCellsX + cx] = 1;
        }

    // Runs of drawn cells along each row, merged with the run just below when they match.
    SpriteFill fill;
    // Indexes into fill.mRects of the rectangles that reach the previous row and this one.
    std::vector<size_t> below, current;
    for (int cy = cy0; cy <= cy1; ++cy)
    {
        current.clear();
        for (int cx = cx0; cx <= cx1;)
        {
            const uint8_t c = mClasses[static_cast<size_t>(cy - cy0) * cellsX + (cx - cx0)];
            if (c != Graphics::AlphaMap::kOpaque && c != Graphics::AlphaMap::kMixed)
            {
                ++cx;
                continue;
            }
            int end = cx;
            while (end + 1 <= cx1 && mClasses[static_cast<size_t>(cy - cy0) * cellsX + (end + 1 - cx0)] == c)
                ++end;
            const PixelRect first = cellRect(cx, cy), last = cellRect(end, cy);
            const FillRect run{first.mX0, first.mY0, last.mX1 - first.mX0, first.mY1 - first.mY0,
                               c == Graphics::AlphaMap::kOpaque};
            bool merged = false;
            for (size_t index : below)
            {
                FillRect& r = fill.mRects[index];
                // Left edge, width and blending must all match, or the union would not be one
                // rectangle drawn one way.
                if (r.mX == run.mX && r.mWidth == run.mWidth && r.mOpaque == run.mOpaque && r.mY + r.mHeight == run.mY)
                {
                    r.mHeight += run.mHeight;
                    current.push_back(index);
                    merged = true;
                    break;
                }
            }
            if (!merged)
            {
                current.push_back(fill.mRects.size());
                fill.mRects.push_back(run);
            }
            cx = end + 1;
        }
        std::swap(below, current);
    }
    // Stored even without rectangles, which makes Find report a sprite that needs no drawing.
    mFills[&sprite] = mPlans.size();
    mPlans.push_back(std::move(fill));
}
