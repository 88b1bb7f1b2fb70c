#include "Support/LevelShotFixture.h"

namespace
{
// Screenshots of the meadow: at the start, over the pond, on the cliff top,
// under the meadow's ceiling and by the trap door (a player put on the exit
// would load the next level).
class MeadowGLTest : public LevelShotFixture, public ::testing::WithParamInterface<LevelSpot>
{
};

TEST_P(MeadowGLTest, ViewIsCoveredWherever) { ExpectCovered("Meadow.level", "meadow", GetParam()); }

INSTANTIATE_TEST_SUITE_P(Meadow, MeadowGLTest,
                         ::testing::Values(LevelSpot{"start", 1450, 890}, LevelSpot{"pond", 3900, 1130},
                                           LevelSpot{"cliff", 6500, 1340}, LevelSpot{"ceiling", 9600, 1980},
                                           LevelSpot{"trapdoor", 12700, 1340}),
                         [](const auto& info) { return std::string(info.param.mName); });
}
