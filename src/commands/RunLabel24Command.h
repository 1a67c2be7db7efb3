#pragma once

#include "commands/CommandPages.h"

// A click on a caption of the Label24 array runs the command of the button picture under it; the
// captions of boxes and figures run nothing. Whatever a command lets out is shown as a fault
// (RunGuarded); the program goes on.
void RunLabel24Command(const CommandPages& pages, int index);
