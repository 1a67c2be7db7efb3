#include "commands/Label24CommandMap.h"

std::optional<CommandAddress> Label24CommandMap(int caption) {
    if (caption >= 6 && caption <= 13) return CommandAddress{CommandFamily::Image5, caption - 6};
    if (caption >= 14 && caption <= 26) return CommandAddress{CommandFamily::Image6, caption - 14};
    if (caption == 27) return CommandAddress{CommandFamily::Image5, 8};
    // The captions of the account pages lie one further on than their pictures' indexes.
    if (caption >= 28 && caption <= 40) return CommandAddress{CommandFamily::Image6, caption - 15};
    if (caption == 41) return CommandAddress{CommandFamily::Image6, 32};
    return std::nullopt;
}
