/*
 * Checks IntersectBoxes and IntersectRotatedBoxes against tables of worked cases. A WorldBox is
 * given as centre, full size and an optional angle in radians. The expected normal points from A
 * towards B along the axis of least penetration, the depth is that penetration, and the contact
 * point is a corner of B inside A, or (0, 0) if there is none.
 */
#include "Engine/Physics/BoxIntersection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace
{
// This is 45 degrees, which stands a square on its corner. A ten by ten box then reaches 5 *
// sqrt(2) = 7.0711 from its centre along x and y.
constexpr float kQuarterTurn = static_cast<float>(M_PI / 4.0);

struct BoxCase
{
    const char* label;
    WorldBox a;
    WorldBox b;
    bool overlaps;
    // Normal, depth and contact point are compared only when the boxes overlap, so the separated
    // cases leave them empty.
    Vec2 normal;
    float depth;
    Vec2 contactPoint;
};

std::ostream& operator<<(std::ostream& out, const BoxCase& c) { return out << c.label; }

// Depth and contact point get a wider tolerance because some expected values are rounded to four
// decimals, such as 1.0711.
void ExpectManifold(const BoxCase& c, const Manifold& m)
{
    EXPECT_NEAR(m.mNormal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(m.mNormal.y, c.normal.y, 1e-4f);
    EXPECT_NEAR(m.mDepth, c.depth, 1e-3f);
    EXPECT_NEAR(m.mContactPoint.x, c.contactPoint.x, 1e-3f);
    EXPECT_NEAR(m.mContactPoint.y, c.contactPoint.y, 1e-3f);
}

class AxisAlignedBoxTest : public ::testing::TestWithParam<BoxCase>
{
};

TEST_P(AxisAlignedBoxTest, NormalDepthAndContactPoint)
{
    const BoxCase& c = GetParam();
    Manifold m;
    // Stops here on a wrong answer, since the manifold is only worth comparing when the result is
    // as expected.
    ASSERT_EQ(IntersectBoxes(c.a, c.b, &m), c.overlaps);
    EXPECT_EQ(IntersectBoxes(c.a, c.b, nullptr), c.overlaps) << "the yes/no form agrees";
    if (c.overlaps)
        ExpectManifold(c, m);
}

// Penetration on an axis is the sum of the half sizes minus the centre distance. The floor case
// gives 5 + 50 - 54.5 = 0.5 on y. With equal values y wins, and a depth of 0 still counts as
// overlap. In the touching case both left corners of B lie on A's edge and the upper one, (5, 5),
// is expected. The labels become test names, so they hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, AxisAlignedBoxTest,
    ::testing::Values(
        // px = 1, py = 5; B's lower-left corner is the first one inside A.
        BoxCase{"TenByTenExample", {{0, 0}, {10, 10}}, {{9, 5}, {10, 10}}, true, {1, 0}, 1, {4, 0}},
        BoxCase{"MirroredSizeCountsAsPositive", {{0, 0}, {-10, 10}}, {{-9, 5}, {10, -10}}, true, {-1, 0}, 1, {-4, 0}},
        BoxCase{"EqualPenetrationTakesY", {{0, 0}, {10, 10}}, {{5, 5}, {10, 10}}, true, {0, 1}, 5, {0, 0}},
        BoxCase{"EqualPenetrationBelow", {{0, 0}, {10, 10}}, {{5, -5}, {10, 10}}, true, {0, -1}, 5, {0, 0}},
        BoxCase{"TouchingEdgesOverlap", {{0, 0}, {10, 10}}, {{10, 0}, {10, 10}}, true, {1, 0}, 0, {5, 5}},
        BoxCase{"ApartByAHair", {{0, 0}, {10, 10}}, {{10.01f, 0}, {10, 10}}, false, {}, 0, {}},
        BoxCase{"NoCornerOfBInsideA", {{0, 0}, {2, 2}}, {{1, 0}, {10, 10}}, true, {1, 0}, 5, {0, 0}},
        BoxCase{"FloorUnderABox", {{0, 4.5f}, {10, 10}}, {{0, -50}, {200, 100}}, true, {0, -1}, 0.5f, {0, 0}}),
    [](const auto& info) { return std::string(info.param.label); });

class RotatedBoxTest : public ::testing::TestWithParam<BoxCase>
{
};

TEST_P(RotatedBoxTest, SeparatingAxes)
{
    const BoxCase& c = GetParam();
    Manifold m;
    ASSERT_EQ(IntersectRotatedBoxes(c.a, c.b, &m), c.overlaps);
    // The form without a manifold must give the same answer as the full one.
    EXPECT_EQ(IntersectRotatedBoxes(c.a, c.b, nullptr), c.overlaps);
    if (c.overlaps)
        ExpectManifold(c, m);
}

// The diamond at 11 overlaps by 5 + 7.0711 - 11 = 1.0711. With A as the diamond the reach is
// 12.0711, so B overlaps at 12 and is clear at 12.1. In the last case the centres are 11 * sqrt(2)
// = 15.56 apart along the diagonal, where each box reaches only 5, although their upright bounds
// would meet.
INSTANTIATE_TEST_SUITE_P(
    Cases, RotatedBoxTest,
    ::testing::Values(
        // Unrotated boxes give what the axis-aligned test gives.
        BoxCase{"UnrotatedTenByTen", {{0, 0}, {10, 10}}, {{9, 5}, {10, 10}}, true, {1, 0}, 1, {4, 0}},
        // All four overlaps are 5: the last axis (B's v) wins.
        BoxCase{"TieTakesTheLastAxis", {{0, 0}, {10, 10}}, {{5, 5}, {10, 10}}, true, {0, 1}, 5, {0, 0}},
        // B's left corner (3.93, 0) pokes into A; the shallowest axis is A's u.
        BoxCase{"DiamondCornerInsideA", {{0, 0}, {10, 10}}, {{11, 0}, {10, 10}, kQuarterTurn}, true, {1, 0},
                1.0711f, {11 - 7.0711f, 0}},
        BoxCase{"DiamondOnTheLeftFlipsTheNormal", {{0, 0}, {10, 10}}, {{-11, 0}, {10, 10}, kQuarterTurn}, true,
                {-1, 0}, 1.0711f, {-11 + 7.0711f, 0}},
        // A's corner is inside B, but no corner of B is inside A.
        BoxCase{"DiamondAAgainstBox", {{0, 0}, {10, 10}, kQuarterTurn}, {{12, 0}, {10, 10}}, true, {1, 0}, 0.0711f,
                {0, 0}},
        BoxCase{"DiamondAApart", {{0, 0}, {10, 10}, kQuarterTurn}, {{12.1f, 0}, {10, 10}}, false, {}, 0, {}},
        // Axis-aligned boxes would overlap; the rotated one does not reach.
        BoxCase{"CornersMissEachOther", {{0, 0}, {10, 10}, kQuarterTurn}, {{11, 11}, {10, 10}, kQuarterTurn}, false,
                {}, 0, {}}),
    [](const auto& info) { return std::string(info.param.label); });
}
