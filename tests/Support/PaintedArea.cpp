/*
 * Maps the visible part of an object's texture into the world and compares the resulting quads.
 * ReadAlphaBox finds the pixel box, PaintedQuad turns it into fractions of the texture, and
 * Corners scales, rotates and moves those onto the object. Overlap and Inside work on corners
 * alone and need them in order round the quad, as Corners makes them.
 */
#include "Support/PaintedArea.h"

#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Transform2D.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace
{
constexpr int kAlphaTrace = 8;
// Shared edges and anti-aliased rims are not an overlap.
constexpr float kSliver = 1.0f;

// Texture v runs down and world y up, hence 0.5 - v. With a width of 100, grow 10 and u0 = 0.25,
// the left edge lies (0.25 - 0.5) * 110 = -27.5 from the centre before rotation.
Quad Corners(const GameObject& object, float grow, float u0, float v0, float u1, float v1)
{
    const Transform2D& t = *object.mTransform;
    const float sx = std::fabs(t.mScale.x) + grow, sy = std::fabs(t.mScale.y) + grow;
    const float c = std::cos(t.mAngle), s = std::sin(t.mAngle);
    Quad quad;
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i)
    {
        const float lx = (us[i] - 0.5f) * sx, ly = (0.5f - vs[i]) * sy;
        quad.mCorners[i] = {t.mPosition.x + lx * c - ly * s, t.mPosition.y + lx * s + ly * c};
    }
    return quad;
}

// The quad's extent along an axis.
std::pair<float, float> Project(const Quad& quad, Vec2 axis)
{
    float lo = 1e30f, hi = -1e30f;
    for (const Vec2& p : quad.mCorners)
    {
        const float d = p.x * axis.x + p.y * axis.y;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    return {lo, hi};
}
}

AlphaBox ReadAlphaBox(const std::string& textureName)
{
    // Kept for the whole program, failed reads included, so a file changed during the run is not
    // read again.
    static std::map<std::string, AlphaBox> cache;
    if (auto found = cache.find(textureName); found != cache.end())
        return found->second;
    AlphaBox box;
    int w = 0, h = 0, channels = 0;
    const std::string path = std::string(QUIB_SOURCE_DIR) + "/Data/Textures/" + textureName;
    if (unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4))
    {
        box.mWidth = w;
        box.mHeight = h;
        // Left and top start at the far edge and right and bottom at 0, so the first visible pixel
        // sets all four; with none, the box stays inverted and counts as empty. Right and bottom
        // lie one past the last pixel.
        box.mLeft = w, box.mTop = h;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (pixels[(y * w + x) * 4 + 3] > kAlphaTrace)
                {
                    box.mLeft = std::min(box.mLeft, x);
                    box.mTop = std::min(box.mTop, y);
                    box.mRight = std::max(box.mRight, x + 1);
                    box.mBottom = std::max(box.mBottom, y + 1);
                }
        stbi_image_free(pixels);
        if (box.Empty())
            box.mLeft = box.mTop = box.mRight = box.mBottom = 0;
    }
    cache[textureName] = box;
    return box;
}

Quad FullQuad(const GameObject& object, float grow) { return Corners(object, grow, 0.0f, 0.0f, 1.0f, 1.0f); }

Quad PaintedQuad(const GameObject& object, float grow)
{
    const auto* renderable = object.GetComponent<Graphics::Renderable>();
    const AlphaBox box = ReadAlphaBox(renderable ? renderable->mTextureName : std::string());
    // Without visible pixels the whole quad stands in, which also avoids dividing by a zero size.
    if (box.Empty())
        return FullQuad(object, grow);
    const float w = static_cast<float>(box.mWidth), h = static_cast<float>(box.mHeight);
    return Corners(object, grow, box.mLeft / w, box.mTop / h, box.mRight / w, box.mBottom / h);
}

// Separating axis test: two convex quads are apart if their projections on the normal of some edge
// do not meet.
bool Overlap(const Quad& a, const Quad& b)
{
    for (const Quad* quad : {&a, &b})
        for (int i = 0; i < 4; ++i)
        {
            const Vec2 p = quad->mCorners[i], q = quad->mCorners[(i + 1) % 4];
            const float len = std::hypot(q.x - p.x, q.y - p.y);
            if (len <= 0.0f)
                continue;
            // The normal has length 1, so the shared span is in world units and comparable with
            // kSliver: 0 to 10 and 9.5 to 20 share 0.5 and count as apart.
            const Vec2 axis{-(q.y - p.y) / len, (q.x - p.x) / len};
            const auto [a0, a1] = Project(a, axis);
            const auto [b0, b1] = Project(b, axis);
            if (std::min(a1, b1) - std::max(a0, b0) <= kSliver)
                return false;
        }
    return true;
}

bool Inside(const Quad& inner, const Quad& outer)
{
    for (const Vec2& p : inner.mCorners)
        for (int i = 0; i < 4; ++i)
        {
            const Vec2 a = outer.mCorners[i], b = outer.mCorners[(i + 1) % 4];
            const Vec2 c = outer.mCorners[(i + 2) % 4];
            const float side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            // The next corner of outer shows which side of the edge is inside, so either winding
            // works; opposite signs put p beyond the edge.
            const float inward = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            if (side * inward < -kSliver * std::hypot(b.x - a.x, b.y - a.y))
                return false;
        }
    return true;
}

std::string Describe(const Quad& quad)
{
    std::ostringstream out;
    for (const Vec2& p : quad.mCorners)
        out << "(" << std::lround(p.x) << ", " << std::lround(p.y) << ") ";
    return out.str();
}
