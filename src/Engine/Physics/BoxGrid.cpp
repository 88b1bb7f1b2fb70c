/*
 * Builds a uniform grid over 2D bounds, listing for each cell the indices of the bounds that cover
 * it. Build derives the cell size from the bounds, then makes two passes: one counts entries per
 * cell, the other writes indices into a single flat array divided up by mCellStart. Both passes
 * take their cells from CellRange, so counts and writes agree. Bounds that are excluded, not
 * finite or spread over too many cells keep 0 in inserted.
 */
#include "Engine/Physics/BoxGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Beyond this a float coordinate is treated as unbounded: cell arithmetic on it would lose all precision.
constexpr float kLargestCoordinate = 1e30f;
}

Bounds Bounds::Everywhere()
{
    const float inf = std::numeric_limits<float>::infinity();
    return {-inf, -inf, inf, inf};
}

bool Bounds::IsFinite() const
{
    // Written so that NaN fails every comparison.
    return mMinX >= -kLargestCoordinate && mMaxX <= kLargestCoordinate && mMinY >= -kLargestCoordinate &&
           mMaxY <= kLargestCoordinate && mMinX <= mMaxX && mMinY <= mMaxY;
}

int BoxGrid::CellOf(float value, float origin, int cells) const
{
    // Monotonic in value, so two overlapping bounds always share a cell; clamped before the cast.
    const float f = (value - origin) * mInvCellSize;
    // The negated test sends NaN to cell 0 along with values below the origin. With origin 10 and
    // cell size 4, 19 gives 2.25 and so cell 2.
    if (!(f >= 0.0f))
        return 0;
    if (f >= static_cast<float>(cells))
        return cells - 1;
    return std::min(static_cast<int>(f), cells - 1);
}

void BoxGrid::CellRange(const Bounds& box, int& x0, int& y0, int& x1, int& y1) const
{
    x0 = CellOf(box.mMinX, mOriginX, mCellsX);
    x1 = CellOf(box.mMaxX, mOriginX, mCellsX);
    y0 = CellOf(box.mMinY, mOriginY, mCellsY);
    y1 = CellOf(box.mMaxY, mOriginY, mCellsY);
    // A query with NaN numbers cannot reach here through Bounds::Everywhere, but never leave an empty range.
    if (x1 < x0)
        std::swap(x0, x1);
    if (y1 < y0)
        std::swap(y0, y1);
}

void BoxGrid::Build(const std::vector<Bounds>& bounds, const std::vector<uint8_t>& include,
                    std::vector<uint8_t>& inserted)
{
    inserted.assign(bounds.size(), 0);
    mCellsX = mCellsY = 0;
    mCellStart.clear();
    mEntries.clear();

    // Member storage is reused, so repeated builds need not allocate again.
    std::vector<float>& sizes = mSizes;
    sizes.clear();
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    for (size_t i = 0; i < bounds.size(); ++i)
    {
        const Bounds& b = bounds[i];
        if (!include[i] || !b.IsFinite())
            continue;
        if (sizes.empty())
        {
            minX = b.mMinX, minY = b.mMinY, maxX = b.mMaxX, maxY = b.mMaxY;
        }
        else
        {
            minX = std::min<double>(minX, b.mMinX), minY = std::min<double>(minY, b.mMinY);
            maxX = std::max<double>(maxX, b.mMaxX), maxY = std::max<double>(maxY, b.mMaxY);
        }
        sizes.push_back(std::max(b.mMaxX - b.mMinX, b.mMaxY - b.mMinY));
    }
    if (sizes.empty())
        return;

    // Cells about the size of a typical entry, so that most cover one to four cells.
    std::nth_element(sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2), sizes.end());
    const double extent = std::max(maxX - minX, maxY - minY);
    // The median size resists a few huge entries. The second term limits the longer axis to about
    // 4097 cells: a median of 2 over an extent of 10000 gives cells of about 2.44.
    double cell = std::max<double>(sizes[sizes.size() / 2], extent / 4096.0);
    // Reached when all entries are one and the same point, which would otherwise divide by zero.
    if (!(cell > 0.0))
        cell = 1.0;
    // Keeps memory proportional to the entries: 9 of them allow 100 cells.
    const double maxCells = 4.0 * static_cast<double>(sizes.size()) + 64.0;
    double cellsX = std::floor((maxX - minX) / cell) + 1.0;
    double cellsY = std::floor((maxY - minY) / cell) + 1.0;
    while (cellsX * cellsY > maxCells)
    {
        // The count falls with the square of the cell size, so 400 cells against a limit of 100
        // doubles it. The minimum of 1.25 keeps the loop moving when the excess is small.
        cell *= std::max(1.25, std::sqrt(cellsX * cellsY / maxCells));
        cellsX = std::floor((maxX - minX) / cell) + 1.0;
        cellsY = std::floor((maxY - minY) / cell) + 1.0;
    }
    mOriginX = static_cast<float>(minX);
    mOriginY = static_cast<float>(minY);
    mInvCellSize = static_cast<float>(1.0 / cell);
    mCellsX = static_cast<int>(cellsX);
    mCellsY = static_cast<int>(cellsY);

    const size_t cellCount = static_cast<size_t>(mCellsX) * static_cast<size_t>(mCellsY);
    mCellStart.assign(cellCount + 1, 0);
    auto forEachCell = [this](const Bounds& b, auto&& action) {
        int x0, y0, x1, y1;
        CellRange(b, x0, y0, x1, y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                action(static_cast<size_t>(y) * static_cast<size_t>(mCellsX) + static_cast<size_t>(x));
    };
    for (size_t i = 0; i < bounds.size(); ++i)
    {
        const Bounds& b = bounds[i];
        if (!include[i] || !b.IsFinite())
            continue;
        int x0, y0, x1, y1;
        CellRange(b, x0, y0, x1, y1);
        if (static_cast<int64_t>(x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerEntry)
            continue;
        inserted[i] = 1;
        // Counted one slot ahead, so the running sum turns counts into starts: counts 2, 0, 3 are
        // stored as 0, 2, 0, 3 and become 0, 2, 2, 5. Cell c then owns the entries from
        // mCellStart[c] up to mCellStart[c + 1].
        forEachCell(b, [this](size_t c) { ++mCellStart[c + 1]; });
    }
    for (size_t c = 0; c < cellCount; ++c)
        mCellStart[c + 1] += mCellStart[c];
    mEntries.resize(mCellStart[cellCount]);
    std::vector<uint32_t>& cursor = mCursor;
    // The write positions advance in a copy, because mCellStart must keep the starts. Indices are
    // visited in rising order, so each cell's list is sorted.
    cursor.assign(mCellStart.begin(), mCellStart.end() - 1);
    for (size_t i = 0; i < bounds.size(); ++i)
        if (inserted[i])
            forEachCell(bounds[i], [&](size_t c) { mEntries[cursor[c]++] = static_cast<uint32_t>(i); });
}
