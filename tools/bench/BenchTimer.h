#pragma once

#include <functional>

// What a piece of work took beside the plain read it is measured against, in milliseconds.
struct Timing {
    double work = 0;
    double plain = 0;
    double ratio() const { return work / plain; }
};

// What a timing counts: this thread's CPU time, so that other programs do not decide a ratio, or the time
// on the wall, for work that mostly waits for the disk.
enum class BenchClock { ThreadCpu, Wall };

// Runs the work and the plain read by turns, `runs` times each, and keeps the least time of each: by
// turns, so that both meet the same moments of a busy machine; the least, so that one disturbed run does
// not decide either.
Timing LeastByTurns(const std::function<void()>& work, const std::function<void()>& plain, int runs,
                    BenchClock clock = BenchClock::ThreadCpu);
// The least of `runs` runs of the work alone, in milliseconds.
double Least(const std::function<void()>& work, int runs, BenchClock clock = BenchClock::ThreadCpu);

// This thread's CPU time so far, in milliseconds, for work that can only be timed as it happens once.
double ThreadCpuMilliseconds();

// Keeps a result alive, so that the work that made it is not optimised away.
void Keep(double value);
