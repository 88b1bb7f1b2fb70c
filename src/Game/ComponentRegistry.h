// RegisterAllComponents: every component class that level and archetype files
// may name, under its exact type key, in one fixed order. Start-up calls it
// before anything is loaded. It also installs the game's level hooks
// (GameLevelHooks.h), so whatever registers the game's components gets its
// collision groups and collect totals too.
//
// Usage: StartUpOptions options; options.hooks.registerAllComponents = &RegisterAllComponents;
#pragma once

void RegisterAllComponents();
