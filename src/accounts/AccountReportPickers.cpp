#include "accounts/AccountReportPickers.h"
#include "data/Database.h"
#include "data/ProgramFolder.h"

#include "accounts/AccountReportQueries.h"
#include "accounts/AccountReportTab.h"
#include "data/AccountQueries.h"
#include "data/DatabaseError.h"
#include "platform/FaultReport.h"
#include "platform/ImageControl.h"
#include "services/PopupChoiceList.h"
#include "services/QueryBarPopups.h"
#include "services/SharedForm.h"

#include <QLineEdit>

namespace {

const QString ArrowNormal = QStringLiteral("arrow.dll");
const QString ArrowOpen = QStringLiteral("arrow1.dll");

} // namespace

AccountReportPickers::AccountReportPickers(SharedForm& form, AccountReportTab& tab)
    : form_(form), tab_(tab) {}

QueryBarPopups AccountReportPickers::popups() const {
    // The to-date arrow opens the picker anew on every click: it has no toggle.
    return {.list = {AccountListFlag, tab_.Arrows[0]},
            .dates = {{FromDateFlag, tab_.Arrows[1]}, {-1, tab_.Arrows[2]}}};
}

void AccountReportPickers::ToggleAccountReportAccountList() {
    SharedForm& form = form_;
    PopupChoiceList* list = form.List1;
    ImageControl* arrow = tab_.Arrows[0];
    if (form.PickerOpenFlags.Get(AccountListFlag) != 0) {
        arrow->setFace(ArrowNormal);
    }
    list->ToggleFromButton(AccountListFlag, [&] {
        popups().CloseForList(form);
        arrow->setFace(ArrowOpen);
        QStringList entries;
        try {
            const QStringList names = AccountNames(Database::ofProgramFolder());
            // Without an account there is nothing to choose from, not even every account.
            if (!names.isEmpty()) entries << AllAccountsText << names;
        } catch (const DatabaseError& error) {
            ShowFault(error);
        }
        list->OpenUnder(AccountListMode, entries, tab_.Text25[0]);
    });
}

void AccountReportPickers::ToggleAccountReportFromDate() {
    SharedForm& form = form_;
    if (form.PickerOpenFlags.Get(FromDateFlag) != 0) {
        form.PickerOpenFlags.Set(FromDateFlag, 0);
        form.Picker.Unload();
        return;
    }
    popups().CloseForDatePicker(form, FromDateFlag);
    form.DatePickerTarget.Set(FromDateTarget);
    // The flag is set before the reload, whose unload clears every flag: a picker already loaded (shown
    // for another box, or hidden) is opened anew by the next click as well, until a day is picked.
    form.PickerOpenFlags.Set(FromDateFlag, 1);
    form.Picker.Reload();
    form.Picker.ShowUnder(tab_.Text25[1]);
}

void AccountReportPickers::OpenAccountReportToDate() {
    SharedForm& form = form_;
    popups().CloseForDatePicker(form, -1);
    form.DatePickerTarget.Set(ToDateTarget);
    form.Picker.Reload();
    form.Picker.ShowUnder(tab_.Text25[2]);
}
