// The texture table: textures decoded (and, with a GL context, uploaded) on
// first request by bare file name from "Data/Textures/", kept until the
// resource rescan clears them. The table owns the textures; callers keep the
// pointer and never delete it.
//
// A name that is not in the texture list gets the cached "Default.png", or
// null while that has not been requested yet.
//
// Usage: Graphics::Texture* t = GetTexture("Door on.png");
#pragma once

#include <string>

namespace Graphics
{
class Texture;
}

Graphics::Texture* GetTexture(const std::string& name);
void ClearTextures();
// How many files the table has loaded since start (each name once).
int TextureLoadCount();
