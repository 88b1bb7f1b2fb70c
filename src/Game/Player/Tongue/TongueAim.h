// TongueAim: whether a tongue shot taken now at a point would get to the
// tongue target there (a lever, a pipe, a lit propulsion point, a fly), so
// the cursor can show it before the click. The shot leaves the mouth (the
// thrown head) toward the point; it gets there when the target's box is met
// within the tongue's reach and nothing the tongue stops at is met first.
// What the mouth is already in does not stand in the way (TongueReach.h).
//
// AimCursorLook is the cursor's look source: the ring over a reachable
// target, the plain arrow otherwise (no player, paused, input locked,
// camouflaged: a click would not shoot a tongue).
//
// Usage: gCursorLookSource = &AimCursorLook;  bool ok = TongueReachesAt(lever);
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Platform/Cursor.h"

class GameObject;

// Farthest the tip gets from the mouth: whole steps while short of the maximum length.
float TongueReachLength();
// The tongue target under the world point (within a small margin), if any.
GameObject* TongueTargetAt(Vec2 point);
bool TongueReachesAt(Vec2 point);
CursorLook AimCursorLook();
