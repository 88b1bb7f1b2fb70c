// Shared set-up of the fuzz targets: a headless engine with every component
// registered, a clock on which busy-waits end at once, SDL's "dummy" audio
// driver, and a scratch copy of the content folders in which the inputs are
// written as real content files.
//
// The scratch folder mirrors Data/ and Shader/ of the source tree with links
// to the shipped files, plus one placeholder per target ("Fuzz.archetype",
// "Fuzz.png", "Fuzz.wav") created before the resource scan, so the engine
// lists them and reads each input through its own loaders. The scratch folder
// is the working directory while an input runs.
//
// Usage: StartFuzzEngine(); WriteContentFile(kFuzzPngPath, data, size);
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

inline const std::string kFuzzLevelName = "Fuzz.level";
inline const std::string kFuzzArchetypeName = "Fuzz.archetype";
inline const std::string kFuzzTextureName = "Fuzz.png";
inline const std::string kFuzzSoundName = "Fuzz.wav";

// Starts the engine once per process; every call makes the scratch folder the
// working directory again and puts the fast clock back.
void StartFuzzEngine();
// The scratch folder, ending in "/".
const std::string& FuzzContentDirectory();
// Writes bytes to a path relative to the scratch folder, replacing the file.
void WriteContentFile(const std::string& relativePath, const uint8_t* data, size_t size);
