#pragma once

#include <functional>

// The least time the work took over a few runs, in milliseconds of this thread's CPU time: CPU time, so
// that other programs running meanwhile do not decide a ratio; the least, so that one disturbed run
// does not either.
double LeastMilliseconds(const std::function<void()>& work, int runs);

// Keeps a result alive, so that the work that made it is not optimised away.
void Keep(double value);
