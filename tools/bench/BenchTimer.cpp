#include "BenchTimer.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace {

volatile double sink = 0;

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double timed(const std::function<void()>& work) {
    const double start = threadMilliseconds();
    work();
    return threadMilliseconds() - start;
}

} // namespace

Timing LeastByTurns(const std::function<void()>& work, const std::function<void()>& plain, int runs) {
    Timing least{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    for (int i = 0; i < runs; ++i) {
        least.plain = std::min(least.plain, timed(plain));
        least.work = std::min(least.work, timed(work));
    }
    return least;
}

void Keep(double value) {
    sink = value;
}
