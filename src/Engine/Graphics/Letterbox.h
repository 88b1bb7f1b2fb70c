// Letterbox: where the game's 16:9 view sits in the window. A window of any
// other shape shows the view as large as it fits, centred, with black bars
// on the two sides (pillarbox) or above and below (letterbox), so nothing is
// ever squeezed. The viewport, the cameras' scissor rectangle and every
// cursor conversion measure from this rectangle; a cursor over a bar is over
// nothing the game draws.
//
// A window within a pixel of 16:9 (1366 x 768) is filled whole: a one-pixel
// bar would only look like a fault.
//
// Usage: ViewRect view = CurrentViewRect();  glViewport(view.mLeft, view.mBottom, view.mWidth, view.mHeight);
#pragma once

#include "Engine/Core/Vector.h"

// The view's pixels within a client area; mBottom counts from the bottom edge
// (GL's origin), mTop from the top edge (the cursor's).
struct ViewRect
{
    int mLeft = 0;
    int mBottom = 0;
    int mTop = 0;
    int mWidth = 0;
    int mHeight = 0;

    bool operator==(const ViewRect&) const = default;
    // A cursor in client pixels (y down) measured from the view's top-left corner.
    Vec2 FromClient(const Vec2& cursor) const { return {cursor.x - mLeft, cursor.y - mTop}; }
    // Whether a cursor in client pixels (y down) is on the view, not on a bar.
    bool Contains(const Vec2& cursor) const;
};

// The 16:9 rectangle for a client area of width x height pixels (truncated).
ViewRect FitViewRect(float clientWidth, float clientHeight);
// The rectangle for the Application's client size now.
ViewRect CurrentViewRect();

// Clears the whole client area, the bars black and the view to the clear
// colour, and leaves the scissor box on the view (its enable state is the
// caller's). Needs a GL context.
void ClearWithBars(const ViewRect& view, int clientWidth, int clientHeight);
