// RegisterAllComponents: every component class that level and archetype files
// may name, under its exact type key, in one fixed order. Start-up calls it
// before anything is loaded.
//
// Usage: StartUpOptions options; options.hooks.registerAllComponents = &RegisterAllComponents;
#pragma once

void RegisterAllComponents();
