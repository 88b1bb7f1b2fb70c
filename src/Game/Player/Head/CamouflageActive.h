// CamouflageActive: the process-wide flag that the player is camouflaged.
// Only the player's CamouflageComponent (every update) and the respawn write
// it; enemies, detectors, lights, the head and the tongue input read it.
//
// Usage: if (!CamouflageActive) SpotPlayer();
#pragma once

extern bool CamouflageActive;
