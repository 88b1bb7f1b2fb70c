// Shared set-up of the fuzz targets: a headless engine with every component
// registered, a clock on which busy-waits end at once, and a scratch file
// for inputs that must come from disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Starts the engine once per process.
void StartFuzzEngine();
// Writes the input to the scratch directory as fileName; returns the directory.
std::string WriteScratchFile(const std::string& fileName, const uint8_t* data, size_t size);
