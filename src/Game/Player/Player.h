// Player: a registered component with no properties and no behaviour, so
// level files that name it load; the player's behaviour lives in
// PlayerStateMachine.
//
// Usage: { "Type": "class Player" } in a level's player object (optional).
#pragma once

#include "Engine/Objects/Component.h"

class Player : public Component
{
};
