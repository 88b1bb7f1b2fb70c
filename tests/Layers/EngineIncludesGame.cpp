// Built only by the layer test, with the engine's include paths: the engine
// header is found, the game header is not.
#include "Engine/Core/Log.h"
#include "Game/ComponentRegistry.h"
