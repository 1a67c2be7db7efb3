#include "platform/FaultReport.h"

#include "data/DatabaseError.h"
#include "platform/MessageService.h"

void ShowFault(const QString& fault, const QString& context) {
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
