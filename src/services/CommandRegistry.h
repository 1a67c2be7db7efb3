#pragma once

#include "services/CommandFamily.h"

#include <array>
#include <functional>
#include <map>
#include <optional>

// The commands of the pages, by family and index. A page registers the handler of each of its buttons
// when it is built; what spans pages (each family's common first and last steps, the caption maps) is
// installed once by the program. A click runs through Run or RunCaption, never the handler directly, so
// every command gets its family's steps and nothing it lets out reaches the event loop.
class CommandRegistry {
public:
    // True when the command ran to its end; only then does the family's last step follow.
    using Handler = std::function<bool()>;
    using Step = std::function<void()>;
    // The command a caption's click runs, if any.
    using CaptionMap = std::function<std::optional<CommandAddress>(int caption)>;

    // A second registration of one index replaces the first.
    void Register(CommandFamily family, int index, Handler handler);

    void InstallCommonSteps(CommandFamily family, Step first, Step last);
    void InstallCaptionMap(CaptionFamily family, CaptionMap map);
    // What every click on a caption button does before its command, registered or not (the arrows of
    // Image1 are no caption buttons).
    void InstallClickStep(Step step);

    // The click step (but for Image1), the family's first step, the handler and, when it ran to its end, the
    // family's last step. An index nothing registered does nothing. Whatever the steps let out is shown as a
    // fault. Whether the handler ran to its end.
    bool Run(CommandFamily family, int index);
    bool Run(CommandAddress command) { return Run(command.family, command.index); }
    // The click step, then the command of the picture the caption lies on; a caption of a box or a figure
    // runs nothing more.
    void RunCaption(CaptionFamily family, int caption);

private:
    std::optional<CommandAddress> commandOfCaption(CaptionFamily family, int caption) const;
    struct Family {
        std::map<int, Handler> handlers;
        Step first;
        Step last;
    };

    void runClickStep();
    Family& family(CommandFamily family);
    const Family& family(CommandFamily family) const;

    std::array<Family, 4> families_;
    std::array<CaptionMap, 2> captionMaps_;
    Step clickStep_;
};
