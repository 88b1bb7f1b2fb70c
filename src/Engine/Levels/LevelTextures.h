// The textures a level file will ask for, found before it is loaded so they
// can be decoded in parallel: every string in the file, and in the archetype
// files it names, that is a listed texture, plus the textures registered for
// the component types it holds (those a component asks for in code, such as
// the pause menu's pages, which would otherwise be decoded on the first
// Escape). The file is only peeked at: the load reads it as before.
//
// Usage: RegisterComponentTextures("class PauseComponent", {"MENU1500.png"});
//        PrefetchTextures(TexturesNamedByLevel("Data/Levels/Forest.level"));
#pragma once

#include <string>
#include <vector>

void RegisterComponentTextures(const std::string& componentType, const std::vector<std::string>& textures);
// Listed texture names, each once, in the order first found.
std::vector<std::string> TexturesNamedByLevel(const std::string& levelPath);

// The old loading path, kept so the benchmark can time both in one run:
// textures decoded one by one on first request, the sound system started
// before the resource scan restarts it.
extern bool gLegacyLoading;
