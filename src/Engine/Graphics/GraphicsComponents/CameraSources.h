// CameraSources: where the cameras read the values that other subsystems own:
// the cursor in world coordinates (input), the player's initial position and
// its last checkpoint (the player machine). The engine cannot include game
// code, so the owners install plain functions here; a source left empty means
// no look-ahead, and the origin for both positions.
//
// Usage: gCameraSources.mCursorWorldPosition = [] { return Input::Instance().GetMouseWorldPosition(); };
#pragma once

#include "Engine/Core/Vector.h"

namespace Graphics
{
struct CameraSources
{
    Vec2 (*mCursorWorldPosition)() = nullptr;
    Vec2 (*mPlayerInitialPosition)() = nullptr;
    Vec2 (*mLastCheckpointPosition)() = nullptr;
};

extern CameraSources gCameraSources;
}
