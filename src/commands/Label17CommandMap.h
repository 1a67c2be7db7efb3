#pragma once

#include "services/CommandFamily.h"

#include <optional>

// The command a click on a caption of the Label17 array runs: that of the Image7 picture of the same
// index, for the family's twenty-five buttons.
std::optional<CommandAddress> Label17CommandMap(int caption);
