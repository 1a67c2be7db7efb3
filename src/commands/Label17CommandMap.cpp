/*
 * Captions 0 to 24 run Image7's command of the same index; others run none.
 */
#include "commands/Label17CommandMap.h"

std::optional<CommandAddress> Label17CommandMap(int caption) {
    if (caption >= 0 && caption <= 24) return CommandAddress{CommandFamily::Image7, caption};
    return std::nullopt;
}
