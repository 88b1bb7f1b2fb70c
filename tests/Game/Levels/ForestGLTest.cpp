#include "Support/LevelShotFixture.h"

namespace
{
// Screenshots of the forest: the player at the start, at the lasers, over
// the wolf, under the sloth and the bunny, and at the exit.
class ForestGLTest : public LevelShotFixture, public ::testing::WithParamInterface<LevelSpot>
{
};

TEST_P(ForestGLTest, ViewIsCoveredWherever) { ExpectCovered("Forest.level", "forest", GetParam()); }

INSTANTIATE_TEST_SUITE_P(Forest, ForestGLTest,
                         ::testing::Values(LevelSpot{"start", 1450, 890}, LevelSpot{"lasers", 3300, 890},
                                           LevelSpot{"wolf", 8500, 1500}, LevelSpot{"sloth", 12500, 890},
                                           LevelSpot{"bunny", 13700, 890}, LevelSpot{"exit", 15500, 890}),
                         [](const auto& info) { return std::string(info.param.mName); });
}
