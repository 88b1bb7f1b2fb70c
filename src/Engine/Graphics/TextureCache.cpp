#include "Engine/Graphics/TextureCache.h"

void ClearTextures() {}
