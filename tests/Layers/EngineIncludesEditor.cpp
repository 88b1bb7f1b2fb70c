// Built only by the layer test, with the engine's include paths: the engine
// header is found, the editor header is not.
#include "Engine/Core/Log.h"
#include "Editor/DebugUi.h"
