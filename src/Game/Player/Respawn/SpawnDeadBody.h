// SpawnDeadBody: makes the player's corpse, an object named "DeadPlayer" read
// from the corpse archetype, at the player's position and launched upwards at
// the given speed. The damage state removes an earlier corpse first.
//
// Usage: SpawnDeadBody(1400.0f, player);
#pragma once

class GameObject;

GameObject* SpawnDeadBody(float speed, GameObject* player);
