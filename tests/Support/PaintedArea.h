// PaintedArea: where a menu object's picture is actually painted. The box of
// the texture's non-transparent pixels (read from Data/Textures) is carried
// onto the object's quad (position, scale, angle), so tests can ask whether
// two buttons a player sees overlap or whether one picture covers another.
//
// Usage: Quad a = PaintedQuad(object, 10.0f);  EXPECT_FALSE(Overlap(a, b));
#pragma once

#include "Engine/Core/Vector.h"

#include <array>
#include <string>

class GameObject;

struct Quad
{
    std::array<Vec2, 4> mCorners;
};

// Texture pixels with alpha above a trace, as (left, top, right, bottom) in
// pixels with y down; an empty box (all zero) for a missing or blank file.
struct AlphaBox
{
    int mWidth = 0, mHeight = 0;
    int mLeft = 0, mTop = 0, mRight = 0, mBottom = 0;
    bool Empty() const { return mRight <= mLeft || mBottom <= mTop; }
};
AlphaBox ReadAlphaBox(const std::string& textureName);

// The painted part of the object's first renderable, on its quad grown by
// `grow` units in width and height (a pulse grows both by up to 10).
Quad PaintedQuad(const GameObject& object, float grow = 0.0f);
// The whole quad.
Quad FullQuad(const GameObject& object, float grow = 0.0f);

// Convex quads that share more than a sliver of area.
bool Overlap(const Quad& a, const Quad& b);
// Every corner of inner within outer.
bool Inside(const Quad& inner, const Quad& outer);
std::string Describe(const Quad& quad);
