#pragma once

#include "commands/CommandPages.h"

// A click on a caption of the Label24 array runs the command of the button picture under it; the
// captions of boxes and figures run nothing.
void RunLabel24Command(const CommandPages& pages, int index);
