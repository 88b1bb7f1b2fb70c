// VisibilityCheck: finds the objects the running level turns on that the
// player could still never see. Three things turn objects on: a lever's
// actions (each target whose action toggles it or sets it active), a spawner
// (the object its archetype makes) and the pause menu (the objects it lists
// and shows while paused). Such an object can never be seen when every
// renderable of it that draws has mIsVisible false (only a sloth ever sets
// it back, on its own companions) or an alpha still 0 once it is on that
// nothing raises later (a blink, an alpha reducer aimed at it, a sloth's
// companion).
//
// The check turns the switch targets on and spawns one object per spawner
// with the game's own code, runs their updates twice, then reads the
// renderables: it leaves the level changed, so run it last.
//
// Usage: for (const std::string& problem : CheckTurnedOnObjectsVisible()) report(problem);
#pragma once

#include <string>
#include <vector>

// One line per fault: the object's name and ID, the component, what is wrong.
std::vector<std::string> CheckTurnedOnObjectsVisible();
