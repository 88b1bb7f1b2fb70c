// The sky fills the whole view of every play level at its widest: each camera
// zoom zone of a level is played for real (the player waits in the zone past
// the zoom's cooldown, then steps out), and in every frame of the glide out
// and the hold the far layer's camera view must be covered by that layer's
// sprites, worked out exactly from their rectangles. A level without a zoom
// has the base view at its start as its widest.
//
// And everywhere the camera can go: the main camera is swept over the level
// at the base view and at every zoom's view, and at each spot the far layer
// covers its camera's view and every other parallax row spans its view's
// width (no end of a row shows).
#include "Support/Playthrough.h"

#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/LevelCameras.h"
#include "Engine/Graphics/RenderLayer.h"
#include "Engine/Core/Engine.h"
#include "Engine/Graphics/GraphicsComponents/CameraParallax.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/LevelObjects/CamZoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr int kSkyLayer = 4;

struct Box
{
    float mX0, mY0, mX1, mY1;
};

std::vector<Box> SpritesOfLayer(int index)
{
    std::vector<Box> boxes;
    RenderLayer* layer = GraphicsSystem::Instance().GetLayer(index);
    if (!layer)
        return boxes;
    for (const auto& entry : layer->mRenderables)
    {
        const Graphics::Renderable* sprite = entry.Get();
        GameObject* owner = sprite ? sprite->mOwner : nullptr;
        // World sprites only: the HUD and the pause shade share the front layer.
        if (!owner || !owner->mTransform || owner->mMode != 0 || !sprite->mIsVisible || sprite->mColor.w < 1.0f)
            continue;
        const Vec2 at = owner->mTransform->mPosition;
        const Vec2 half = owner->mTransform->mScale * 0.5f;
        boxes.push_back({at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y});
    }
    return boxes;
}

// Empty when the boxes cover the view; otherwise where they do not. Exact: for
// each strip between two box edges, the boxes spanning the strip must join up
// from the view's bottom to its top.
std::string Uncovered(const std::vector<Box>& boxes, const Box& view)
{
    constexpr float kSlack = 0.5f;
    std::vector<float> edges{view.mX0, view.mX1};
    for (const Box& box : boxes)
        for (float x : {box.mX0, box.mX1})
            if (x > view.mX0 && x < view.mX1)
                edges.push_back(x);
    std::sort(edges.begin(), edges.end());
    for (size_t i = 0; i + 1 < edges.size(); ++i)
    {
        const float x0 = edges[i];
        const float x1 = edges[i + 1];
        if (x1 - x0 < 1e-3f)
            continue;
        std::vector<std::pair<float, float>> spans;
        for (const Box& box : boxes)
            if (box.mX0 <= x0 + kSlack && box.mX1 >= x1 - kSlack)
                spans.push_back({box.mY0, box.mY1});
        std::sort(spans.begin(), spans.end());
        float reached = view.mY0;
        for (const auto& [y0, y1] : spans)
            if (y0 <= reached + kSlack)
                reached = std::max(reached, y1);
        if (reached < view.mY1 - kSlack)
        {
            std::ostringstream where;
            where << "x " << x0 << ".." << x1 << " is covered only up to y " << reached << " of " << view.mY0
                  << ".." << view.mY1;
            return where.str();
        }
    }
    return "";
}

Box ViewOf(const Graphics::Camera& camera)
{
    const Vec2 half = camera.mViewSize * 0.5f;
    return {camera.mPosition.x - half.x, camera.mPosition.y - half.y, camera.mPosition.x + half.x,
            camera.mPosition.y + half.y};
}

class ZoomBackdropTest : public PlaythroughFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    std::vector<std::string> ZoomNames() const
    {
        std::vector<std::string> names;
        for (const auto& object : GameObjectManager::Instance().mObjects)
            if (object->mAlive && object->GetComponent<CamZoom>())
                names.push_back(object->mName);
        return names;
    }

    static void PutPlayer(const Vec2& at)
    {
        GameObject* player = FindObjectByName("player");
        player->mTransform->mPosition = at;
        if (auto* body = player->GetComponent<RigidBody>())
            body->mVelocity = {0.0f, 0.0f};
    }

    void ExpectSkyCovers(const std::string& when)
    {
        const Graphics::Camera* sky = GetLayerCamera(kSkyLayer);
        ASSERT_NE(sky, nullptr);
        const std::string gap = Uncovered(SpritesOfLayer(kSkyLayer), ViewOf(*sky));
        EXPECT_EQ(gap, "") << GetParam() << ", " << when << ": the sky camera at " << sky->mPosition.x << ", "
                           << sky->mPosition.y << " sees " << sky->mViewSize.x << " x " << sky->mViewSize.y;
    }
};

TEST_P(ZoomBackdropTest, TheSkyFillsTheWidestViewOfEveryZoom)
{
    StartLevel(GetParam(), "Data/Levels/");
    const std::vector<std::string> zooms = ZoomNames();
    if (zooms.empty())
    {
        RunFrames(2);
        ExpectSkyCovers("at the start");
        return;
    }
    for (const std::string& name : zooms)
    {
        StartLevel(GetParam(), "Data/Levels/");
        GameObject* zone = FindObjectByName(name.c_str());
        ASSERT_TRUE(zone && zone->mTransform && FindObjectByName("player"));
        CamZoom* zoom = zone->GetComponent<CamZoom>();
        const Vec2 inside = zone->mTransform->mPosition;
        const Vec2 outside{inside.x + zone->mTransform->mScale.x / 2.0f + 200.0f, inside.y};
        // Past the cooldown a level starts with, inside the zone; then out of it.
        for (int frame = 0; frame < 300; ++frame)
        {
            PutPlayer(inside);
            RunFrame();
        }
        PutPlayer(outside);
        const int frames = static_cast<int>((zoom->timerZoomOut + zoom->timerStand) * 60.0f) + 10;
        float widest = 0.0f;
        for (int frame = 0; frame < frames; ++frame)
        {
            RunFrame();
            if (zoom->mActive)
                ExpectSkyCovers(name + ", frame " + std::to_string(frame) + " of the zoom");
            widest = std::max(widest, GetLayerCamera(1)->mViewSize.x);
        }
        EXPECT_NEAR(widest, zoom->mZoomView.x, 1.0f) << name << " reached its widest view";
        EXPECT_GT(widest, GetLayerCamera(1)->mBaseViewSize.x) << name << " zoomed out";
    }
}

TEST_P(ZoomBackdropTest, EveryParallaxLayerCoversTheViewEverywhereTheCameraGoes)
{
    // The camera stops once its view overlaps a camera wall, by up to a frame of its motion.
    constexpr float kOvershoot = 100.0f;
    constexpr float kStep = 200.0f;
    StartLevel(GetParam(), "Data/Levels/");
    RunFrames(2);
    GameObject* left = FindObjectByName("camera wall left");
    GameObject* right = FindObjectByName("camera wall right");
    GameObject* bottom = FindObjectByName("camera wall bottom");
    GameObject* top = FindObjectByName("camera wall top");
    Graphics::Camera* main = GetLayerCamera(1);
    ASSERT_TRUE(left && right && bottom && top && main);
    const Box reach{left->mTransform->mPosition.x + left->mTransform->mScale.x / 2 - kOvershoot,
                    bottom->mTransform->mPosition.y + bottom->mTransform->mScale.y / 2 - kOvershoot,
                    right->mTransform->mPosition.x - right->mTransform->mScale.x / 2 + kOvershoot,
                    top->mTransform->mPosition.y - top->mTransform->mScale.y / 2 + kOvershoot};
    const Vec2 base = main->mBaseViewSize;
    std::vector<Vec2> views{base};
    for (const auto& object : GameObjectManager::Instance().mObjects)
        if (const CamZoom* zoom = object->mAlive ? object->GetComponent<CamZoom>() : nullptr)
            views.push_back(zoom->greaterAxis ? Vec2{zoom->forTheScale, base.y / base.x * zoom->forTheScale}
                                              : Vec2{base.x / base.y * zoom->forTheScale, zoom->forTheScale});
    std::vector<Graphics::CameraParallax*> parallax;
    for (const auto& object : GameObjectManager::Instance().mObjects)
        if (auto* layer = object->mAlive ? object->GetComponent<Graphics::CameraParallax>() : nullptr)
            parallax.push_back(layer);
    std::vector<std::vector<Box>> rows(5);
    for (int layer : {0, 2, 3, kSkyLayer})
        rows[layer] = SpritesOfLayer(layer);
    int spots = 0;
    for (const Vec2& view : views)
    {
        // A view wider than the level sits over its middle.
        auto span = [&](float lo, float hi, float size) {
            std::vector<float> at;
            lo += size / 2;
            hi -= size / 2;
            if (lo >= hi)
                return std::vector<float>{(lo + hi) / 2};
            for (float v = lo; v < hi; v += kStep)
                at.push_back(v);
            at.push_back(hi);
            return at;
        };
        for (float x : span(reach.mX0, reach.mX1, view.x))
            for (float y : span(reach.mY0, reach.mY1, view.y))
            {
                ++spots;
                main->mPosition = {x, y};
                main->mViewSize = view;
                for (Graphics::CameraParallax* layer : parallax)
                    layer->Update();
                std::ostringstream where;
                where << GetParam() << ", main camera at " << x << ", " << y << " seeing " << view.x << " x " << view.y;
                const Graphics::Camera* sky = GetLayerCamera(kSkyLayer);
                ASSERT_NE(sky, nullptr);
                const std::string gap = Uncovered(rows[kSkyLayer], ViewOf(*sky));
                ASSERT_EQ(gap, "") << where.str() << ": the far layer";
                for (int index : {0, 2, 3})
                {
                    const Graphics::Camera* camera = GetLayerCamera(index);
                    ASSERT_NE(camera, nullptr);
                    const Box seen = ViewOf(*camera);
                    // Only the row's ends matter here (its top is the scenery's outline): stretched to
                    // the view's height, its boxes must cover the view.
                    std::vector<Box> row;
                    for (const Box& box : rows[index])
                        row.push_back({box.mX0, seen.mY0, box.mX1, seen.mY1});
                    ASSERT_FALSE(row.empty()) << where.str() << ": layer " << index << " has no row";
                    ASSERT_EQ(Uncovered(row, seen), "") << where.str() << ": the row on layer " << index;
                }
            }
    }
    EXPECT_GT(spots, 20);
}

INSTANTIATE_TEST_SUITE_P(PlayLevels, ZoomBackdropTest,
                         ::testing::Values("Tutorial.level", "Meadow.level", "Grove.level", "Forest.level"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });
}
