/*
 * Checks the order, contents and upkeep of the graphics system's layers through the ids it records
 * while drawing, so no pixels are compared. The fixture starts the shared GraphicsSystem, empties
 * its layers and resets their cameras before each of its tests; sprites are then built by hand and
 * join a layer when they are initialized. The tests at the end need no fixture: they cover a
 * shader without a source, the length of an error caption and the text of GL error codes.
 */
#include "Engine/Graphics/GraphicsSystem.h"

#include "Engine/Graphics/GLErrors.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/RenderLayer.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/MessageBox.h"
#include "Support/EngineFixture.h"

#include <GL/glew.h>

namespace
{
class GraphicsSystemTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        mGraphics.StartUp();
        mGraphics.ClearLayers();
        for (auto& layer : mGraphics.mLayers)
            layer->mCamera.Reset();
    }

    Graphics::Renderable* Sprite(const std::string& name, float z, int layer = 1)
    {
        // The layer and the owner must be set before Initialize, because that call puts the sprite
        // into the layer mLayer names at that moment.
        GameObject* go = GameObjectManager::Instance().CreateObject(name, true);
        go->mTransform->mZorder = z;
        auto* sprite = new Graphics::Renderable();
        sprite->mLayer = layer;
        sprite->mOwner = go;
        go->mComponents.emplace_back(sprite);
        sprite->Initialize();
        return sprite;
    }

    GraphicsSystem& mGraphics = GraphicsSystem::Instance();
};

TEST_F(GraphicsSystemTest, FiveLayersInOrderAndFourPrograms)
{
    const char* names[] = {"Foreground", "Playzone", "Background 1", "Background 2", "Background 3"};
    // Asserted, not just expected: the loop below indexes five layers and would read past the end
    // of a shorter list.
    ASSERT_EQ(mGraphics.mLayers.size(), 5u);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(mGraphics.mLayers[i]->mName, names[i]);
        EXPECT_EQ(mGraphics.mLayers[i]->mIndex, i);
    }
    ASSERT_EQ(mGraphics.mPrograms.size(), 4u);
    EXPECT_EQ(mGraphics.mPrograms[3]->mShaders[0]->mPath, "./Shader/Text.vs");
    EXPECT_EQ(mGraphics.mPrograms[3]->mShaders[1]->mPath, "./Shader/Text.fs");
    // Two triangles over four corners, sharing the diagonal from 0 to 2.
    EXPECT_EQ(mGraphics.mQuadMesh->mIndices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
}

TEST_F(GraphicsSystemTest, LayersDrawBackToFrontAndByStableZOrder)
{
    auto* front = Sprite("front", 0, 0);
    auto* late = Sprite("late", 5);
    auto* early = Sprite("early", 5);
    auto* behind = Sprite("behind", -1);
    auto* far = Sprite("far", 100, 4);
    mGraphics.Render();
    // Layers are drawn from the highest index down, so far in layer 4 comes first and front in
    // layer 0 last. Within layer 1, behind at -1 precedes the two at 5, and those keep the order
    // they were added in: late, then early.
    const std::vector<uint64_t> expected = {far->mId, behind->mId, late->mId, early->mId, front->mId};
    EXPECT_EQ(mGraphics.mDrawnIds, expected);
    // The list must start afresh with each frame; if ids piled up, it would hold ten here.
    mGraphics.Render();
    EXPECT_EQ(mGraphics.mDrawnIds, expected) << "equal z-orders keep their order every frame";
}

TEST_F(GraphicsSystemTest, InvisibleAndDisabledAreNotDrawnButStayInTheirLayer)
{
    auto* hidden = Sprite("hidden", 0);
    auto* disabled = Sprite("disabled", 0);
    auto* shown = Sprite("shown", 0);
    // One sprite is hidden by its own flag, the other through its owner's mode, so both ways of
    // being left out of a frame are tried.
    hidden->mIsVisible = false;
    disabled->mOwner->mMode = 3;
    mGraphics.Render();
    EXPECT_EQ(mGraphics.mDrawnIds, std::vector<uint64_t>{shown->mId});
    EXPECT_TRUE(mGraphics.mLayers[1]->Contains(disabled));
    EXPECT_TRUE(mGraphics.mLayers[1]->Contains(hidden));
}

TEST_F(GraphicsSystemTest, ALayerWithoutCameraGetsACameraObjectSharedWithLayerZero)
{
    // The fixture has reset the layer cameras, so it is this draw that creates one. The new object
    // is the last in the manager's list, hence back() below.
    mGraphics.DrawLayer(1);
    GameObject* cameraObject = GameObjectManager::Instance().mObjects.back().get();
    EXPECT_EQ(cameraObject->mName, "camera");
    ASSERT_NE(cameraObject->mTransform, nullptr);
    auto* camera = cameraObject->GetComponent<Graphics::Camera>();
    EXPECT_EQ(mGraphics.GetLayerCamera(1), camera);
    EXPECT_EQ(mGraphics.GetLayerCamera(0), camera);
}

TEST_F(GraphicsSystemTest, KilledRenderablesLeaveAtUpkeepAndDestroyedOnesAreNeverTouched)
{
    auto* a = Sprite("a", 0);
    auto* b = Sprite("b", 0);
    auto* c = Sprite("c", 0);
    b->Kill();
    mGraphics.Render();
    EXPECT_EQ(mGraphics.mDrawnIds.size(), 3u) << "killed this frame: still drawn";
    // The sweep takes out b and keeps the others in their order, a before c.
    mGraphics.RemoveDeadRenderables();
    ASSERT_EQ(mGraphics.mLayers[1]->mRenderables.size(), 2u);
    EXPECT_EQ(mGraphics.mLayers[1]->mRenderables[0].Get(), a);
    EXPECT_EQ(mGraphics.mLayers[1]->mRenderables[1].Get(), c);
    // This time the owner itself is destroyed and RemoveDeadRenderables is not called, so Render
    // has to manage without that sweep.
    GameObjectManager::Instance().Kill(c->mOwner);
    GameObjectManager::Instance().RemoveDead();
    mGraphics.Render();
    EXPECT_EQ(mGraphics.mDrawnIds, std::vector<uint64_t>{a->mId});
}

TEST_F(GraphicsSystemTest, SetLayerMovesAndIgnoresMissingLayers)
{
    auto* sprite = Sprite("s", 0);
    sprite->SetLayer(3);
    EXPECT_EQ(sprite->mLayer, 3);
    EXPECT_FALSE(mGraphics.mLayers[1]->Contains(sprite));
    EXPECT_TRUE(mGraphics.mLayers[3]->Contains(sprite));
    // 5 is one past the last layer and -1 one before the first. Both calls leave the sprite in
    // layer 3, and the count of 1 shows it was not entered a second time.
    sprite->SetLayer(5);
    sprite->SetLayer(-1);
    EXPECT_EQ(sprite->mLayer, 3);
    EXPECT_EQ(mGraphics.mLayers[3]->mRenderables.size(), 1u);
}

TEST_F(GraphicsSystemTest, ALayerOutsideTheFiveFallsBackToThePlayLayer)
{
    // Unlike SetLayer, which keeps the old layer, initializing has no earlier layer to keep, so a
    // bad index becomes 1.
    for (int bad : {-3, 5, 99})
    {
        auto* sprite = Sprite("bad", 0, bad);
        EXPECT_EQ(sprite->mLayer, 1);
        EXPECT_TRUE(mGraphics.mLayers[1]->Contains(sprite));
    }
}

TEST(ShaderTest, AMissingFileLeavesAnEmptySourceAndShowsNoBox)
{
    // The recorded boxes are shared by the whole test program, so those of earlier tests are
    // dropped first.
    GetRecordedMessageBoxes().clear();
    Shader shader("./Shader/none.vs", Shader::kVertex);
    shader.ReadSource();
    shader.Compile();
    EXPECT_TRUE(shader.mSource.empty());
    EXPECT_EQ(shader.mGLName, 0u);
    EXPECT_TRUE(GetRecordedMessageBoxes().empty());
}

TEST(ShaderTest, CaptionHoldsAtMost99Characters)
{
    EXPECT_EQ(CompileErrorCaption("./Shader/basic.vs"), "Shader Compilation Error: ./Shader/basic.vs");
    // The prefix takes 26 of the 99 characters, so 73 of the 200 in the path are kept.
    EXPECT_EQ(CompileErrorCaption(std::string(200, 'x')).size(), 99u);
}

TEST(GLErrorsTest, NamedAndUnnamedCodes)
{
    EXPECT_EQ(FormatGLError(GL_INVALID_OPERATION, "src\\a", 185), "GL_INVALID_OPERATION - src\\a:185\n");
    EXPECT_EQ(FormatGLError(GL_INVALID_FRAMEBUFFER_OPERATION, "f", 1), "GL_INVALID_FRAMEBUFFER_OPERATION - f:1\n");
    // A code without a known name leaves only the GL_ prefix.
    EXPECT_EQ(FormatGLError(0x9999, "f", 2), "GL_ - f:2\n");
}
}
