/*
 * Keeps each family's handlers by index, its first and last steps, the two caption maps and the
 * click step, and runs every click through them. Run copies what it needs from the family before
 * calling anything. It then runs the first step, the handler and, only when the handler returns
 * true, the last step, all inside one RunGuarded call. RunCaption maps a caption to its command
 * and sees that the click step runs exactly once either way.
 */
#include "services/CommandRegistry.h"

#include "services/RunGuarded.h"

#include <utility>

CommandRegistry::Family& CommandRegistry::family(CommandFamily family) {
    // Each CommandFamily value is its own slot in families_, in the enum's order.
    return families_[static_cast<size_t>(family)];
}

const CommandRegistry::Family& CommandRegistry::family(CommandFamily family) const {
    return families_[static_cast<size_t>(family)];
}

void CommandRegistry::Register(CommandFamily family, int index, Handler handler) {
    this->family(family).handlers[index] = std::move(handler);
}

void CommandRegistry::InstallCommonSteps(CommandFamily family, Step first, Step last) {
    Family& installed = this->family(family);
    installed.first = std::move(first);
    installed.last = std::move(last);
}

void CommandRegistry::InstallCaptionMap(CaptionFamily family, CaptionMap map) {
    captionMaps_[static_cast<size_t>(family)] = std::move(map);
}

void CommandRegistry::InstallClickStep(Step step) {
    clickStep_ = std::move(step);
}

void CommandRegistry::runClickStep() {
    if (clickStep_) RunGuarded(clickStep_);
}

bool CommandRegistry::Run(CommandFamily family, int index) {
    // The Image1 arrows skip the click step here. RunCaption runs it itself for a caption that
    // maps to Image1.
    if (family != CommandFamily::Image1) runClickStep();
    const Family& registered = this->family(family);
    const auto found = registered.handlers.find(index);
    if (found == registered.handlers.end()) return false;
    // A copy: the handler may rebuild the page that registered it, and with it this entry.
    const Handler handler = found->second;
    // The steps are copied for the same reason as the handler: the family entry may be rebuilt
    // under them.
    const Step first = registered.first;
    const Step last = registered.last;
    // Stays false when the handler lets something out, since RunGuarded ends the lambda there. The
    // last step is then skipped too.
    bool ranToEnd = false;
    RunGuarded([&] {
        if (first) first();
        ranToEnd = handler();
        if (ranToEnd && last) last();
    });
    return ranToEnd;
}

std::optional<CommandAddress> CommandRegistry::commandOfCaption(CaptionFamily family, int caption) const {
    const CaptionMap& map = captionMaps_[static_cast<size_t>(family)];
    if (!map) return std::nullopt;
    return map(caption);
}

void CommandRegistry::RunCaption(CaptionFamily family, int caption) {
    const std::optional<CommandAddress> command = commandOfCaption(family, caption);
    // Example: a caption mapped to Image5 3 leaves the click step to Run. One mapped to Image1, or
    // to nothing, runs it here, so it runs once in each case.
    if (!command || command->family == CommandFamily::Image1) runClickStep();
    if (command) Run(*command);
}
