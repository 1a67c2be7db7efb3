#include "commands/InstallCommandFamilies.h"

#include "bookkeeping/BookkeepingPage.h"
#include "commands/Label17CommandMap.h"
#include "commands/Label24CommandMap.h"
#include "services/PopupChoiceList.h"
#include "services/SharedForm.h"

void InstallCommandFamilies(SharedForm& form, CommandFamilyPages pages) {
    CommandRegistry& commands = form.Commands;
    commands.InstallCaptionMap(CaptionFamily::Label24, Label24CommandMap);
    commands.InstallCaptionMap(CaptionFamily::Label17, Label17CommandMap);

    const auto bookkeeping = [getter = pages.bookkeeping]() -> BookkeepingPage* {
        return getter ? getter() : nullptr;
    };
    commands.InstallCommonSteps(CommandFamily::Image5, {}, [bookkeeping] {
        if (BookkeepingPage* page = bookkeeping()) page->LayOutIncomeAmounts();
    });

    // A command button takes no focus, yet its click ends the pop-up list as a click that takes the focus
    // does.
    commands.InstallClickStep([&form] {
        if (form.List1 != nullptr) form.List1->HidePopupList();
    });
}
