#include "charts/GradientStepTable.h"

#include <cmath>
#include <limits>

double GradientStepTable(double m, GradientSteps steps) {
    const double size = std::fabs(m);
    if (size <= 10) {
        if (size >= 1 || size == 0) return 10.0 / 500;
        // Downwards the bounds run 1, 0.5, 0.1, 0.05, ...: halve, then divide by five.
        double bound = 1;
        bool halveNext = true;
        for (;;) {
            const double lower = halveNext ? bound / 2 : bound / 5;
            // Below the smallest normal step the division would lose the step altogether.
            if (!(size <= lower) || lower < std::numeric_limits<double>::min() * 500) return bound / 500;
            bound = lower;
            halveNext = !halveNext;
        }
    }
    // Upwards the bounds run 10, 50, 100, 500, ...: times five, then times two.
    double bound = 10;
    bool fiveNext = true;
    while (size > bound && std::isfinite(bound)) {
        bound *= fiveNext ? 5 : 2;
        fiveNext = !fiveNext;
    }
    const bool dense = steps == GradientSteps::Expense && bound > 1000000;
    return bound / (dense ? 5000 : 500);
}
