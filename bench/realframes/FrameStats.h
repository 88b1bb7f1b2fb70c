// FrameStats: what the real-frame benchmarks time, shared by our program and
// SFML's: wall time and the CPU time Mesa's llvmpipe threads ("llvmpipe-N")
// spent, per frame, summarised as median, 99th percentile and mean.
//
// Usage: LlvmpipeClock lp; FrameTimer t(lp); ... t.Mark(samples); Summary s = Summarise(samples);
#pragma once

#include "../BenchClock.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <string>
#include <sys/types.h>
#include <vector>

struct FrameSample
{
    double mWall = 0.0;
    double mLlvmpipeCpu = 0.0;
    double mMainCpu = 0.0;
};

// The CPU clocks of this process's llvmpipe threads, found once they exist.
class LlvmpipeClock
{
public:
    void Find()
    {
        mClocks.clear();
        if (DIR* dir = opendir("/proc/self/task"))
        {
            while (dirent* entry = readdir(dir))
            {
                if (entry->d_name[0] == '.')
                    continue;
                std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
                std::string name;
                std::getline(comm, name);
                if (name.rfind("llvmpipe", 0) != 0)
                    continue;
                const pid_t tid = static_cast<pid_t>(std::stol(entry->d_name));
                // The kernel's per-thread CPU clock id for a thread of this process.
                mClocks.push_back(static_cast<clockid_t>((~static_cast<unsigned>(tid) << 3) | 6));
            }
            closedir(dir);
        }
    }
    double Seconds() const
    {
        double total = 0.0;
        for (clockid_t clock : mClocks)
            total += ::Seconds(clock);
        return total;
    }
    size_t Threads() const { return mClocks.size(); }

private:
    std::vector<clockid_t> mClocks;
};

// Marks frame ends; each Mark adds the sample since the previous one. The
// reading itself is left out of the next frame.
class FrameTimer
{
public:
    explicit FrameTimer(const LlvmpipeClock& clock) : mClock(clock) { Restart(); }
    void Restart()
    {
        mLp = mClock.Seconds();
        mMain = ::Seconds(CLOCK_THREAD_CPUTIME_ID);
        mWall = ::Seconds(CLOCK_MONOTONIC);
    }
    FrameSample Mark()
    {
        const double wall = ::Seconds(CLOCK_MONOTONIC);
        const double main = ::Seconds(CLOCK_THREAD_CPUTIME_ID);
        const double lp = mClock.Seconds();
        FrameSample sample{wall - mWall, lp - mLp, main - mMain};
        Restart();
        return sample;
    }

private:
    const LlvmpipeClock& mClock;
    double mWall = 0.0, mLp = 0.0, mMain = 0.0;
};

struct Summary
{
    size_t mFrames = 0;
    double mMedianMs = 0.0, mP99Ms = 0.0, mLpCpuMs = 0.0, mMainCpuMs = 0.0;
};

inline Summary Summarise(const std::vector<FrameSample>& samples)
{
    Summary s;
    s.mFrames = samples.size();
    if (samples.empty())
        return s;
    std::vector<double> walls;
    double lp = 0.0, main = 0.0;
    for (const FrameSample& f : samples)
    {
        walls.push_back(f.mWall);
        lp += f.mLlvmpipeCpu;
        main += f.mMainCpu;
    }
    std::sort(walls.begin(), walls.end());
    s.mMedianMs = Percentile(walls, 0.5) * 1e3;
    s.mP99Ms = Percentile(walls, 0.99) * 1e3;
    s.mLpCpuMs = lp / static_cast<double>(samples.size()) * 1e3;
    s.mMainCpuMs = main / static_cast<double>(samples.size()) * 1e3;
    return s;
}

// One result line: "RESULT <what> <path> frames N median MS p99 MS lpcpu MS maincpu MS".
inline void PrintSummary(const std::string& what, const std::string& path, const Summary& s)
{
    std::printf("RESULT %s %s frames %zu median %.2f p99 %.2f lpcpu %.2f maincpu %.2f\n", what.c_str(), path.c_str(),
                s.mFrames, s.mMedianMs, s.mP99Ms, s.mLpCpuMs, s.mMainCpuMs);
    std::fflush(stdout);
}
