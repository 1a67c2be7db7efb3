#include "platform/FaultReport.h"

#include "platform/MessageService.h"

void FaultReport::Tell(const QString& fault, const QString& context) {
    if (told_.contains(fault)) return;
    told_ << fault;
    MessageService::Show(context + fault, QString(), MessageIcon::Warning);
}
