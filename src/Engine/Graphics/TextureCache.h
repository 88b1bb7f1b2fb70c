// The texture table: textures decoded (and, with a GL context, uploaded) on
// first request by bare file name from "Data/Textures/", kept until the
// resource rescan clears them. The table owns the textures; callers keep the
// pointer and never delete it.
//
// A name that is not in the texture list gets the cached "Default.png", or
// null while that has not been requested yet.
//
// A level change names its textures ahead (PrefetchTextures): they decode on
// worker threads while the level is built. Until FinishTexturePrefetch, a
// file asked for that is not refused gets its entry at once with the size its
// header gives and joins the batch; FinishTexturePrefetch uploads every
// decoded file, into those entries and into new ones for the files nobody
// asked for, so the level's first frames decode nothing. A file whose pixels
// then fail to decode ends with no size and GL name 0, as on request; every
// file is noted as read once and refused with the same log line.
//
// Usage: Graphics::Texture* t = GetTexture("Door on.png");
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Graphics/Texture.h"

Graphics::Texture* GetTexture(const std::string& name);
void ClearTextures();
// Puts a texture made in memory (tests, tools) into the table under name, replacing any.
Graphics::Texture* AddTexture(const std::string& name, std::unique_ptr<Graphics::Texture> texture);
// The name the table holds the texture under; empty when it holds none such.
std::string TextureNameOf(const Graphics::Texture* texture);
// Starts decoding the listed names that are not in the table yet.
void PrefetchTextures(const std::vector<std::string>& names);
// Uploads and stores whatever the prefetch decoded that nobody asked for.
void FinishTexturePrefetch();
// How many files the table has loaded since start (each name once).
int TextureLoadCount();
