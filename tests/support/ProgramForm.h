#pragma once

#include "commands/InstallCommandFamilies.h"
#include "services/SharedForm.h"

#include <functional>
#include <utility>

// The shared form as the main window makes it before it builds any page: the command families installed,
// so that a page built over it registers its buttons and arrows where the program's clicks run them.
// Only tests that link the commands library include it.
class ProgramForm : public SharedForm {
public:
    explicit ProgramForm(QWidget* window, std::function<BookkeepingPage*()> bookkeepingPage = {})
        : SharedForm(window) {
        InstallCommandFamilies(*this, {std::move(bookkeepingPage)});
    }
};
