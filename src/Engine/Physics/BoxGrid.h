// BoxGrid: a uniform grid of axis-aligned bounds, built in one pass and then
// only queried; the collision broadphase keeps one for the static colliders
// (rebuilt when that list changes) and builds one per step for the moving
// ones.
//
// The grid covers the bounds it was built from; a query outside is clamped to
// the border cells, so a query of any size (infinite included) is safe. Bounds
// that are not finite, or that would cover too many cells, are left out of
// the grid and reported as such: the caller keeps them in a plain list. A
// query visits every entry of every cell it touches, so an entry covering
// several cells is visited more than once, and the bounds are not compared:
// the caller deduplicates and tests.
//
// Usage: grid.Build(bounds, include, inserted);
//        grid.Query(box, [&](uint32_t index) { ... });
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Bounds
{
    float mMinX = 0.0f;
    float mMinY = 0.0f;
    float mMaxX = 0.0f;
    float mMaxY = 0.0f;

    // The whole plane: what a box with NaN or infinite numbers may touch.
    static Bounds Everywhere();
    bool IsFinite() const;
    // Touching counts.
    bool Overlaps(const Bounds& o) const
    {
        return mMinX <= o.mMaxX && o.mMinX <= mMaxX && mMinY <= o.mMaxY && o.mMinY <= mMaxY;
    }
    bool Contains(const Bounds& o) const
    {
        return mMinX <= o.mMinX && o.mMaxX <= mMaxX && mMinY <= o.mMinY && o.mMaxY <= mMaxY;
    }
    bool operator==(const Bounds&) const = default;
};

class BoxGrid
{
public:
    // An entry covering more cells than this stays out of the grid.
    static constexpr int kMaxCellsPerEntry = 36;

    // Grids the bounds whose include flag is set; inserted[i] tells whether bounds[i] went in.
    void Build(const std::vector<Bounds>& bounds, const std::vector<uint8_t>& include,
               std::vector<uint8_t>& inserted);

    template <typename Visit>
    void Query(const Bounds& box, Visit&& visit) const
    {
        if (mCellsX == 0)
            return;
        int x0, y0, x1, y1;
        CellRange(box, x0, y0, x1, y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
            {
                const size_t cell = static_cast<size_t>(y) * static_cast<size_t>(mCellsX) + static_cast<size_t>(x);
                for (uint32_t k = mCellStart[cell]; k < mCellStart[cell + 1]; ++k)
                    visit(mEntries[k]);
            }
    }

    int CellsX() const { return mCellsX; }
    int CellsY() const { return mCellsY; }

private:
    void CellRange(const Bounds& box, int& x0, int& y0, int& x1, int& y1) const;
    int CellOf(float value, float origin, int cells) const;

    float mOriginX = 0.0f;
    float mOriginY = 0.0f;
    float mInvCellSize = 1.0f;
    int mCellsX = 0;
    int mCellsY = 0;
    // Entries of cell c are mEntries[mCellStart[c] .. mCellStart[c + 1]).
    std::vector<uint32_t> mCellStart;
    std::vector<uint32_t> mEntries;
    // Scratch of Build, kept to spare the allocations.
    std::vector<float> mSizes;
    std::vector<uint32_t> mCursor;
};
