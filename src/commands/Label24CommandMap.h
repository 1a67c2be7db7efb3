#pragma once

#include "services/CommandFamily.h"

#include <optional>

// The command a click on a caption of the Label24 array runs: that of the button picture it lies on, in
// the bookkeeping family Image5 or the category, account and borrowing family Image6. The captions of
// boxes and figures run none.
std::optional<CommandAddress> Label24CommandMap(int caption);
