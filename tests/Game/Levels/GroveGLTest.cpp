#include "Support/LevelShotFixture.h"

#include <string>

namespace
{
// Screenshots of the grove: the player at the start, at the timed gate,
// between the lamps, under the bunny's ledge, in the sloth's hollow and at
// the board by the exit.
class GroveGLTest : public LevelShotFixture, public ::testing::WithParamInterface<LevelSpot>
{
};

TEST_P(GroveGLTest, ViewIsCoveredWherever) { ExpectCovered("Grove.level", "grove", GetParam()); }

INSTANTIATE_TEST_SUITE_P(Grove, GroveGLTest,
                         ::testing::Values(LevelSpot{"start", 1450, 890}, LevelSpot{"gate", 3700, 890},
                                           LevelSpot{"lamps", 5500, 890}, LevelSpot{"bunny", 8000, 890},
                                           LevelSpot{"hollow", 10800, 890}, LevelSpot{"exit", 12400, 890}),
                         [](const auto& info) { return std::string(info.param.mName); });
}
