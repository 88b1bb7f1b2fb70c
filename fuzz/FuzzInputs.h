// One function per fuzz target: the bytes of one input, written as a content
// file of the scratch folder (FuzzSupport.h) and run through the engine's own
// loaders. The libFuzzer programs call these, and so do the regression tests
// that replay every input the fuzzers ever crashed on.
//
//  level:     a level file, loaded by a real level change, then 4 frames;
//  archetype: an archetype file that a Spawner in a small level instantiates
//             on every other frame, 6 frames;
//  png:       an image through Graphics::Texture::Load (headless: decoded, not uploaded);
//  wav:       a sound through GetSound on the real audio layer (SDL's dummy
//             driver), played, updated and stopped; the audio layer restarts
//             every 64 inputs (or past 1 GB resident) to free its sounds;
//  font:      a TrueType file baked by a text component, which then lays out
//             every character it has;
//  cursor:    a cursor file read for its hot spot and decoded by SDL2_image;
//  mappings:  a controller mapping file added to SDL's mapping list;
//  shader:    a shader source read by the shader loader (headless: not compiled).
//
// Usage: RunFuzzInput(FuzzTarget::Png, data, size);
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum class FuzzTarget
{
    Level,
    Archetype,
    Png,
    Wav,
    Font,
    Cursor,
    Mappings,
    Shader,
};

void RunFuzzInput(FuzzTarget target, const uint8_t* data, size_t size);
// "level", "archetype", "png", "wav", "font", "cursor", "mappings", "shader"; false for any other name.
bool FuzzTargetFromName(const std::string& name, FuzzTarget* target);
