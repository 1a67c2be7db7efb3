/*
 * Registers the arrow's action under Image1 and the arrow's index, where the action always reports
 * true, and routes the arrow's clicks through the registry. The registry is captured by reference,
 * so the form must outlive the arrow.
 */
#include "services/ArrowCommand.h"

#include "platform/ImageControl.h"
#include "services/SharedForm.h"

#include <utility>

void RegisterArrowCommand(SharedForm& form, ImageControl* arrow, std::function<void()> run) {
    CommandRegistry& commands = form.Commands;
    commands.Register(CommandFamily::Image1, arrow->index(), [run = std::move(run)] {
        run();
        return true;
    });
    QObject::connect(arrow, &ImageControl::clicked, arrow,
                     [&commands](int index) { commands.Run(CommandFamily::Image1, index); });
}
