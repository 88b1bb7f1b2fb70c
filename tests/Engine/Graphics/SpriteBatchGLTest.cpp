/*
 * Builds random scenes from fixed seeds and draws each twice, once with batching and culling off
 * and once with both on, then demands identical pixels. The counters of the sprite batch and the
 * list of drawn ids show that the second frame really took the short way and kept the drawing
 * order. Both switches live in the one graphics system that all tests share, so the fixture turns
 * them back on afterwards. The tests at the end cover which shader programs accept batches and how
 * uniform locations behave across a relink.
 */
#include "Engine/Graphics/SpriteBatch.h"

#include "Engine/Graphics/GLErrors.h"
#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsComponents/FontRenderer.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/RenderLayer.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Support/GLFixture.h"

#include <GL/glew.h>

#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace
{
// Textures whose every texel differs from its neighbours, so a coordinate that
// lands one texel off shows: a 5 x 3 picture, a 4 x 4 one with half-transparent
// texels, and a 3 x 2 sheet of six cells of 2 x 2 texels.
void AddDetailedTextures()
{
    // Fills a buffer row by row with four bytes a texel, so texel (x, y) starts at (y * width + x)
    // * 4, and adds the texture to the cache under the name the sprites ask for later.
    const auto add = [](const std::string& name, int width, int height, auto texel) {
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const std::array<uint8_t, 4> c = texel(x, y);
                std::copy(c.begin(), c.end(), pixels.begin() + (static_cast<size_t>(y) * width + x) * 4);
            }
        auto texture = std::make_unique<Graphics::Texture>();
        texture->LoadPixels(pixels.data(), width, height);
        AddTexture(name, std::move(texture));
    };
    add("batch_picture.png", 5, 3, [](int x, int y) {
        // The factors keep each channel within a byte over the whole picture: red ends at 40 + 50
        // * 4 = 240, green at 60 + 80 * 2 = 220, and blue falls to 200 - 30 * 4 = 80.
        return std::array<uint8_t, 4>{uint8_t(40 + 50 * x), uint8_t(60 + 80 * y), uint8_t(200 - 30 * x), 255};
    });
    add("batch_checker.png", 4, 4, [](int x, int y) {
        const bool dark = (x + y) % 2 == 0;
        return std::array<uint8_t, 4>{uint8_t(dark ? 30 : 230), uint8_t(70 * x), uint8_t(60 * y),
                                      uint8_t(dark ? 255 : 128)};
    });
    add("batch_sheet.png", 6, 4, [](int x, int y) {
        // Integer division turns a texel into its cell, three cells to a row: texel (3, 2) gives 1
        // * 3 + 1 = cell 4. Red and green then depend on the cell alone, so a wrong cell shows as
        // a wrong colour, while blue and alpha tell the texels inside a cell apart.
        const int cell = (y / 2) * 3 + x / 2;
        return std::array<uint8_t, 4>{uint8_t(40 * cell), uint8_t(255 - 35 * cell), uint8_t(100 + 20 * (x % 2)),
                                      uint8_t(y % 2 ? 255 : 200)};
    });
}

struct SceneCase
{
    const char* name;
    unsigned seed;
    int sprites;
    int textures;     // how many of the pictures plain sprites pick from
    bool animations;  // sheet sprites mixed in (the other program)
    bool texts;       // text objects mixed in (draw themselves)
};

// GoogleTest finds this overload by the argument's type and prints the scene's name for a
// parameter instead of its raw bytes.
void PrintTo(const SceneCase& scene, std::ostream* out) { *out << scene.name; }

class SpriteBatchGLTest : public GLFixture, public ::testing::WithParamInterface<SceneCase>
{
protected:
    void SetUp() override
    {
        GLFixture::SetUp();
        AddDetailedTextures();
        LoadFixtureLevel("none.level");
    }

    void TearDown() override
    {
        GraphicsSystem& graphics = GraphicsSystem::Instance();
        // DrawWith leaves both switches as its last call set them, and the graphics system
        // outlives the test, so they are put back here.
        graphics.mBatchSprites = true;
        graphics.mCullSprites = true;
        GLFixture::TearDown();
    }

    // Each layer its own camera, placed and zoomed as parallax and zoom leave them.
    void GiveLayersTheirCameras(std::mt19937& random)
    {
        std::uniform_real_distribution<float> offset(-400.0f, 400.0f);
        std::uniform_real_distribution<float> zoom(0.6f, 1.5f);
        GraphicsSystem& graphics = GraphicsSystem::Instance();
        for (int layer = 0; layer < kLayerCount; ++layer)
        {
            GameObject* object = GameObjectManager::Instance().CreateObject("cameraLayer", true);
            auto* camera = object->AddComponent<Graphics::Camera>();
            camera->mLayer = layer;
            // Braces evaluate their contents from left to right, so x takes its random number
            // before y and a seed keeps giving the same scene.
            camera->mPosition = {offset(random), offset(random)};
            const float z = zoom(random);
            camera->mViewSize = {2560.0f * z, 1440.0f * z};
            graphics.mLayers[layer]->mCamera = camera;
        }
    }

    void BuildScene(const SceneCase& scene)
    {
        // One generator feeds the cameras and then all sprites. Adding, removing or moving a
        // single draw from it changes everything that follows, and with it what the scenes cover.
        std::mt19937 random(scene.seed);
        GiveLayersTheirCameras(random);
        const char* pictures[] = {"batch_picture.png", "batch_checker.png", "gl_halves.png"};
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        std::uniform_real_distribution<float> x(-2200.0f, 2200.0f);
        std::uniform_real_distribution<float> y(-1300.0f, 1300.0f);
        std::uniform_real_distribution<float> size(30.0f, 500.0f);
        std::uniform_int_distribution<int> layer(0, kLayerCount - 1);
        std::uniform_int_distribution<int> zOrder(0, 3);
        // The upper bound is inclusive and the result indexes pictures, so a scene's texture count
        // has to lie between 1 and 3.
        std::uniform_int_distribution<int> picture(0, scene.textures - 1);
        std::uniform_int_distribution<int> cell(0, 6);
        for (int i = 0; i < scene.sprites; ++i)
        {
            GameObject* go = GameObjectManager::Instance().CreateObject("sprite", true);
            Transform2D* t = go->mTransform;
            t->mPosition = {x(random), y(random)};
            t->mScale = {size(random), size(random)};
            if (unit(random) < 0.3f)
                t->mScale.x = -t->mScale.x;  // mirrored
            if (unit(random) < 0.1f)
                t->mScale.y = -t->mScale.y;
            // The angle falls within about 3.15 radians to either side, which is half a turn each
            // way.
            if (unit(random) < 0.4f)
                t->mAngle = (unit(random) - 0.5f) * 6.3f;
            t->mZorder = static_cast<float>(zOrder(random));  // many ties: the order they joined
            const float kind = unit(random);
            Graphics::Renderable* sprite = nullptr;
            // One number decides the kind: with both flags set, below 0.05 is a text, from there
            // to 0.4 a sheet sprite, and the rest are plain. Without texts the sheet sprites take
            // the whole range below 0.4.
            if (scene.texts && kind < 0.05f)
            {
                auto* text = go->AddComponent<Graphics::FontRenderer>();
                text->SetText("Ab\nc");
                // Replaces the random size from above, which was drawn all the same, so the
                // sequence of random numbers up to here does not depend on the kind.
                t->mScale = {4.0f, 4.0f};
                sprite = text;
            }
            else if (scene.animations && kind < 0.4f)
            {
                auto* anim = go->AddComponent<Graphics::AnimComp>();
                anim->SetTexture("batch_sheet.png");
                anim->CompRows = 2;
                anim->CompColumns = 3;
                anim->CompSprites = 6;
                anim->mFrame = static_cast<uint32_t>(cell(random));  // 6: the cell past the sheet
                sprite = anim;
            }
            else
            {
                sprite = go->AddComponent<Graphics::Renderable>();
                sprite->SetTexture(pictures[picture(random)]);
            }
            sprite->SetLayer(layer(random));
            // Most sprites keep white; fades and tints come from a few colours, one of them any.
            const Vec4 tints[] = {{1.0f, 1.0f, 1.0f, 0.5f}, {0.4f, 1.0f, 0.7f, 1.0f}, {1.0f, 0.6f, 0.6f, 0.3f},
                                  {unit(random), unit(random), unit(random), unit(random)}};
            const float tint = unit(random);
            const Vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
            // From 0.6 upwards each tenth stands for one tint: 0.85 gives 0.25 * 10 = 2.5, cut to
            // index 2, the pink one at 0.3 alpha. The last tint was drawn anew for this sprite,
            // whether it is used or not.
            sprite->mColor = tint < 0.6f ? white : tints[static_cast<int>((tint - 0.6f) * 10.0f)];
            const float special = unit(random);
            // The bands are cumulative: about 5 in 100 sprites are hidden, 4 get mode 3 and 8 get
            // mode 2. The other modes stay as created.
            if (special < 0.05f)
                sprite->mIsVisible = false;
            else if (special < 0.09f)
                go->mMode = 3;
            else if (special < 0.17f)
                go->mMode = 2;  // screen space
        }
    }

    // Batching and culling are switched together, so the plain frame is free of both. The counters
    // are reset first and afterwards describe this frame alone.
    FramePixels DrawWith(bool batched)
    {
        GraphicsSystem& graphics = GraphicsSystem::Instance();
        graphics.mBatchSprites = batched;
        graphics.mCullSprites = batched;
        graphics.Sprites()->ResetCounters();
        return DrawFrame();
    }
};

TEST_P(SpriteBatchGLTest, BatchedFrameIsPixelForPixelTheOneDrawPerSpriteFrame)
{
    const SceneCase& scene = GetParam();
    BuildScene(scene);
    GraphicsSystem& graphics = GraphicsSystem::Instance();
    SpriteBatch& batch = *graphics.Sprites();

    const FramePixels single = DrawWith(false);
    // A copy is needed, because the second frame replaces the list in the graphics system.
    const std::vector<uint64_t> singleOrder = graphics.mDrawnIds;
    // The batched frame has to come second: the counters and the drawn ids checked below are read
    // from the live objects and must belong to it.
    const FramePixels batched = DrawWith(true);
    EXPECT_EQ(ReportGLErrors(__FILE__, __LINE__), 0);

    std::set<uint32_t> colours;
    // Packs red, green and blue into one number and ignores alpha. A nearly empty frame would
    // match its twin without proving anything, hence the demand for more than 50 colours.
    for (size_t i = 0; i + 3 < single.mRgba.size(); i += 4)
        colours.insert(single.mRgba[i] | single.mRgba[i + 1] << 8 | single.mRgba[i + 2] << 16);
    EXPECT_GT(colours.size(), 50u) << "the scene must show many overlapping colours to compare";
    EXPECT_GT(batch.mBatchedSprites, 0u);
    // Fewer draws than sprites means that at least one draw carried two or more sprites.
    EXPECT_LT(batch.mDrawCalls, batch.mBatchedSprites) << "runs of sprites share a draw";
    EXPECT_GT(batch.mCulledSprites, 0u) << "the scene reaches past the view";
    // Culled sprites leave the record; the rest keep their order.
    std::vector<uint64_t> shownOrder;
    // The set serves only for lookup; the order comes from walking the plain frame's list. What
    // results is that list without the ids the batched frame left out.
    const std::set<uint64_t> drawn(graphics.mDrawnIds.begin(), graphics.mDrawnIds.end());
    for (uint64_t id : singleOrder)
        if (drawn.count(id))
            shownOrder.push_back(id);
    EXPECT_EQ(graphics.mDrawnIds, shownOrder);
    // Each id missing from the batched frame must be accounted for by a culled sprite, so none can
    // vanish for another reason.
    EXPECT_EQ(graphics.mDrawnIds.size() + batch.mCulledSprites, singleOrder.size());

    ASSERT_EQ(single.mRgba.size(), batched.mRgba.size());
    size_t differing = 0;
    size_t first = 0;
    // Compares four bytes at a time. The counter is raised only on a mismatch and is 0 just for
    // the first one, so first keeps the index of the earliest differing pixel.
    for (size_t i = 0; i < single.mRgba.size(); i += 4)
        if (!std::equal(single.mRgba.begin() + i, single.mRgba.begin() + i + 4, batched.mRgba.begin() + i) &&
            differing++ == 0)
            first = i / 4;
    // The two frames are written out only on a difference, named after the scene so that scenes do
    // not overwrite each other's pictures.
    if (differing)
        std::cout << "frames: " << SaveFrame(single, std::string(scene.name) + "-single.png") << " "
                  << SaveFrame(batched, std::string(scene.name) + "-batched.png") << "\n";
    EXPECT_EQ(differing, 0u) << "first at x " << first % kWidth << ", y " << first / kWidth;
}

// The scenes grow from a single texture, where runs are longest, to mixed programs and texts that
// interrupt them. A texture count of 2 leaves out the third picture.
const SceneCase kScenes[] = {
    {"one_picture", 11, 300, 1, false, false},
    {"pictures_interleaved", 12, 400, 3, false, false},
    {"sheets_and_pictures", 13, 400, 3, true, false},
    {"everything_with_text", 14, 500, 3, true, true},
    {"crowded", 15, 1500, 2, true, true},
};
INSTANTIATE_TEST_SUITE_P(Scenes, SpriteBatchGLTest, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.name); });

class SpriteProgramGLTest : public GLFixture
{
};

TEST_F(SpriteProgramGLTest, OnlyTheSpriteProgramsTakeBatches)
{
    GraphicsSystem& graphics = GraphicsSystem::Instance();
    EXPECT_TRUE(graphics.GetProgram(kBasicProgram)->mTakesSpriteBatches);
    EXPECT_TRUE(graphics.GetProgram(kAnimationProgram)->mTakesSpriteBatches);
    EXPECT_FALSE(graphics.GetProgram(kLineProgram)->mTakesSpriteBatches);
    EXPECT_FALSE(graphics.GetProgram(kTextProgram)->mTakesSpriteBatches);

    // Without "Color" a run could not be tinted.
    Shader vertex("./Shader/basic.vs", Shader::kVertex);
    vertex.ReadSource();
    vertex.Compile();
    Shader fragment("./Shader/plain.fs", Shader::kFragment);
    // The source is set by hand in place of a ReadSource call. It compiles and links like a usable
    // sprite shader and lacks only the tint uniform, so the refusal can be put down to that.
    fragment.mSource = "#version 330 core\nin vec2 vTexCoord;\nuniform sampler2D uTexture;\nout vec4 FragColor;\n"
                       "void main() { FragColor = texture(uTexture, vTexCoord); }\n";
    fragment.Compile();
    ShaderProgram untinted(&vertex, &fragment);
    untinted.Link();
    EXPECT_FALSE(AcceptsSpriteBatches(untinted));
}

TEST_F(SpriteProgramGLTest, LocationsAreKeptUntilTheProgramLinksAgain)
{
    Shader vertex("./Shader/Lines.vs", Shader::kVertex);
    vertex.ReadSource();
    vertex.Compile();
    Shader fragment("./Shader/Lines.fs", Shader::kFragment);
    fragment.ReadSource();
    fragment.Compile();
    ShaderProgram program(&vertex, &fragment);
    program.Link();
    const int color = program.UniformLocation("Color");
    EXPECT_NE(color, -1);
    EXPECT_EQ(program.UniformLocation("Color"), color);
    // GL answers -1 for a name that is not an active uniform of the program.
    EXPECT_EQ(program.UniformLocation("StartPos"), -1);
    // The program was given the address of this shader, so compiling the new source and linking
    // again is enough to change it. A location remembered from the first link would still be
    // returned here if linking did not drop it.
    fragment.mSource = "#version 330 core\nout vec4 FragColor;\nvoid main() { FragColor = vec4(1.0); }\n";
    fragment.Compile();
    program.Link();
    EXPECT_EQ(program.UniformLocation("Color"), -1) << "relinked without Color";
    // glGetError hands out one recorded error a call, so the loop empties the record and a later
    // test's error check starts from nothing.
    while (glGetError() != GL_NO_ERROR)
    {
    }
}
}
