// HazardHit: how the lasers and the steam vents hurt the player: send the
// player's machine (the first StateMachine of the collider's owner) to its
// Damage_State with the hazard as the source, and with no hits left when the
// hit kills. A hurt (not a kill) from the hazard whose HitGrace is running
// does nothing.
//
// Usage: HitPlayer(playerCollider, mOwner, true);
#pragma once

class Collider;
class GameObject;

void HitPlayer(Collider* playerCollider, GameObject* hazard, bool lethal);
