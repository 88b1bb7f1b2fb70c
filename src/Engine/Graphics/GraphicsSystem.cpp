#include "Engine/Graphics/GraphicsSystem.h"

void GraphicsSystem::StartUp() {}

void GraphicsSystem::RenderFrame() {}

void GraphicsSystem::SetClearColor(const Vec4&) {}

void GraphicsSystem::RemoveDeadRenderables() {}

void GraphicsSystem::ClearLayers() {}

void GraphicsSystem::ShowBlackFrame() {}
