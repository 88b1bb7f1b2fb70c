// The game keeps its speed on a slow machine: a long frame runs as many fixed
// steps as its time needs, so after the same time the player has gone as far
// as at 60 frames per second, and one click still does one thing.
#include "Engine/Core/Input.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/LevelObjects/Dialogue.h"

#include "Support/LevelObjectsFixture.h"
#include "Support/TongueFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{
struct SpeedCase
{
    const char* what;
    std::vector<char> keys;
    double fps;
};

void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.what << " at " << c.fps << " fps"; }

class GameSpeedTest : public TongueFixture, public ::testing::WithParamInterface<SpeedCase>
{
protected:
    // Fresh course, the keys held for a second of frames at the rate; where the player ends.
    Vec2 PlayFor(double fps, double seconds)
    {
        StartCourse();
        Steps(3);
        const Vec2 start = Position();
        for (char key : GetParam().keys)
            Hold(key);
        RunFramesLasting(1.0 / fps, static_cast<int>(std::lround(seconds * fps)));
        ReleaseAll();
        return Position() - start;
    }
};

TEST_P(GameSpeedTest, ThePlayerGoesAsFarInTheSameTimeWhateverTheFrameRate)
{
    const Vec2 atFullSpeed = PlayFor(60.0, 1.0);
    ASSERT_GT(std::fabs(atFullSpeed.x), 100.0f) << "the case moves the player";
    const Vec2 slow = PlayFor(GetParam().fps, 1.0);
    EXPECT_NEAR(slow.x, atFullSpeed.x, 0.01f);
    EXPECT_NEAR(slow.y, atFullSpeed.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Rates, GameSpeedTest,
                         ::testing::Values(SpeedCase{"walking right", {'D'}, 40.0},
                                           SpeedCase{"walking right", {'D'}, 30.0},
                                           SpeedCase{"walking right", {'D'}, 20.0},
                                           SpeedCase{"walking right", {'D'}, 15.0},
                                           SpeedCase{"jumping right", {'D', 'W'}, 20.0},
                                           SpeedCase{"jumping left", {'A', 'W'}, 15.0}));

const std::vector<std::string> kPages = {"Dialogue walk.png", "Dialogue jump.png", "Dialogue climb.png"};

class SlowFrameInputTest : public LevelObjectsFixture
{
};

TEST_F(SlowFrameInputTest, OneClickInASlowFrameTurnsOneDialoguePage)
{
    StartLevelObjects();
    Steps(2);
    GameObject* trigger = MakeStaticBox("talk", {3000, 90}, {100, 200}, "Dialogue", true);
    auto* dialogue = trigger->AddComponent<Dialogue>();
    dialogue->StopGame = true;
    dialogue->timeToDisplay = 5.0f;
    dialogue->texName = kPages;
    Touch(Player(), trigger);
    Steps(3);
    GameObject* box = FindObjectByName("dialogue");
    ASSERT_NE(box, nullptr);
    Input& input = Input::Instance();
    input.HandleMessage(InputMessage::LeftDown, 0);
    RunFramesLasting(0.05, 1);
    input.HandleMessage(InputMessage::LeftUp, 0);
    RunFramesLasting(0.05, 1);
    ASSERT_NE(FindObjectByName("dialogue"), nullptr) << "three steps saw the click three times";
    EXPECT_EQ(box->GetComponent<Graphics::Renderable>()->mTexture, GetTexture(kPages[1]));
}
}
