/*
 * Defines the flag, lowered until CamouflageComponent copies a set mActive into it.
 */
#include "Game/Player/Head/CamouflageActive.h"

bool CamouflageActive = false;
