// The forest's lever puts its lasers out, and the emitters at their ends go
// dark with them: played as the recorded run plays it (walk to the lever,
// shoot it), then every emitter that sits at an end of a lever-driven beam
// must show the unlit emitter, and the beams none.
#include "Support/Playthrough.h"

#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/LevelObjects/Activable.h"
#include "Game/LevelObjects/Laser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
class ForestLasersTest : public PlaythroughFixture
{
protected:
    void Run(const std::string& text)
    {
        const PlaythroughScript script = PlaythroughScript::Parse(text);
        ASSERT_EQ(script.mError, "");
        Play(script);
    }
};

// Objects named "laser emitter ..." within an emitter's width of either end of the beam, at its height.
std::vector<GameObject*> EmittersOf(const GameObject& beam)
{
    std::vector<GameObject*> emitters;
    const Transform2D& at = *beam.mTransform;
    for (const auto& object : GameObjectManager::Instance().mObjects)
    {
        if (!object->mAlive || object->mName.rfind("laser emitter", 0) != 0 || !object->mTransform)
            continue;
        const Vec2 p = object->mTransform->mPosition;
        const float reach = object->mTransform->mScale.x;
        const bool level = std::abs(p.y - at.mPosition.y) < 1.0f;
        const float left = at.mPosition.x - at.mScale.x / 2.0f;
        const float right = at.mPosition.x + at.mScale.x / 2.0f;
        if (level && (std::abs(p.x - left) <= reach || std::abs(p.x - right) <= reach))
            emitters.push_back(object.get());
    }
    return emitters;
}

TEST_F(ForestLasersTest, TheLeverPutsOutItsBeamsAndTheirEmitters)
{
    StartLevel("Forest.level", "Data/Levels/");
    GameObject* lever = FindObjectByName("lever 1");
    ASSERT_NE(lever, nullptr);
    auto* switcher = lever->GetComponent<Activable>();
    ASSERT_NE(switcher, nullptr);
    // The recorded run's way to the lever and its shot.
    Run("10 - - -\n100 D - -\n10 - - -\n1 - 2500,1130 L\n40 - - -\n60 D - -\n10 - - -");
    std::vector<GameObject*> beams;
    for (const ObjectRef& target : switcher->m_activableCogPaths)
        if (GameObject* object = GameObjectManager::Instance().FindObjectById(target.mId); object && object->GetComponent<Laser>())
            beams.push_back(object);
    ASSERT_EQ(beams.size(), 2u) << "the lever drives the two ground beams";

    Graphics::Texture* lit = GetTexture("Laser emitter.png");
    Graphics::Texture* unlit = GetTexture("Laser emitter off.png");
    ASSERT_NE(lit, unlit) << "the unlit emitter has a texture of its own";
    int emitters = 0;
    for (GameObject* beam : beams)
        for (GameObject* emitter : EmittersOf(*beam))
        {
            ++emitters;
            EXPECT_EQ(emitter->GetComponent<Graphics::Renderable>()->mTexture, lit) << emitter->mName << " before";
        }
    EXPECT_EQ(emitters, 2) << "one emitter at the outer end of each beam";

    Run("1 - 3100,865 L\n40 - - -");
    ASSERT_TRUE(switcher->mIsOn) << "the shot flipped the lever";
    for (GameObject* beam : beams)
    {
        EXPECT_EQ(beam->GetComponent<Graphics::Renderable>()->mColor.w, 0.0f) << beam->mName << " is out";
        for (GameObject* emitter : EmittersOf(*beam))
            EXPECT_EQ(emitter->GetComponent<Graphics::Renderable>()->mTexture, unlit)
                << emitter->mName << " still looks on after its beam went out";
    }
}
}
