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

#include <memory>
#include <string>

#include "Engine/Graphics/Texture.h"

Graphics::Texture* GetTexture(const std::string& name);
void ClearTextures();
// Puts a texture made in memory (tests, tools) into the table under name, replacing any.
Graphics::Texture* AddTexture(const std::string& name, std::unique_ptr<Graphics::Texture> texture);
// The name the table holds the texture under; empty when it holds none such.
std::string TextureNameOf(const Graphics::Texture* texture);
// How many files the table has loaded since start (each name once).
int TextureLoadCount();
