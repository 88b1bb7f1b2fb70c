// StartUpHeadless: the whole game without a window or GL context, every
// registered component, and the given first level (none when the name is
// empty). Tools, benchmarks, fuzz targets and tests start the game this way;
// each picks its own clock and audio back-end before calling it.
//
// Usage: SetClock(&clock); StartUpHeadless("Tutorial.level"); RunFrame(); ... ShutDown();
#pragma once

#include <string>

void StartUpHeadless(const std::string& firstLevel = "", const std::string& directory = "Data/Levels/");
