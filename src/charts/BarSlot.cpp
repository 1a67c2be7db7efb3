/*
 * Gives bar i's edges: with n = 2 and m = 4, bar 2 spans 3 to 4.
 */
#include "charts/BarSlot.h"

BarSlot BarSlotOf(int i, int n, double m) {
    const double w = m / n / 2;
    return {(2 * i - 1) * w, 2 * i * w};
}
