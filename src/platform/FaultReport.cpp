#include "platform/FaultReport.h"

#include "data/DatabaseError.h"
#include "data/UserAction.h"
#include "platform/MessageService.h"

namespace {

// The faults told in the action going on. A page reads the file in several steps, and under another
// program's lock each meets the same fault: the user hears of it once, whichever step meets it first.
quint64 toldIn = 0;
QStringList toldInAction;

} // namespace

void ShowFault(const QString& fault, const QString& context) {
    if (toldIn != CurrentUserAction()) {
        toldIn = CurrentUserAction();
        toldInAction.clear();
    }
    if (toldInAction.contains(fault)) return;
    toldInAction << fault;
    MessageService::Show(context + fault, QString(), MessageIcon::Warning);
}

void ShowFault(const DatabaseError& error, const QString& context) {
    ShowFault(error.message(), context);
}

void FaultReport::Tell(const QString& fault, const QString& context) {
    if (told_.contains(fault)) return;
    told_ << fault;
    ShowFault(fault, context);
}
