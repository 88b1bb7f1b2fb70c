// Checkpoint: a poster in the level. The player touching it the first time
// makes it the respawn point (PlayerStateMachine::LastCheckpointPosition),
// shows "Poster guardado.png", remembers how many collectibles had been
// caught then (gCheckpointCollectedCount) and broadcasts
// OnCheckpointActivation. Later touches change nothing.
//
// gCheckpointCollectedCount belongs to the level being played: the player
// machine clears it at every level load (ResetCheckpointCollectedCount), so a
// respawn before the new level's first checkpoint keeps the previous levels'
// catches and rolls back only this level's.
//
// Usage: { "Type": "class Checkpoint" } on an object with a renderable and a collider in "Checkpoint".
#pragma once

#include "Engine/Objects/Component.h"

struct OnCollisionStarted;
struct OnCollisionPersisted;
struct OnCollisionEnded;

extern int gCheckpointCollectedCount;
void ResetCheckpointCollectedCount();

class Checkpoint : public Component
{
public:
    Checkpoint() { m_name = "Checkpoint"; }
    ~Checkpoint() override;
    Checkpoint(const Checkpoint&) = delete;
    Checkpoint& operator=(const Checkpoint&) = delete;

    void Initialize() override;

    bool mActivated = false;

private:
    void OnTouch(OnCollisionStarted* event);
    void OnStay(OnCollisionPersisted*) {}
    void OnLeave(OnCollisionEnded*) {}
};
