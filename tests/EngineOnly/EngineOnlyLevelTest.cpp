// The engine on its own: this program links quib_engine and nothing of the
// game, registers only the engine's components and loads a level of them.
#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/RecordingAudio.h"
#include "Engine/Audio/SoundPlayer.h"
#include "Engine/Core/Engine.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsComponents/FontRenderer.h"
#include "Engine/Graphics/GraphicsComponents/LineRenderer.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/LevelCameras.h"
#include "Engine/Levels/EngineComponents.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/ComponentFactory.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace
{
// Lives at file scope because SetClock gets its address and the engine uses it across all the
// tests of the suite.
ManualClock gClock{1'000'000, 1};

// The engine starts once for the whole suite, while the level is loaded again before each test, so
// a box moved by one test is back in place for the next.
class EngineOnlyLevelTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The clock and the audio factory are put in place before StartUp, so the engine comes up
        // with the manual clock and the recording audio.
        SetClock(&gClock);
        SetAudioBackendFactory([] { return std::unique_ptr<AudioBackend>(std::make_unique<RecordingAudio>()); });
        StartUpOptions options;
        options.headless = true;
        options.hooks.registerAllComponents = &RegisterEngineComponents;
        // With no first level, start-up does not choose one; SetUp loads the test level instead.
        options.firstLevel.clear();
        ASSERT_TRUE(StartUp(options));
    }

    static void TearDownTestSuite()
    {
        // The engine shuts down while its clock and audio factory are still set; only then are
        // both put back.
        ShutDown();
        SetAudioBackendFactory({});
        SetClock(nullptr);
    }

    void SetUp() override
    {
        // Boxes from an earlier test are dropped first, so the checks for an empty list speak only
        // of this load and what follows it.
        GetRecordedMessageBoxes().clear();
        // The request is processed at once, so the level is ready for the test body without
        // running a frame, and the box has not yet moved.
        RequestLevelChange("engine-components.level", std::string(QUIB_TEST_DIR) + "/Fixtures/Levels/");
        ProcessLevelChange();
    }

    // Dereferencing the pointer makes typeid give the component's actual class, not the base
    // class. The names keep the order in which the object holds its components.
    static std::vector<std::string> ComponentTypes(const GameObject* object)
    {
        std::vector<std::string> types;
        for (const auto& component : object->mComponents)
            types.push_back(typeid(*component).name());
        return types;
    }

    // Expands to one typeid name for each type argument, in the order given. Such names differ
    // between compilers, so the expected side is built with typeid as well and not from literals.
    template <typename... T>
    static std::vector<std::string> Types()
    {
        return {typeid(T).name()...};
    }
};

TEST_F(EngineOnlyLevelTest, RegistersTheEngineComponentsInOrder)
{
    // The whole list is compared, so an extra, missing or moved registration fails.
    EXPECT_EQ(ComponentFactory::Instance().mRegistrationOrder,
              (std::vector<std::string>{"class Test", "class Transform2D", "class Graphics::Renderable",
                                        "struct RigidBody", "class Graphics::Camera", "class Graphics::AnimComp",
                                        "class Graphics::CameraParallax", "class Collider",
                                        "class Graphics::LineRenderer", "class TestPatherino",
                                        "class Graphics::FontRenderer", "class SoundPlayer"}));
}

TEST_F(EngineOnlyLevelTest, LoadsEveryObjectWithItsComponentsAndData)
{
    EXPECT_EQ(LevelManager::Instance().mCurrentLevel->mName, "engine-components.level");
    // GoogleTest evaluates the message only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(GetRecordedMessageBoxes().empty()) << GetRecordedMessageBoxes().front().mText;

    // The order of the types matters. The box has a body of its own, which comes before its
    // Collider; the floor has none in the file, so its RigidBody comes last, after the outline.
    struct Row
    {
        const char* name;
        std::vector<std::string> types;
    };
    // A collider adds its outline, and a body where the file gives none.
    const Row rows[] = {
        {"mainCamera", Types<Transform2D, Graphics::Camera>()},
        {"box", Types<Transform2D, Graphics::Renderable, RigidBody, Collider, Graphics::LineRenderer>()},
        {"floor", Types<Transform2D, Graphics::Renderable, Collider, Graphics::LineRenderer, RigidBody>()},
        {"sign", Types<Transform2D, Graphics::FontRenderer>()},
        {"rope", Types<Transform2D, Graphics::LineRenderer>()},
        {"music", Types<SoundPlayer>()},
    };
    for (const Row& row : rows)
    {
        const GameObject* object = FindObjectByName(row.name);
        // Fatal, because the next line reads the object's components.
        ASSERT_NE(object, nullptr) << row.name;
        EXPECT_EQ(ComponentTypes(object), row.types) << row.name;
    }

    GameObject* box = FindObjectByName("box");
    EXPECT_EQ(box->mTransform->mScale, (Vec2{20.0f, 20.0f}));
    EXPECT_EQ(box->GetComponent<Graphics::Renderable>()->mTextureName, "BEGGING.png");
    EXPECT_EQ(box->GetComponent<RigidBody>()->mGravity, (Vec2{0.0f, -500.0f}));
    EXPECT_EQ(box->GetComponent<Collider>()->mGroup.mName, "default");
    EXPECT_EQ(FindObjectByName("sign")->GetComponent<Graphics::FontRenderer>()->text, "Engine only");
    EXPECT_EQ(FindObjectByName("music")->GetComponent<SoundPlayer>()->soundName, "CAMINAPAREDLOOP.wav");
    EXPECT_EQ(GetLayerCamera(1), FindObjectByName("mainCamera")->GetComponent<Graphics::Camera>())
        << "the level's own camera draws the play layer";
    EXPECT_NE(FindObjectByName("cameraLayer0"), nullptr) << "the cameras the level lacks are made";
}

TEST_F(EngineOnlyLevelTest, TheBoxFallsOntoTheFloorAndTheMusicStarts)
{
    GameObject* box = FindObjectByName("box");
    // A single frame is enough to start the music; the box still needs the frames below to fall
    // and settle.
    RunFrame();
    EXPECT_TRUE(FindObjectByName("music")->GetComponent<SoundPlayer>()->mStarted);
    // The box is 20 high, so its centre should come to rest at 10 - 0.128 = 9.872, within 0.001.
    for (int frame = 0; frame < 180; ++frame)
        RunFrame();
    // At rest on the floor's top (y = 0): half its height up, less the step gravity sinks it.
    EXPECT_NEAR(box->mTransform->mPosition.y, 10.0f - 0.128f, 1e-3f);
    EXPECT_TRUE(GetRecordedMessageBoxes().empty());
}
}
