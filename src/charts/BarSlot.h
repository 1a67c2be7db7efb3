#pragma once

// Where bar i of n stands across a frame whose series maximum is m: the bars and the gaps before them
// are all w = m / n / 2 wide, so bar i runs from (2i - 1)w to 2iw and the last bar ends at m.
struct BarSlot {
    double left;
    double right;
};

// i counts from 1.
BarSlot BarSlotOf(int i, int n, double m);
