// Built only by the layer test, with the game's include paths: engine and
// game headers are found, the editor header is not.
#include "Engine/Core/Log.h"
#include "Game/ComponentRegistry.h"
#include "Editor/DebugUi.h"
