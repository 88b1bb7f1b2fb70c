// The sky fills the whole view of every play level at its widest: each camera
// zoom zone of a level is played for real (the player waits in the zone past
// the zoom's cooldown, then steps out), and in every frame of the glide out
// and the hold the far layer's camera view must be covered by that layer's
// sprites, worked out exactly from their rectangles. A level without a zoom
// has the base view at its start as its widest.
#include "Support/Playthrough.h"

#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/LevelCameras.h"
#include "Engine/Graphics/RenderLayer.h"
#include "Engine/Core/Engine.h"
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
        if (!owner || !owner->mTransform || owner->mMode == 3 || !sprite->mIsVisible || sprite->mColor.w < 1.0f)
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

INSTANTIATE_TEST_SUITE_P(PlayLevels, ZoomBackdropTest,
                         ::testing::Values("Tutorial.level", "Meadow.level", "Grove.level", "Forest.level"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });
}
