#include "Support/LevelShotFixture.h"

namespace
{
// Screenshots of the tutorial: the player standing at the start, by the lever,
// at the foot of the wall, on the ledge under the ceiling, on the plateau and
// by the exit.
class TutorialGLTest : public LevelShotFixture, public ::testing::WithParamInterface<LevelSpot>
{
};

TEST_P(TutorialGLTest, ViewIsCoveredWherever) { ExpectCovered("Tutorial.level", "tutorial", GetParam()); }

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialGLTest,
                         ::testing::Values(LevelSpot{"start", 1450, 890}, LevelSpot{"lever", 5300, 890}, LevelSpot{"wall", 8200, 890},
                                           LevelSpot{"ledge", 7000, 1840},
                                           LevelSpot{"plateau", 10000, 1590}, LevelSpot{"exit", 10700, 1590}),
                         [](const auto& info) { return std::string(info.param.mName); });
}
