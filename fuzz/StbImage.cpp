// The fuzz programs build the PNG decoder from Debian's stb_image header
// themselves, so that it carries the coverage and sanitizer instrumentation;
// its symbols take the place of the same code in libstb, which the game uses.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
