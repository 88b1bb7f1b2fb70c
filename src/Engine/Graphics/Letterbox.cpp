/*
 * Works out the largest centred 16:9 rectangle in a client area and clears the window around it.
 * FitViewRect does the arithmetic in whole pixels, CurrentViewRect feeds it the present client
 * size, and ClearWithBars uses the result as a scissor box.
 */
#include "Engine/Graphics/Letterbox.h"

#include "Engine/Core/Application.h"

#include <GL/glew.h>

#include <cmath>

namespace
{
constexpr int kAspectWidth = 16;
constexpr int kAspectHeight = 9;
}

bool ViewRect::Contains(const Vec2& cursor) const
{
    // Left and top edges count, right and bottom do not: with mLeft 320 and mWidth 1920, x runs
    // from 320 to below 2240. An empty rectangle contains nothing.
    return cursor.x >= mLeft && cursor.x < mLeft + mWidth && cursor.y >= mTop && cursor.y < mTop + mHeight;
}

ViewRect FitViewRect(float clientWidth, float clientHeight)
{
    const int width = static_cast<int>(clientWidth);
    const int height = static_cast<int>(clientHeight);
    ViewRect view;
    if (width <= 0 || height <= 0)
        return view;
    view.mWidth = width;
    view.mHeight = height;
    // Compares the two ratios without dividing, in 64 bits so the products cannot overflow. 2560 x
    // 1080 gives 23040 > 17280, so the width shrinks to 1920 and mLeft becomes 320.
    if (static_cast<long long>(width) * kAspectHeight > static_cast<long long>(height) * kAspectWidth)
    {
        const int fitted = static_cast<int>(std::lround(static_cast<double>(height) * kAspectWidth / kAspectHeight));
        // 1366 x 768 fits 1365, a gap of 1, so the full width stays.
        if (width - fitted > 1)
            view.mWidth = fitted;
    }
    else
    {
        const int fitted = static_cast<int>(std::lround(static_cast<double>(width) * kAspectHeight / kAspectWidth));
        if (height - fitted > 1)
            view.mHeight = fitted;
    }
    view.mLeft = (width - view.mWidth) / 2;
    view.mBottom = (height - view.mHeight) / 2;
    // The top bar takes an odd pixel: 1280 x 1023 leaves 303 rows, 151 below and 152 above.
    view.mTop = height - view.mHeight - view.mBottom;
    return view;
}

ViewRect CurrentViewRect()
{
    const Application& app = Application::Instance();
    return FitViewRect(app.mClientWidth, app.mClientHeight);
}

void ClearWithBars(const ViewRect& view, int clientWidth, int clientHeight)
{
    constexpr GLbitfield kAll = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    glDisable(GL_SCISSOR_TEST);
    if (view.mWidth >= clientWidth && view.mHeight >= clientHeight)
        glClear(kAll);
    else
    {
        GLfloat colour[4] = {};
        glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        // Blackens everything and clears depth and stencil, so the second clear needs only colour,
        // held to the view by the scissor.
        glClear(kAll);
        glClearColor(colour[0], colour[1], colour[2], colour[3]);
        glEnable(GL_SCISSOR_TEST);
        glScissor(view.mLeft, view.mBottom, view.mWidth, view.mHeight);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    glScissor(view.mLeft, view.mBottom, view.mWidth, view.mHeight);
}
