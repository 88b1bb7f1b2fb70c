/*
 * Tests BoxGrid as a coarse filter. Build sorts bounds into cells and reports in a parallel array
 * which entries it took; Query then visits candidates. A query may visit entries that do not
 * overlap, but must not miss an inserted one that does.
 */
#include "Engine/Physics/BoxGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <vector>

namespace
{
// The set absorbs repeated visits, so tests do not depend on how often an entry is reported.
std::set<uint32_t> Visited(const BoxGrid& grid, const Bounds& box)
{
    std::set<uint32_t> visited;
    grid.Query(box, [&](uint32_t index) { visited.insert(index); });
    return visited;
}

// Every inserted entry whose bounds overlap a query is visited, whatever the sizes, for queries inside, across
// and far outside the gridded area.
TEST(BoxGridTest, QueriesVisitEveryOverlappingInsertedEntry)
{
    // The fixed seed repeats the same boxes on each run, so a failure can be reproduced.
    std::mt19937 random(11);
    auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
    std::vector<Bounds> bounds;
    for (int i = 0; i < 2000; ++i)
    {
        const float x = uniform(-5000, 5000), y = uniform(-300, 300);
        // Every fiftieth box, 40 of the 2000, is 500 to 3000 wide; the others are at most 80.
        const float w = i % 50 == 0 ? uniform(500, 3000) : uniform(0, 80), h = uniform(0, 80);
        bounds.push_back({x, y, x + w, y + h});
    }
    const std::vector<uint8_t> include(bounds.size(), 1);
    std::vector<uint8_t> inserted;
    BoxGrid grid;
    grid.Build(bounds, include, inserted);
    // For 2000 entries the limit is 8064 cells. The product is taken as double so that large cell
    // counts cannot overflow and slip under it.
    EXPECT_LE(static_cast<double>(grid.CellsX()) * grid.CellsY(), 4.0 * bounds.size() + 64);

    for (int q = 0; q < 500; ++q)
    {
        const float x = uniform(-8000, 8000), y = uniform(-600, 600), size = q % 10 == 0 ? 4000.0f : 60.0f;
        const Bounds query{x, y, x + size, y + uniform(0, size)};
        const std::set<uint32_t> visited = Visited(grid, query);
        // Compares with a brute-force search in one direction only: extra visits are allowed,
        // misses are not.
        for (uint32_t i = 0; i < bounds.size(); ++i)
            if (inserted[i] && bounds[i].Overlaps(query))
            {
                ASSERT_TRUE(visited.count(i)) << "query " << q << " missed entry " << i;
            }
    }
    size_t left = 0;
    for (size_t i = 0; i < bounds.size(); ++i)
        left += !inserted[i];
    EXPECT_GT(left, 0u) << "the long entries stay out";
    EXPECT_LT(left, 100u);
}

TEST(BoxGridTest, NonFiniteEntriesStayOutAndAnyQueryIsSafe)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Index 0 is the only ordinary entry that is also included. The others hold a NaN, unbounded
    // or enormous extents, are switched off through include (index 4), or have a maximum of 2
    // below their minimum of 3.
    const std::vector<Bounds> bounds = {{0, 0, 10, 10}, {nan, 0, 10, 10}, Bounds::Everywhere(),
                                        {-1e35f, 0, 1e35f, 1}, {5, 5, 20, 20}, {3, 3, 2, 2}};
    std::vector<uint8_t> include(bounds.size(), 1);
    include[4] = 0;
    std::vector<uint8_t> inserted;
    BoxGrid grid;
    grid.Build(bounds, include, inserted);
    EXPECT_EQ(inserted, (std::vector<uint8_t>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Visited(grid, Bounds::Everywhere()), (std::set<uint32_t>{0}));
    EXPECT_EQ(Visited(grid, {1e20f, 1e20f, 2e20f, 2e20f}), (std::set<uint32_t>{0})) << "clamped to a border cell";
    // Comparisons with NaN are false, so such a query must still end up on a valid cell range.
    EXPECT_EQ(Visited(grid, {nan, nan, nan, nan}), (std::set<uint32_t>{0}));

    BoxGrid empty;
    // The output array still has six entries from the Build above when it is passed in again.
    empty.Build({}, {}, inserted);
    EXPECT_TRUE(Visited(empty, Bounds::Everywhere()).empty());
}
}
