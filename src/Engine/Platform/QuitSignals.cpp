/*
 * Both handlers and the frame loop share one flag, which is set once and stays set.
 */
#include "Engine/Platform/QuitSignals.h"

#include <csignal>
#include <unistd.h>

namespace
{
volatile std::sig_atomic_t gQuitSignal = 0;

void OnWatchdog(int) { _exit(128 + (gQuitSignal ? gQuitSignal : SIGALRM)); }

void OnQuitSignal(int signal)
{
    // Only async-signal-safe calls here.
    if (gQuitSignal)
        _exit(128 + signal);
    // Stored before the alarm starts, so the watchdog can report it: SIGTERM is 15, giving exit
    // status 143.
    gQuitSignal = signal;
    alarm(1);
}
}

void InstallQuitSignals()
{
    struct sigaction action{};
    sigemptyset(&action.sa_mask);
    action.sa_handler = OnQuitSignal;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    action.sa_handler = OnWatchdog;
    sigaction(SIGALRM, &action, nullptr);
}

bool QuitRequested() { return gQuitSignal != 0; }
