/*
 * Applies is_active to texture, alpha and ghost flag on every update; without a collider it
 * changes nothing.
 */
#include "Game/LevelObjects/TrapDoor.h"

void TrapDoor::InitActiv()
{
    m_name = "TrapDoor";
    CacheParts();
}

void TrapDoor::UpdateActiv()
{
    if (!CachedCollider())
        return;
    if (is_active)
    {
        ShowTexture(m_textname);
        SetAlpha(1.0f);
        SetGhost(false);
    }
    else
    {
        SetAlpha(0.0f);
        SetGhost(true);
    }
}
