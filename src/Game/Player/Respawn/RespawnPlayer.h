// RespawnPlayer: brings the player back at the last checkpoint. It unlocks
// the input, rolls the collect counters back to the checkpoint's snapshot,
// puts the machine in Idle with a resting body and gravity on, ends the
// camouflage, moves the player to LastCheckpointPosition and broadcasts
// OnPlayerRespawn (cameras, zones, enemies and flies reset on it).
//
// Called by the damage state after a death and directly by a few hazards.
// Without an object named "player" only the counters, the camouflage flag and
// the broadcast happen.
//
// Usage: RespawnPlayer();
#pragma once

void RespawnPlayer();
