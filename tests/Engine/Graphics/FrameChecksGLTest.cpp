/*
 * Tests the frame checks themselves by rendering a known level and asking an inspector about its
 * objects. The inspector works inside the hook that Render calls before the swap, while the
 * finished frame is still in the buffer. It answers by drawing the scene in other ways and
 * comparing pixels, so the tests also check that view and buffer are put back afterwards. Objects
 * are looked up by name in the loaded level, and tests move or recolour them to get each answer.
 */
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Support/FrameChecks.h"
#include "Support/GLFixture.h"

#include <functional>

namespace
{
// The render scene at 320 x 180 pixels: 8 world units a pixel, the origin at (160, 90).
class FrameChecksGLTest : public GLFixture
{
protected:
    void SetUp() override
    {
        GLFixture::SetUp();
        LoadFixtureLevel("RenderScene.level");
    }

    static GameObject* Object(const char* name) { return FindObjectByName(name); }
    // Takes the object's first renderable, so the object must exist and have at least one.
    static Graphics::Renderable* Sprite(const char* name) { return RenderablesOf(Object(name)).front(); }

    // Draws one frame and runs inspect on it.
    static void Inspect(const std::function<void(FrameInspector&)>& inspect)
    {
        // Guards against a hook that is not called: the expectations inside would be skipped and
        // the test would pass without checking anything.
        bool ran = false;
        InspectNextRender([&](FrameInspector& frame) {
            ran = true;
            inspect(frame);
        });
        GraphicsSystem::Instance().Render();
        // The callback refers to local variables of this function, so it must not remain set for a
        // later render.
        GraphicsSystem::Instance().mBeforeSwap = nullptr;
        ASSERT_TRUE(ran);
    }
};

// A named change to the fresh level and whether the object should then be visible in the frame.
struct DrawnCase
{
    const char* mName;
    const char* mObject;
    std::function<void()> mChange;
    bool mDrawn;
};

TEST_F(FrameChecksGLTest, DrawnMeansLeavingTheObjectOutChangesItsPixels)
{
    // Being covered counts by pixels: yellowBack is drawn while part of it shows, and not drawn
    // once it sits exactly behind greenFront.
    const DrawnCase cases[] = {
        {"plain sprite", "blue", [] {}, true},
        {"partly covered by a sprite in front", "yellowBack", [] {}, true},
        {"half transparent", "halfWhite", [] {}, true},
        {"screen space", "hud", [] {}, true},
        {"mirrored by a negative scale", "mirrored", [] {}, true},
        {"invisible", "hidden", [] {}, false},
        {"fully transparent", "blue", [] { Sprite("blue")->mColor.w = 0.0f; }, false},
        {"wholly behind a sprite in front",
         "yellowBack",
         [] { Object("yellowBack")->mTransform->mPosition = Object("greenFront")->mTransform->mPosition; },
         false},
        {"off screen", "blue", [] { Object("blue")->mTransform->mPosition = {5000.0f, 0.0f}; }, false},
    };
    for (const DrawnCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Loaded again for every case, since changes such as the zero alpha on "blue" would
        // otherwise carry over to the next.
        LoadFixtureLevel("RenderScene.level");
        c.mChange();
        Inspect([&](FrameInspector& frame) {
            EXPECT_EQ(static_cast<bool>(frame.IsDrawn(Object(c.mObject))), c.mDrawn)
                << frame.IsDrawn(Object(c.mObject)).message();
            EXPECT_EQ(static_cast<bool>(frame.IsNotDrawn(Object(c.mObject))), !c.mDrawn)
                << frame.IsNotDrawn(Object(c.mObject)).message();
        });
    }
}

TEST_F(FrameChecksGLTest, RectFollowsTheTransformAndTheViewCanBeCentredOnAnObject)
{
    // 5000 / 8 is 625 pixels right of the origin at 160, far outside the 320 pixel wide frame.
    Object("blue")->mTransform->mPosition = {5000.0f, 0.0f};
    Inspect([&](FrameInspector& frame) {
        // 400 units square at x -800 before the move: 50 pixels at x 35..85, y 65..115.
        Object("blue")->mTransform->mPosition = {-800.0f, 0.0f};
        // Follows the transform as it is now, not as it was when the frame was drawn. The centre
        // is 160 - 800 / 8 = 60 across and 90 down, with 25 pixels to each side.
        const PixelRect rect = frame.RectOf(Object("blue"));
        EXPECT_EQ(rect.Describe(), "x 35..85, y 65..115");
        Object("blue")->mTransform->mPosition = {5000.0f, 0.0f};
        EXPECT_FALSE(frame.IsDrawn(Object("blue")));
        EXPECT_TRUE(frame.IsDrawnInView(Object("blue")));
        // Centring the view helps an object that is out of sight, not one that is invisible.
        EXPECT_FALSE(frame.IsDrawnInView(Object("hidden")));
    });
    // The view is back where it was.
    Inspect([&](FrameInspector& frame) { EXPECT_TRUE(frame.IsDrawn(Object("greenFront"))); });
}

TEST_F(FrameChecksGLTest, ShowsTellsTexturesApartByTheirPixels)
{
    Inspect([&](FrameInspector& frame) {
        EXPECT_TRUE(frame.Shows(Object("mirrored"), "gl_halves.png"));
        EXPECT_FALSE(frame.Shows(Object("mirrored"), "gl_white.png"));
        EXPECT_FALSE(frame.Shows(Object("hidden"), "gl_white.png")) << "not drawn, so it shows nothing";
    });
    // The checks draw other scenes; once the inspector is gone the buffer holds the real frame again.
    FramePixels real, left;
    GraphicsSystem& graphics = GraphicsSystem::Instance();
    // Sets the hook directly because the buffer must be read after the inspector is destroyed but
    // before the swap; the inner block ends its life in time.
    graphics.mBeforeSwap = [&] {
        {
            FrameInspector frame;
            real = frame.Frame();
            EXPECT_FALSE(frame.Shows(Object("mirrored"), "gl_white.png"));
        }
        left = ReadFramePixels(real.mWidth, real.mHeight);
    };
    graphics.Render();
    graphics.mBeforeSwap = nullptr;
    // Had the hook not run, both pixel buffers would be empty and compare equal.
    ASSERT_GT(real.mWidth, 0);
    EXPECT_EQ(real.mRgba, left.mRgba);
}
}
