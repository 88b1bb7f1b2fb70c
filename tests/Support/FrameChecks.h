// FrameChecks: what a drawn frame shows, asked of the objects in it. Inside
// the frame's own draw (before the swap, while the scene is exactly what was
// drawn) an inspector reads the frame back and can draw the same scene again
// with one thing changed: an object hidden, or shown with another texture.
// So "is this object drawn?" means "do the pixels where it sits change when
// it is left out?": true for a sprite that shows, false for one that is
// invisible, fully transparent, covered, empty or off screen, whatever the
// reason.
//
// The inspector is only valid inside its callback; it leaves the real frame
// in the back buffer when it returns.
//
// Usage: InspectNextRender([&](FrameInspector& frame) { EXPECT_TRUE(frame.IsDrawn(player)); });
//        RunFrame();
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Graphics/FrameCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class GameObject;

namespace Graphics
{
class Camera;
class Renderable;
}

// Pixels x0 <= x < x1, y0 <= y < y1, y counted from the bottom as in FramePixels.
struct PixelRect
{
    int mX0 = 0;
    int mY0 = 0;
    int mX1 = 0;
    int mY1 = 0;

    bool Empty() const { return mX1 <= mX0 || mY1 <= mY0; }
    int Area() const { return Empty() ? 0 : (mX1 - mX0) * (mY1 - mY0); }
    PixelRect Clipped(int width, int height) const;
    std::string Describe() const;
};

class FrameInspector
{
public:
    // Reads the frame in the back buffer; construct it only inside a draw (mBeforeSwap).
    // With drawAgain the scene is drawn once more first (the buffer holds something else).
    explicit FrameInspector(bool drawAgain = false);
    // Draws the real frame back into the buffer if a check drew another.
    ~FrameInspector();
    FrameInspector(const FrameInspector&) = delete;
    FrameInspector& operator=(const FrameInspector&) = delete;

    const FramePixels& Frame() const { return mFrame; }
    // Where the object's first renderable lands on screen (its quad's bounds), unclipped;
    // empty without a renderable, a transform or a camera.
    PixelRect RectOf(const GameObject* object) const;

    // Some of the object's pixels show: leaving its renderables out changes at least
    // minShare of its on-screen rect (and a few pixels).
    ::testing::AssertionResult IsDrawn(const GameObject* object, float minShare = 0.02f);
    // Nothing of it shows: leaving it out changes no pixel.
    ::testing::AssertionResult IsNotDrawn(const GameObject* object);
    // As IsDrawn, but with the object's layer camera centred on it for this check, so an
    // object off screen is asked whether it would show once the view reaches it.
    ::testing::AssertionResult IsDrawnInView(const GameObject* object, float minShare = 0.02f);
    // Drawn, and drawn as with that texture (the frame is what the object would look
    // like with the texture swapped in); with centreView, looked at as IsDrawnInView.
    ::testing::AssertionResult Shows(const GameObject* object, const std::string& texture, bool centreView = false);

    // Writes the frame under the temporary directory's "quib-frames"; returns the path.
    std::string Save(const std::string& name) const;

private:
    // The scene drawn again with change applied (and undone after), read back over rect.
    FramePixels Redraw(const PixelRect& rect, const std::function<void()>& change,
                       const std::function<void()>& undo);
    // The rect of the real frame, in the same form.
    FramePixels FrameRect(const PixelRect& rect) const;
    ::testing::AssertionResult Drawn(const GameObject* object, float minShare, bool centreView);
    // The camera of the object's layer and where it stands, to centre the view on the object and back.
    struct View
    {
        Graphics::Camera* mCamera = nullptr;
        Vec2 mWas{0.0f, 0.0f};
        Vec2 mOn{0.0f, 0.0f};
        bool mMoves = false;
        void Centre() const;
        void Back() const;
    };
    View ViewOn(const GameObject* object, bool centre) const;
    // The object's rect on screen, with the view as given.
    PixelRect ClippedRect(const GameObject* object, const View& view) const;

    FramePixels mFrame;
    int mViewport[4] = {0, 0, 0, 0};
    bool mRedrawn = false;
};

// The next Render (a RunFrame, a DrawFrame) runs inspect inside its draw, once.
void InspectNextRender(std::function<void(FrameInspector&)> inspect);
// The object's renderables, in component order.
std::vector<Graphics::Renderable*> RenderablesOf(const GameObject* object);
