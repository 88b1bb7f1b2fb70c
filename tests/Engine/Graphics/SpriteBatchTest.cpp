/*
 * Checks headless which sprites the renderer leaves out and how it groups the others into draws.
 * Each layer gets its own camera; a test adds sprites, renders, and reads the drawn ids from the
 * graphics system and the draw count from its sprite batch. Rendering again with culling or
 * batching switched off gives the comparison. Layers are cleared between cases and the switches
 * set back, because the graphics system is shared by all tests.
 */
#include "Engine/Graphics/SpriteBatch.h"

#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsComponents/LineRenderer.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/RenderLayer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
// Headless: the batches are built as with a context, only nothing reaches GL.
class SpriteBatchTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        mGraphics.StartUp();
        // Layers are emptied before the cameras are handed out, so each case counts only sprites
        // it made itself.
        mGraphics.ClearLayers();
        for (int layer = 0; layer < kLayerCount; ++layer)
        {
            GameObject* object = GameObjectManager::Instance().CreateObject("camera", true);
            mCameras[layer] = object->AddComponent<Graphics::Camera>();
            mGraphics.mLayers[layer]->mCamera = mCameras[layer];
        }
        // The textures stay without pixels. Two distinct ones are enough, since the tests look at
        // where runs break and not at colours.
        AddTexture("batch_a.png", std::make_unique<Graphics::Texture>());
        AddTexture("batch_b.png", std::make_unique<Graphics::Texture>());
    }

    void TearDown() override
    {
        // A failed or finished test must not leave its switches to the next one, as the graphics
        // system lives on.
        mGraphics.mBatchSprites = true;
        mGraphics.mCullSprites = true;
        mGraphics.ClearLayers();
        EngineFixture::TearDown();
    }

    // Makes an object with a component of type T, a plain renderable unless told otherwise, and
    // returns the component; its object is reached through mOwner.
    template <typename T = Graphics::Renderable>
    T* Sprite(const std::string& texture, Vec2 position = {0.0f, 0.0f}, Vec2 scale = {100.0f, 100.0f})
    {
        GameObject* go = GameObjectManager::Instance().CreateObject("sprite", true);
        go->mTransform->mPosition = position;
        go->mTransform->mScale = scale;
        T* sprite = go->AddComponent<T>();
        sprite->SetTexture(texture);
        return sprite;
    }

    GraphicsSystem& mGraphics = GraphicsSystem::Instance();
    Graphics::Camera* mCameras[kLayerCount] = {};
};

struct CullCase
{
    const char* what;
    int layer;
    int mode;
    Vec2 cameraPosition;
    Vec2 viewSize;
    Vec2 position;
    Vec2 scale;
    float angle;
    // The expected outcome with culling on; without culling each case must be drawn.
    bool drawn;
};

// The default view is 2560 x 1440 units: 1280 to either side, 720 up and down.
TEST_F(SpriteBatchTest, OnlySpritesWhollyOutOfTheirLayersViewAreLeftOut)
{
    const Vec2 view{2560.0f, 1440.0f};
    // A square 100 wide at x 1331 starts at 1281, just past the edge at 1280, while at 1320 it
    // starts at 1270 and shows. Turned 45 degrees it reaches about 70.7 to the side, so at 1340 a
    // corner comes in to 1269.3. The bar at 1500 reaches in to 1100 when flat, but only to 1490
    // when upright. Doubling the view moves the edge to 2560, which takes in a sprite at 2000.
    const CullCase cases[] = {
        {"in the middle", 1, 0, {0, 0}, view, {0, 0}, {100, 100}, 0.0f, true},
        {"just past the right edge", 1, 0, {0, 0}, view, {1331, 0}, {100, 100}, 0.0f, false},
        {"over the right edge", 1, 0, {0, 0}, view, {1320, 0}, {100, 100}, 0.0f, true},
        {"past the left edge", 1, 0, {0, 0}, view, {-1400, 0}, {100, 100}, 0.0f, false},
        {"above the top", 1, 0, {0, 0}, view, {0, 800}, {100, 100}, 0.0f, false},
        {"below the bottom", 1, 0, {0, 0}, view, {0, -800}, {100, 100}, 0.0f, false},
        {"mirrored, over the edge", 1, 0, {0, 0}, view, {1250, 0}, {-100, 100}, 0.0f, true},
        {"a long bar centred outside reaches in", 1, 0, {0, 0}, view, {1500, 0}, {800, 20}, 0.0f, true},
        {"the same bar turned upright does not", 1, 0, {0, 0}, view, {1500, 0}, {800, 20}, 1.5708f, false},
        {"turned 45 degrees, a corner reaches in", 1, 0, {0, 0}, view, {1340, 0}, {100, 100}, 0.7854f, true},
        {"a far layer's camera has moved on to it", 3, 0, {3000, 0}, view, {3000, 0}, {100, 100}, 0.0f, true},
        {"the play layer's camera has not", 1, 0, {0, 0}, view, {3000, 0}, {100, 100}, 0.0f, false},
        {"zoomed out, the view reaches further", 1, 0, {0, 0}, {5120, 2880}, {2000, 0}, {100, 100}, 0.0f, true},
        {"screen space ignores the camera's place", 1, 2, {5000, 0}, view, {0, 0}, {100, 100}, 0.0f, true},
        {"screen space past the base view", 1, 2, {0, 0}, view, {1400, 0}, {100, 100}, 0.0f, false},
    };
    for (const CullCase& c : cases)
    {
        mGraphics.ClearLayers();
        mCameras[c.layer]->mPosition = c.cameraPosition;
        mCameras[c.layer]->mViewSize = c.viewSize;
        auto* sprite = Sprite("batch_a.png", c.position, c.scale);
        sprite->mOwner->mTransform->mAngle = c.angle;
        sprite->mOwner->mMode = c.mode;
        sprite->SetLayer(c.layer);
        mGraphics.Render();
        EXPECT_EQ(mGraphics.mDrawnIds.size(), c.drawn ? 1u : 0u) << c.what;
        // The second render proves that a missing sprite was culled and not lost for another
        // reason, such as a wrong layer or mode.
        mGraphics.mCullSprites = false;
        mGraphics.Render();
        EXPECT_EQ(mGraphics.mDrawnIds.size(), 1u) << c.what << ": drawn without culling";
        mGraphics.mCullSprites = true;
        // The cameras are shared by all cases, so this one returns to the default view.
        mCameras[c.layer]->mPosition = {0, 0};
        mCameras[c.layer]->mViewSize = view;
    }
}

struct RunCase
{
    // One letter a sprite, in layer order: a, b plain sprites of two textures; n a sheet
    // sprite of texture a (the other program); c an a tinted half-transparent; h hidden
    // and d disabled (mode 3) a's; o an a out of view; l a line renderer, which draws itself.
    const char* sprites;
    // Counts only draws made by the batch: "aalaa" expects 2, for the runs on either side of the
    // line renderer, whose own draw is not included.
    size_t drawCalls;
};

TEST_F(SpriteBatchTest, RunsEndWhereProgramOrTextureChangeOrARenderableDrawsItself)
{
    // A tint ends a run as well: "aacca" splits into aa, cc and a. Sprites that are not shown
    // break nothing, so "aaha", "aada" and "aaoa" stay one draw, whereas in "aana" the other
    // program splits off three.
    const RunCase cases[] = {
        {"aaaa", 1}, {"aabb", 2}, {"abab", 4}, {"aaha", 1}, {"aada", 1},
        {"aaoa", 1}, {"aana", 3}, {"nnnn", 1}, {"aalaa", 2}, {"aacca", 3}, {"", 0},
    };
    for (const RunCase& c : cases)
    {
        mGraphics.ClearLayers();
        std::vector<uint64_t> shown;
        for (const char* p = c.sprites; *p; ++p)
        {
            Graphics::Renderable* sprite = nullptr;
            if (*p == 'n')
                sprite = Sprite<Graphics::AnimComp>("batch_a.png");
            else if (*p == 'l')
                sprite = Sprite<Graphics::LineRenderer>("batch_a.png");
            else
                sprite = Sprite(*p == 'b' ? "batch_b.png" : "batch_a.png", *p == 'o' ? Vec2{5000, 0} : Vec2{0, 0});
            if (*p == 'c')
                sprite->mColor.w = 0.5f;
            if (*p == 'h')
                sprite->mIsVisible = false;
            if (*p == 'd')
                sprite->mOwner->mMode = 3;
            // These are the ids the record must hold, in the order of creation. The line renderer
            // is drawn but is not expected in the record.
            if (*p != 'h' && *p != 'd' && *p != 'o' && *p != 'l')
                shown.push_back(sprite->mId);
        }
        SpriteBatch& batch = *mGraphics.Sprites();
        batch.ResetCounters();
        mGraphics.Render();
        EXPECT_EQ(batch.mDrawCalls, c.drawCalls) << c.sprites;
        EXPECT_EQ(mGraphics.mDrawnIds, shown) << c.sprites;
        // Culling stays on, so the sprite out of view is missing from the record this time too and
        // the same list applies.
        mGraphics.mBatchSprites = false;
        batch.ResetCounters();
        mGraphics.Render();
        EXPECT_EQ(batch.mDrawCalls, 0u) << c.sprites << ": one draw per sprite, by the sprites";
        EXPECT_EQ(mGraphics.mDrawnIds, shown) << c.sprites << ": the same order without batching";
        mGraphics.mBatchSprites = true;
    }
}

TEST_F(SpriteBatchTest, ASheetSpriteIsBatchedWithTheCellItShows)
{
    auto* sheet = Sprite<Graphics::AnimComp>("batch_a.png");
    sheet->CompColumns = 3;
    sheet->CompRows = 2;
    // With three columns, frame 4 is column 4 % 3 = 1 and row 4 / 3 = 1. The column spans a third
    // to two thirds in x. The second of two rows spans 0 to 0.5 in y, so rows count downwards from
    // y = 1.
    sheet->mFrame = 4;
    Vec2 start;
    Vec2 end;
    ASSERT_TRUE(sheet->SpriteCell(start, end));
    EXPECT_FLOAT_EQ(start.x, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(start.y, 0.0f);
    EXPECT_FLOAT_EQ(end.x, 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(end.y, 0.5f);
    auto* lines = Sprite<Graphics::LineRenderer>("batch_a.png");
    EXPECT_FALSE(lines->SpriteCell(start, end)) << "a renderable with its own Draw is never batched";
}
}
