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

} // namespace

double LeastMilliseconds(const std::function<void()>& work, int runs) {
    double least = std::numeric_limits<double>::infinity();
    for (int i = 0; i < runs; ++i) {
        const double start = threadMilliseconds();
        work();
        least = std::min(least, threadMilliseconds() - start);
    }
    return least;
}

void Keep(double value) {
    sink = value;
}
