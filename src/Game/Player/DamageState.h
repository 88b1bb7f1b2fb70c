// PlayerSM::Damage_State: the player being hurt or killed. For now only its
// name and size, so the machine's table of states is complete; the knock-back,
// death and respawn come with their own work.
//
// Usage: machine->ChangeState<PlayerSM::Damage_State>();
#pragma once

#include "Game/Player/PlayerState.h"

namespace PlayerSM
{
class Damage_State : public PlayerState
{
public:
    void Init() override;
};
}
