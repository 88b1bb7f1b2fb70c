// The texture table: textures decoded (and, with a GL context, uploaded) on
// first request by file name, kept until the resource rescan clears them.
//
// Usage: ClearTextures();
#pragma once

void ClearTextures();
