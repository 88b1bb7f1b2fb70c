// ResetWorld: every object, event subscription, collider, contact and
// collision group gone; the rest of the engine stays as it is. What a test or
// a benchmark clears before it builds its own scene.
//
// Usage: ResetWorld(); SetUpLevelCollisionGroups(); MakeBox(...);
#pragma once

void ResetWorld();
