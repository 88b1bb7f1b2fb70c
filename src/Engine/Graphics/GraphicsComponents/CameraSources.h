// CameraSources: where the cameras read values that the game owns: the
// player's initial position (the parallax origin) and its last checkpoint
// (where a respawn puts the play camera). The engine cannot include game
// code, so the player machine installs plain functions here; an empty source
// gives the origin. The cursor comes from Input unless a tool or test
// installs its own. Whether the target is in the air on a jump or a fall
// lets the play camera hold its height through jump arcs; without a source
// the target counts as on the ground.
//
// Usage: gCameraSources.mLastCheckpointPosition = [] { return PlayerStateMachine::LastCheckpointPosition; };
#pragma once

#include "Engine/Core/Vector.h"

namespace Graphics
{
struct CameraSources
{
    Vec2 (*mCursorWorldPosition)() = nullptr;
    Vec2 (*mPlayerInitialPosition)() = nullptr;
    Vec2 (*mLastCheckpointPosition)() = nullptr;
    bool (*mTargetAirborne)() = nullptr;
};

extern CameraSources gCameraSources;
}
