/*
 * Turns a grid save's refusal into what the user sees, choosing the way by its kind, and returns
 * the text that was shown.
 */
#include "services/GridSaveRefusal.h"

#include "data/RefusalText.h"
#include "platform/FaultReport.h"
#include "platform/MessageService.h"
#include "services/GridSave.h"

QString ShowGridSaveRefusal(const GridSaveRefusal& refusal, const GridSave& save) {
    switch (refusal.kind) {
    case GridSaveRefusal::Kind::Fault:
        ShowFault(refusal.reason);
        return refusal.reason;
    // A database failure is wrapped by TellUndone as an undone save, and the result is shown in
    // the box with the page's icon.
    case GridSaveRefusal::Kind::Undone: {
        const QString text =
            TellUndone(refusal.reason, UndoneAction::Save, QStringLiteral("表中的记录保持原样。"));
        MessageService::Show(text, QString(), save.refusalIcon);
        return text;
    }
    case GridSaveRefusal::Kind::Refused:
        break;
    }
    // A Refused kind breaks out to here, so its reason is shown unchanged.
    MessageService::Show(refusal.reason, QString(), save.refusalIcon);
    return refusal.reason;
}
