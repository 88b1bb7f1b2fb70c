// SIGINT and SIGTERM end the game: the first asks the frame loop to stop
// (QuitRequested turns true) and arms a one-second watchdog; when the loop
// has not finished by then, because a frame is stuck, or on a second signal,
// the process exits at once with status 128 + the signal number.
//
// Usage: InstallQuitSignals();  ...  while (RunFrame() && !QuitRequested()) {}
#pragma once

void InstallQuitSignals();
bool QuitRequested();
