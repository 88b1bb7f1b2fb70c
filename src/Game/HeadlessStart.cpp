/*
 * Fills StartUpOptions for a start without a window, with component registration and the caller's
 * first level, then runs StartUp.
 */
#include "Game/HeadlessStart.h"

#include "Engine/Core/Engine.h"
#include "Game/ComponentRegistry.h"

void StartUpHeadless(const std::string& firstLevel, const std::string& directory)
{
    StartUpOptions options;
    options.headless = true;
    options.hooks.registerAllComponents = &RegisterAllComponents;
    options.firstLevel = firstLevel;
    options.firstLevelDirectory = directory;
    StartUp(options);
}
