/*
 * Builds orthographic projections and multiplies matrices that act on column vectors, so in a * b
 * the right factor applies first.
 */
#include "Engine/Core/Matrix.h"

Mat4 Mat4::Ortho(float left, float right, float bottom, float top, float nearZ, float farZ)
{
    Mat4 r;
    // Opposite bounds must differ. With left 0 and right 800, x = 800 maps to 2 - 1 = 1.
    r.At(0, 0) = 2.0f / (right - left);
    r.At(1, 1) = 2.0f / (top - bottom);
    r.At(2, 2) = -2.0f / (farZ - nearZ);
    r.At(0, 3) = -(right + left) / (right - left);
    r.At(1, 3) = -(top + bottom) / (top - bottom);
    r.At(2, 3) = -(farZ + nearZ) / (farZ - nearZ);
    return r;
}

Mat4 operator*(const Mat4& a, const Mat4& b)
{
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row)
        {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a.At(row, k) * b.At(k, c);
            r.At(row, c) = sum;
        }
    return r;
}
