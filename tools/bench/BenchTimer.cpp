/*
 * Times a callable with a POSIX clock chosen per call; the repeated-run functions start from
 * infinity and keep the least time seen.
 */
#include "BenchTimer.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace {

// Writes to a volatile cannot be dropped by the compiler, so results passed to Keep still count as
// used.
volatile double sink = 0;

double milliseconds(BenchClock clock) {
    timespec now{};
    // The monotonic clock is unaffected when the system time is changed.
    clock_gettime(clock == BenchClock::Wall ? CLOCK_MONOTONIC : CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double timed(const std::function<void()>& work, BenchClock clock) {
    const double start = milliseconds(clock);
    work();
    return milliseconds(clock) - start;
}

} // namespace

Timing LeastByTurns(const std::function<void()>& work, const std::function<void()>& plain, int runs,
                    BenchClock clock) {
    // With zero runs both stay infinite, and the ratio comes out as NaN.
    Timing least{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    for (int i = 0; i < runs; ++i) {
        // The plain read runs first in each turn, then the work.
        least.plain = std::min(least.plain, timed(plain, clock));
        least.work = std::min(least.work, timed(work, clock));
    }
    return least;
}

double Least(const std::function<void()>& work, int runs, BenchClock clock) {
    double least = std::numeric_limits<double>::infinity();
    for (int i = 0; i < runs; ++i)
        least = std::min(least, timed(work, clock));
    return least;
}

double ThreadCpuMilliseconds() {
    return milliseconds(BenchClock::ThreadCpu);
}

void Keep(double value) {
    sink = value;
}
