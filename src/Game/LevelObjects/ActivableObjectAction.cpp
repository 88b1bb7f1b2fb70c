/*
 * Carries out one stored action on a driven object; isToggle takes precedence over setValue.
 */
#include "Game/LevelObjects/ActivableObjectAction.h"

#include "Game/LevelObjects/ActivObject.h"

void ActivableObjectAction::ApplyTo(ActivObject& target) const
{
    if (isToggle)
        target.Toggle();
    else
        target.SetActive(setValue);
}
