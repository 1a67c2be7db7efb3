#include "commands/InstallCommandFamilies.h"

#include "bookkeeping/BookkeepingPage.h"
#include "commands/Label24CommandMap.h"
#include "data/OpenDataConnection.h"
#include "services/PopupChoiceList.h"
#include "services/SharedForm.h"

#include <utility>

void InstallCommandFamilies(SharedForm& form, std::function<BookkeepingPage*()> bookkeepingPage) {
    CommandRegistry& commands = form.Commands;
    commands.InstallCaptionMap(CaptionFamily::Label24, Label24CommandMap);

    const auto openQuery = [&form] { OpenDataConnection(form.Adodc3); };
    commands.InstallCommonSteps(CommandFamily::Image1, openQuery, {});
    commands.InstallCommonSteps(CommandFamily::Image5, openQuery, [page = std::move(bookkeepingPage)] {
        if (!page) return;
        if (BookkeepingPage* built = page()) built->LayOutIncomeAmounts();
    });

    // A command button takes no focus, yet its click ends the pop-up list as a click that takes the focus
    // does.
    commands.InstallClickStep([&form] {
        if (form.List1 != nullptr) form.List1->HidePopupList();
    });
}
