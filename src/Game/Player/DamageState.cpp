/*
 * Sets the name that HeadComponent's state table matches, so the spellings must agree.
 */
#include "Game/Player/DamageState.h"

namespace PlayerSM
{
void Damage_State::Init() { InitPlayerState("Damage_State", {200.0f, 180.0f}); }
}
