// LaunchCamouflageFly: sends the fly the tongue delivered last (the player
// machine's mCamouflageFly) out of the player's head again: enabled, placed
// just above the head point at its flying size. Returns it, or null when no
// fly is stored. HandleTongueInput then moves it towards the mouse.
//
// Usage: FlyingFly = LaunchCamouflageFly(player);
#pragma once

class GameObject;

GameObject* LaunchCamouflageFly(GameObject* player);
