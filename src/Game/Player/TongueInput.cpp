#include "Game/Player/TongueInput.h"

// The tongue arrives later; until then the states' calls do nothing.
void HandleTongueInput(GameObject*) {}
