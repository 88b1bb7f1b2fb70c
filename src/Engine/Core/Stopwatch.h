// Stopwatch: a value type components embed to time their own intervals, on
// the same clock as the frame-rate controller.
//
// Usage: Stopwatch sw; sw.Reset(); ... if (sw.Elapsed() > 2.0f) ...
#pragma once

struct Stopwatch
{
    void Reset();
    float Elapsed() const;

    double mStart = 0.0;
    float mScale = 1.0f;
};
