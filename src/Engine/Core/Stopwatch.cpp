/*
 * Takes elapsed time as now minus the stored start, scaled.
 */
#include "Engine/Core/Stopwatch.h"

#include "Engine/Platform/Clock.h"

void Stopwatch::Reset() { mStart = NowSeconds(); }

float Stopwatch::Elapsed() const { return static_cast<float>(NowSeconds() - mStart) * mScale; }
