#pragma once

#include <functional>

// Runs a command so that nothing it lets out reaches the event loop, which would end the program: a
// database fault is shown as one, in its own words, anything else as a fault met by the program, and
// the program goes on. Every command family runs its commands through this.
void RunGuarded(const std::function<void()>& command);
