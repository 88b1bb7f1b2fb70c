// The player's tongue, camouflage-fly and teleport inputs, read by the
// standing, walking, jumping and climbing states every update through
// HandleTongueInput, and the input state they share. That state is static:
// the cooldown survives level changes and respawns.
//
// A left click shoots a tongue when none exists and the cooldown allows
// (0.35 s after the previous shot), or, while camouflaged, launches the
// stored camouflage fly towards the mouse instead. With TeleportModeEnabled a
// right click moves the player to the mouse. The mouse is read through
// MouseWorldPosition, which a test or tool may redirect (CameraSources).
//
// A gamepad shoots with the right trigger or shoulder (a left click to
// Input): ShotTarget then aims from the head along the right stick, or the
// way the player faces while the stick rests.
//
// Usage: HandleTongueInput(player);
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Objects/WeakRef.h"

class GameObject;

inline constexpr float kTongueCooldown = 0.35f;
inline constexpr float kTongueInputStep = 0.016f;

extern bool TongueReady;
extern float TongueCooldownTimer;
extern WeakRef<GameObject> FlyingFly;
extern float FlyFlightTimer;
extern Vec2 FlyFlightDirection;
extern bool TeleportModeEnabled;
extern bool LongerPipeTongueEnabled;
extern bool FakeTongueActive;

// Far enough ahead that a pad shot keeps its direction while the head moves.
inline constexpr float kPadAimReach = 2000.0f;

Vec2 MouseWorldPosition();
// Where a shot taken this frame goes, seen from the point it leaves.
Vec2 ShotTarget(const Vec2& from);
void HandleTongueInput(GameObject* player);
