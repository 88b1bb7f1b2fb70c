// quib_pacing: the frame-rate controller's two waits side by side on the real
// game: the menu level in a 1280 x 720 window, 600 frames with the pure
// busy-wait and 600 with the sleep-then-spin wait, in alternating blocks of
// 50 so that a busy machine slows both alike. For each wait it prints the
// interval error (start of one frame to the start of the next, minus
// 1/60 s: median, 99th percentile and maximum, in microseconds) and the CPU
// the process used (all threads, the GL driver's included) and the main
// thread used, as a share of one core over the wall time. With "headless" the
// same frames run without a window: no GL driver threads share the figures,
// so the process CPU is the frame loop's and the wait's own.
//
// Usage: xvfb-run -a -s "-screen 0 1280x720x24" quib_pacing [headless]   (from the repository root: Data/, Shader/)
#include "../BenchClock.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/FrameRateController.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/MessageBox.h"
#include "Game/ComponentRegistry.h"

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
constexpr int kFramesPerWait = 600;
constexpr int kBlock = 50;

struct WaitRun
{
    const char* mName;
    FRC::FrameWait mWait;
    std::vector<double> mErrors;
    double mWall = 0.0;
    double mProcessCpu = 0.0;
    double mThreadCpu = 0.0;
};
}

int main(int argc, char** argv)
{
    StartUpOptions options;
    options.headless = argc > 1 && std::string(argv[1]) == "headless";
    options.hooks.registerAllComponents = &RegisterAllComponents;
    options.firstLevel = "menu tesk.level";
    if (!StartUp(options))
        return 1;
    FRC::FrameRateController& frc = FRC::FrameRateController::Instance();
    // Settle: the first frames load textures and warm the driver.
    for (int i = 0; i < 60; ++i)
        RunFrame();

    std::vector<WaitRun> runs{{"busy-wait", FRC::FrameWait::BusyWait, {}},
                              {"sleep, then spin", FRC::FrameWait::SleepThenSpin, {}}};
    for (int done = 0; done < kFramesPerWait; done += kBlock)
        for (WaitRun& run : runs)
        {
            frc.mWait = run.mWait;
            // One frame to hand over: its interval belongs to the other wait.
            RunFrame();
            const double wall = Seconds(CLOCK_MONOTONIC);
            const double process = Seconds(CLOCK_PROCESS_CPUTIME_ID);
            const double thread = Seconds(CLOCK_THREAD_CPUTIME_ID);
            double previous = frc.mFrameStart;
            for (int i = 0; i < kBlock; ++i)
            {
                RunFrame();
                run.mErrors.push_back(frc.mFrameStart - previous - frc.mMinFrameTime);
                previous = frc.mFrameStart;
            }
            run.mWall += Seconds(CLOCK_MONOTONIC) - wall;
            run.mProcessCpu += Seconds(CLOCK_PROCESS_CPUTIME_ID) - process;
            run.mThreadCpu += Seconds(CLOCK_THREAD_CPUTIME_ID) - thread;
        }

    std::printf("%s\n", options.headless ? "headless: the frame loop without drawing" : "in a window, drawn by the GL driver");
    std::printf("| %-17s | %6s | %10s | %10s | %10s | %12s | %12s |\n", "wait", "frames", "median us", "p99 us",
                "max us", "process CPU", "main thread");
    for (WaitRun& run : runs)
    {
        std::sort(run.mErrors.begin(), run.mErrors.end());
        std::printf("| %-17s | %6zu | %10.1f | %10.1f | %10.1f | %11.1f%% | %11.1f%% |\n", run.mName,
                    run.mErrors.size(), Percentile(run.mErrors, 0.5) * 1e6, Percentile(run.mErrors, 0.99) * 1e6,
                    run.mErrors.back() * 1e6, 100.0 * run.mProcessCpu / run.mWall,
                    100.0 * run.mThreadCpu / run.mWall);
    }
    const WaitRun& busy = runs[0];
    const WaitRun& sleepy = runs[1];
    std::printf("RESULT p99_difference_us %.1f\n",
                (Percentile(sleepy.mErrors, 0.99) - Percentile(busy.mErrors, 0.99)) * 1e6);
    std::printf("RESULT cpu_ratio %.3f\n", (sleepy.mProcessCpu / sleepy.mWall) / (busy.mProcessCpu / busy.mWall));
    std::printf("RESULT spin_margin_us %.0f\n", frc.mSpinMargin * 1e6);
    ShutDown();
    return 0;
}
