/*
 * Holds the one definition of the flag, which starts lowered.
 */
#include "Game/Player/CamouflageActive.h"

bool CamouflageActive = false;
