// Vec2 and Vec4: the plain float vectors of the engine (positions, scales,
// velocities, colours r, g, b, a). Value types, no invariants.
//
// Usage: Vec2 p = t->mPosition + v * 0.5f; float d = Length(p - q);
#pragma once

#include <cmath>

struct Vec2
{
    float x = 0.0f;
    float y = 0.0f;

    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    bool operator==(const Vec2&) const = default;
};

inline Vec2 operator+(Vec2 a, const Vec2& b) { return a += b; }
inline Vec2 operator-(Vec2 a, const Vec2& b) { return a -= b; }
inline Vec2 operator-(const Vec2& a) { return {-a.x, -a.y}; }
inline Vec2 operator*(Vec2 a, float s) { return a *= s; }
inline Vec2 operator*(float s, Vec2 a) { return a *= s; }
inline Vec2 operator/(const Vec2& a, float s) { return {a.x / s, a.y / s}; }
inline float Dot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }
inline float Length(const Vec2& a) { return std::sqrt(Dot(a, a)); }

// A zero vector stays zero instead of turning into NaNs.
inline Vec2 Normalize(const Vec2& a)
{
    const float len = Length(a);
    return len > 0.0f ? a / len : Vec2{};
}

struct Vec4
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    bool operator==(const Vec4&) const = default;
};
