// Mat4: a column-major 4x4 float matrix, the layout OpenGL's uniforms take.
// m[c * 4 + r] is row r of column c.
//
// Usage: Mat4 mvp = projection * view * transform->LocalToWorld();
#pragma once

struct Mat4
{
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }

    static Mat4 Identity() { return Mat4{}; }
    // An orthographic projection of the box [left, right] x [bottom, top] x [near, far].
    static Mat4 Ortho(float left, float right, float bottom, float top, float nearZ, float farZ);
};

Mat4 operator*(const Mat4& a, const Mat4& b);
