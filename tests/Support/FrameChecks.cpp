/*
 * Judges what an object adds to a frame by drawing the scene again with one thing changed and
 * counting the pixels that differ. The constructor keeps the finished frame in mFrame, RectOf
 * projects an object's quad to pixels, and the checks compare that rect with and without the
 * object, or with another texture on it. Redraw makes these extra draws and puts the scissor and
 * the drawn ids back after each. The destructor draws the unchanged scene once more if a check
 * left another in the back buffer. InspectNextRender runs all this from the renderer's mBeforeSwap
 * hook.
 */
#include "Support/FrameChecks.h"

#include "Engine/Core/Application.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/RenderLayer.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Transform2D.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

namespace
{
// Per channel: blending rounds, but an object left out changes far more than this.
constexpr int kTolerance = 6;
// A rect this small still has to change in at least this many pixels to count as drawn.
constexpr int kFewestPixels = 3;

std::string NameOf(const GameObject* object) { return object ? "\"" + object->mName + "\"" : "(no object)"; }

// Counts the pixels of two same-sized reads that differ by more than tolerance in a colour channel.
int CountChanged(const FramePixels& a, const FramePixels& b, int tolerance)
{
    // Reads of different size cannot be matched pixel by pixel, so all of a counts as changed.
    if (a.mWidth != b.mWidth || a.mHeight != b.mHeight)
        return a.mWidth * a.mHeight;
    int changed = 0;
    // Alpha is not compared, and the break counts a pixel once however many channels differ. With
    // a tolerance of 6, red 100 against 106 is the same and 100 against 107 is a change.
    for (size_t i = 0; i + 3 < a.mRgba.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(a.mRgba[i + c] - b.mRgba[i + c]) > tolerance)
            {
                ++changed;
                break;
            }
    return changed;
}

std::string Share(int changed, int area)
{
    std::ostringstream out;
    // The test on area keeps an empty rect from dividing by zero.
    out << changed << " of " << area << " pixels (" << (area ? 100.0 * changed / area : 0.0) << "%)";
    return out.str();
}
}

PixelRect PixelRect::Clipped(int width, int height) const
{
    // A rect wholly outside comes out with its ends crossed, which Empty() reports: x 120..140
    // clipped to a width of 100 gives 120..100.
    return {std::max(mX0, 0), std::max(mY0, 0), std::min(mX1, width), std::min(mY1, height)};
}

std::string PixelRect::Describe() const
{
    std::ostringstream out;
    out << "x " << mX0 << ".." << mX1 << ", y " << mY0 << ".." << mY1;
    return out.str();
}

std::vector<Graphics::Renderable*> RenderablesOf(const GameObject* object)
{
    std::vector<Graphics::Renderable*> found;
    if (!object)
        return found;
    // Component order matters to callers: RectOf, ViewOn and Shows work with the first renderable
    // found here.
    for (const auto& component : object->mComponents)
        if (auto* renderable = dynamic_cast<Graphics::Renderable*>(component.get()))
            found.push_back(renderable);
    return found;
}

FrameInspector::FrameInspector(bool drawAgain)
{
    // Read before any redraw, since Redraw sets this viewport again for its own draws and RectOf
    // maps to pixels with it.
    if (GraphicsSystem::Instance().mHasContext)
        glGetIntegerv(GL_VIEWPORT, mViewport);
    // An empty rect draws the whole scene and reads nothing back, so this only fills the buffer
    // for the read below.
    if (drawAgain)
        Redraw({}, [] {}, [] {});
    const Application& app = Application::Instance();
    mFrame = ReadFramePixels(static_cast<int>(app.mClientWidth), static_cast<int>(app.mClientHeight));
}

FrameInspector::~FrameInspector()
{
    if (mRedrawn)
        Redraw({}, [] {}, [] {});
}

PixelRect FrameInspector::RectOf(const GameObject* object) const
{
    const std::vector<Graphics::Renderable*> renderables = RenderablesOf(object);
    if (renderables.empty())
        return {};
    const Graphics::Renderable& renderable = *renderables.front();
    const Transform2D* transform = renderable.PlacingTransform();
    const Graphics::Camera* camera = GraphicsSystem::Instance().GetLayerCamera(renderable.mLayer);
    if (!transform || !camera)
        return {};
    const Mat4 mvp = camera->ViewProjection(object->mMode == 2) * transform->LocalToWorld();
    // The bounds start inside out, so the first corner sets all four.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vec2 corner : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}})
    {
        // The matrix is stored by columns: m[12], m[13] and m[15] are the translation part. The z
        // terms are left out because the quad's corners lie at z = 0.
        const float* m = mvp.m;
        const float w = m[3] * corner.x + m[7] * corner.y + m[15];
        const float nx = (m[0] * corner.x + m[4] * corner.y + m[12]) / w;
        const float ny = (m[1] * corner.x + m[5] * corner.y + m[13]) / w;
        // Maps -1..1 to viewport pixels: nx 0.5 in a viewport 800 wide starting at 0 gives 1.5 *
        // 0.5 * 800 = 600.
        const float px = mViewport[0] + (nx + 1.0f) * 0.5f * mViewport[2];
        const float py = mViewport[1] + (ny + 1.0f) * 0.5f * mViewport[3];
        x0 = std::min(x0, px);
        y0 = std::min(y0, py);
        x1 = std::max(x1, px);
        y1 = std::max(y1, py);
    }
    // Rounded outward so that partly covered pixels belong to the rect: 10.2..19.6 becomes 10..20.
    return {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), static_cast<int>(std::ceil(x1)),
            static_cast<int>(std::ceil(y1))};
}

FramePixels FrameInspector::FrameRect(const PixelRect& rect) const
{
    // Rows are copied in the order glReadPixels fills them, so an index means the same pixel here
    // and in a Redraw result. The rect must already lie within the frame; the checks take theirs
    // from ClippedRect.
    FramePixels part;
    part.mWidth = rect.mX1 - rect.mX0;
    part.mHeight = rect.mY1 - rect.mY0;
    part.mRgba.reserve(static_cast<size_t>(rect.Area()) * 4);
    for (int y = rect.mY0; y < rect.mY1; ++y)
        for (int x = rect.mX0; x < rect.mX1; ++x)
        {
            const auto pixel = mFrame.At(x, y);
            part.mRgba.insert(part.mRgba.end(), pixel.begin(), pixel.end());
        }
    return part;
}

FramePixels FrameInspector::Redraw(const PixelRect& rect, const std::function<void()>& change,
                                   const std::function<void()>& undo)
{
    GraphicsSystem& graphics = GraphicsSystem::Instance();
    FramePixels part;
    if (!graphics.mHasContext)
        return part;
    // A draw over a rect can leave a changed scene in the buffer, while the whole-frame draws are
    // made with nothing changed. The destructor goes by this flag.
    mRedrawn = !rect.Empty();
    // The extra draws must not show in the renderer's record of what the real frame drew, so the
    // list is copied here and put back below.
    const std::vector<uint64_t> drawnIds = graphics.mDrawnIds;
    change();
    // As the renderer's own frame: cleared, then the layers back to front. Only the rect is
    // read, so only the rect is drawn (the scissor, within the cameras' own); an empty rect
    // stands for the whole frame.
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    const Application& app = Application::Instance();
    const PixelRect whole{0, 0, static_cast<int>(app.mClientWidth), static_cast<int>(app.mClientHeight)};
    const PixelRect area = rect.Empty() ? whole : rect;
    // With a scissor already on, drawing stays within both: an area of x 80..120 and a box of
    // 0..100 leave 80..100.
    const PixelRect clip = scissor ? PixelRect{std::max(area.mX0, box[0]), std::max(area.mY0, box[1]),
                                               std::min(area.mX1, box[0] + box[2]), std::min(area.mY1, box[1] + box[3])}
                                   : area;
    glEnable(GL_SCISSOR_TEST);
    // The clear covers the whole area, even where it reaches past the earlier scissor box; the
    // layers are then held to clip.
    glScissor(area.mX0, area.mY0, area.mX1 - area.mX0, area.mY1 - area.mY0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Where area and box do not overlap the size would be negative, which glScissor rejects as an
    // error; zero lets nothing through.
    glScissor(clip.mX0, clip.mY0, std::max(0, clip.mX1 - clip.mX0), std::max(0, clip.mY1 - clip.mY0));
    glViewport(mViewport[0], mViewport[1], mViewport[2], mViewport[3]);
    // The highest index is the layer furthest back, hence the count down.
    for (int i = static_cast<int>(graphics.mLayers.size()) - 1; i >= 0; --i)
        graphics.DrawLayer(i);
    // The scene can be put back before the pixels are read, as they depend only on the GL commands
    // already issued.
    undo();
    glScissor(box[0], box[1], box[2], box[3]);
    if (!scissor)
        glDisable(GL_SCISSOR_TEST);
    graphics.mDrawnIds = drawnIds;
    if (rect.Empty())
        return part;
    part.mWidth = rect.mX1 - rect.mX0;
    part.mHeight = rect.mY1 - rect.mY0;
    part.mRgba.resize(static_cast<size_t>(rect.Area()) * 4);
    // Rows are read without padding, to fit the buffer sized just above.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(rect.mX0, rect.mY0, part.mWidth, part.mHeight, GL_RGBA, GL_UNSIGNED_BYTE, part.mRgba.data());
    return part;
}

// Does nothing unless mMoves is set, as does Back, so callers can use the pair without asking
// whether there is a camera to move.
void FrameInspector::View::Centre() const
{
    if (mMoves)
        mCamera->mPosition = mOn;
}

void FrameInspector::View::Back() const
{
    if (mMoves)
        mCamera->mPosition = mWas;
}

FrameInspector::View FrameInspector::ViewOn(const GameObject* object, bool centre) const
{
    // An early return leaves mMoves false, and the view then stays where it is.
    View view;
    const std::vector<Graphics::Renderable*> renderables = RenderablesOf(object);
    if (renderables.empty())
        return view;
    view.mCamera = GraphicsSystem::Instance().GetLayerCamera(renderables.front()->mLayer);
    if (!view.mCamera)
        return view;
    view.mWas = view.mCamera->mPosition;
    // Screen-space objects do not move with the camera.
    view.mMoves = centre && object->mMode != 2 && object->mTransform;
    if (view.mMoves)
        view.mOn = object->mTransform->mPosition;
    return view;
}

PixelRect FrameInspector::ClippedRect(const GameObject* object, const View& view) const
{
    // RectOf uses the camera as it stands, so the camera is moved just for this measurement.
    view.Centre();
    const PixelRect rect = RectOf(object).Clipped(mFrame.mWidth, mFrame.mHeight);
    view.Back();
    return rect;
}

namespace
{
// Hides every renderable of a set and shows them again as they were.
struct Hiding
{
    // Hide must come before Show: it records each flag at the same index as its renderable.
    std::vector<Graphics::Renderable*> mRenderables;
    std::vector<bool> mVisible;
    void Hide()
    {
        mVisible.clear();
        for (Graphics::Renderable* renderable : mRenderables)
        {
            mVisible.push_back(renderable->mIsVisible);
            renderable->mIsVisible = false;
        }
    }
    void Show()
    {
        // Restores the recorded flags instead of setting them all true, so a renderable that was
        // invisible before stays so.
        for (size_t i = 0; i < mRenderables.size() && i < mVisible.size(); ++i)
            mRenderables[i]->mIsVisible = mVisible[i];
    }
};
}

::testing::AssertionResult FrameInspector::Drawn(const GameObject* object, float minShare, bool centreView)
{
    Hiding hiding{RenderablesOf(object), {}};
    if (hiding.mRenderables.empty())
        return ::testing::AssertionFailure() << NameOf(object) << " has nothing to draw";
    const View view = ViewOn(object, centreView);
    const PixelRect rect = ClippedRect(object, view);
    if (rect.Empty())
    {
        // The clipped rect is empty here, so the message gives the unclipped one, measured with
        // the same view.
        view.Centre();
        const PixelRect whole = RectOf(object);
        view.Back();
        return ::testing::AssertionFailure() << NameOf(object) << " is off screen (" << whole.Describe() << ")";
    }
    // With the camera unmoved, the frame already read is the picture with the object in it; a
    // centred view needs a draw of its own.
    const FramePixels with =
        view.mMoves ? Redraw(rect, [&] { view.Centre(); }, [&] { view.Back(); }) : FrameRect(rect);
    const FramePixels without = Redraw(
        rect,
        [&] {
            view.Centre();
            hiding.Hide();
        },
        [&] {
            hiding.Show();
            view.Back();
        });
    const int changed = CountChanged(with, without, kTolerance);
    // At a minShare of 0.02, a 10 by 10 rect asks for 2 pixels, raised to 3, and a 100 by 100 rect
    // asks for 200.
    const int needed = std::max(kFewestPixels, static_cast<int>(std::ceil(minShare * rect.Area())));
    if (changed >= needed)
        return ::testing::AssertionSuccess() << NameOf(object) << " changes " << Share(changed, rect.Area());
    return ::testing::AssertionFailure() << NameOf(object) << " is not drawn: leaving it out changes only "
                                         << Share(changed, rect.Area()) << " at " << rect.Describe()
                                         << (view.mMoves ? " (view centred on it)" : "");
}

::testing::AssertionResult FrameInspector::IsDrawn(const GameObject* object, float minShare)
{
    return Drawn(object, minShare, false);
}

::testing::AssertionResult FrameInspector::IsDrawnInView(const GameObject* object, float minShare)
{
    return Drawn(object, minShare, true);
}

::testing::AssertionResult FrameInspector::IsNotDrawn(const GameObject* object)
{
    Hiding hiding{RenderablesOf(object), {}};
    const PixelRect rect = ClippedRect(object, ViewOn(object, false));
    // An object with no renderable, or with its rect off screen, passes without a draw.
    if (hiding.mRenderables.empty() || rect.Empty())
        return ::testing::AssertionSuccess();
    const FramePixels without = Redraw(rect, [&] { hiding.Hide(); }, [&] { hiding.Show(); });
    const int changed = CountChanged(FrameRect(rect), without, kTolerance);
    // Stricter than the reverse of Drawn: a single pixel beyond the tolerance fails here, while
    // Drawn wants at least 3. An object changing 1 or 2 pixels therefore fails both checks.
    if (changed == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << NameOf(object) << " is drawn: leaving it out changes "
                                         << Share(changed, rect.Area()) << " at " << rect.Describe();
}

::testing::AssertionResult FrameInspector::Shows(const GameObject* object, const std::string& texture,
                                                 bool centreView)
{
    // Passing this also means there is a renderable and a rect that is not empty, which the steps
    // below rely on.
    if (::testing::AssertionResult drawn = Drawn(object, 0.02f, centreView); !drawn)
        return drawn;
    // Only the first renderable gets the other texture; any others are drawn the same in both
    // pictures.
    Graphics::Renderable* renderable = RenderablesOf(object).front();
    const View view = ViewOn(object, centreView);
    const PixelRect rect = ClippedRect(object, view);
    // Kept so that the undo step can put the object's own texture back after the draw.
    Graphics::Texture* shown = renderable->mTexture;
    const FramePixels seen =
        view.mMoves ? Redraw(rect, [&] { view.Centre(); }, [&] { view.Back(); }) : FrameRect(rect);
    const FramePixels expected = Redraw(
        rect,
        [&] {
            view.Centre();
            renderable->mTexture = GetTexture(texture);
        },
        [&] {
            renderable->mTexture = shown;
            view.Back();
        });
    // The limit below is a hundredth of the rect in whole pixels: 2000 pixels allow 20 to differ,
    // and a rect under 100 pixels allows none.
    const int changed = CountChanged(seen, expected, kTolerance);
    // The same texture draws the same pixels; another picture differs in many.
    if (changed <= rect.Area() / 100)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << NameOf(object) << " does not show \"" << texture << "\": "
                                         << Share(changed, rect.Area()) << " differ from it at " << rect.Describe()
                                         << " (its texture is \"" << renderable->mTextureName << "\")";
}

std::string FrameInspector::Save(const std::string& name) const
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quib-frames";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / name).string();
    WriteFramePng(mFrame, path);
    return path;
}

void InspectNextRender(std::function<void(FrameInspector&)> inspect)
{
    // The hook stays in place, spent, until it is replaced or cleared: a closure must not
    // destroy itself while it runs.
    GraphicsSystem::Instance().mBeforeSwap = [inspect = std::move(inspect), spent = false]() mutable {
        if (spent)
            return;
        // Set before inspect runs, so a render started from inside it does not inspect again.
        spent = true;
        // Destroyed when the hook returns, which is when the real frame is drawn back if a check
        // replaced it.
        FrameInspector inspector;
        inspect(inspector);
    };
}
