/*
 * Forks a child that raises SIGTERM on itself and then spins, and measures how soon it ends and
 * with which status. The child stands for a game whose frame never returns to check the quit
 * request.
 */
#include "Engine/Platform/QuitSignals.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
struct Ending
{
    bool mExited = false;
    // Stays -1 if the child was killed by a signal or had to be stopped here.
    int mStatus = -1;
    double mSeconds = 0.0;
};

// A child that takes the signals, asks for the quit, then is stuck in a frame forever.
Ending RunStuckChild(int signals)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0)
    {
        InstallQuitSignals();
        for (int i = 0; i < signals; ++i)
            raise(SIGTERM);
        // Status 1 marks a request that was not noted. _exit skips the exit handlers and buffered
        // output copied from the parent.
        if (!QuitRequested())
            _exit(1);
        // volatile keeps the compiler from dropping the endless loop.
        volatile unsigned spin = 0;
        for (;;)
            spin = spin + 1;
    }
    Ending ending;
    int status = 0;
    // Polling without blocking keeps a child that never ends from hanging the test.
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
    {
        if (waitpid(child, &status, WNOHANG) == child)
        {
            ending.mExited = WIFEXITED(status);
            ending.mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            ending.mSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            return ending;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // SIGKILL cannot be caught, so the blocking wait that follows returns and reaps the child.
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return ending;
}

TEST(QuitSignalsTest, AStuckFrameStillEndsWithinASecondOfTheSignal)
{
    const Ending ending = RunStuckChild(1);
    ASSERT_TRUE(ending.mExited) << "still running 5 s after SIGTERM";
    EXPECT_EQ(ending.mStatus, 128 + SIGTERM);
    EXPECT_LT(ending.mSeconds, 2.0);
}

TEST(QuitSignalsTest, ASecondSignalEndsAtOnce)
{
    const Ending ending = RunStuckChild(2);
    ASSERT_TRUE(ending.mExited);
    EXPECT_EQ(ending.mStatus, 128 + SIGTERM);
    // Below one second, so the delayed end of the first test would not pass here.
    EXPECT_LT(ending.mSeconds, 0.9);
}
}
