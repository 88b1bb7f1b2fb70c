#include "Game/LevelObjects/Laser2.h"

#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Physics/Collider.h"

#include "Support/LevelObjectsFixture.h"

namespace
{
class Laser2Test : public LevelObjectsFixture
{
};

TEST_F(Laser2Test, DeadlyForTheFirstFourSecondsOfEveryTen)
{
    StartLevelObjects();
    PlayerStateMachine::LastCheckpointPosition = {-700, 90};
    GameObject* beam = MakeBox("beam", {3000, 90}, {50, 400}, "hazard");
    beam->AddComponent<Graphics::Renderable>();
    auto* laser = beam->AddComponent<Laser2>();
    struct Phase
    {
        float until;
        bool on;
    } const phases[] = {{3.9f, true}, {9.9f, false}, {10.2f, true}, {14.1f, false}};
    float t = 0.0f;
    for (const Phase& phase : phases)
    {
        while (t < phase.until)
            t += Frame();
        EXPECT_TRUE(beam->GetComponent<Collider>()->isGhost) << "at " << t;
        EXPECT_EQ(laser->mOn, phase.on) << "at " << t;
        EXPECT_EQ(beam->GetComponent<Graphics::Renderable>()->mColor.w, phase.on ? 1.0f : 0.0f) << "at " << t;
        Place({0, 90});
        Touch(Player(), beam);
        EXPECT_EQ(Position().x == -700.0f, phase.on) << "at " << t;
    }
}
}
