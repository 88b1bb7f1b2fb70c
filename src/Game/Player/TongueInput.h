// The player's tongue, camouflage-fly and teleport inputs, read by the
// standing, walking, jumping and climbing states every update.
//
// Usage: HandleTongueInput(player);
#pragma once

class GameObject;

void HandleTongueInput(GameObject* player);
