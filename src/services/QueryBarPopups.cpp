/*
 * Resets a query bar's arrows before one of its pop-ups opens: each closed arrow has its picker
 * flag cleared and its face restored.
 */
#include "services/QueryBarPopups.h"

#include "platform/ImageControl.h"
#include "services/SharedForm.h"

namespace {

void closeArrow(SharedForm& form, const QueryBarPopups::Arrow& arrow) {
    // A flag below 0 marks an arrow with no flag to clear.
    if (arrow.flag >= 0) form.PickerOpenFlags.Set(arrow.flag, 0);
    if (arrow.arrow != nullptr) arrow.arrow->setFace(QStringLiteral("arrow.dll"));
}

} // namespace

void QueryBarPopups::CloseForList(SharedForm& form) const {
    form.Picker.Hide();
    for (const Arrow& date : dates)
        closeArrow(form, date);
}

void QueryBarPopups::CloseForDatePicker(SharedForm& form, int openingFlag) const {
    closeArrow(form, list);
    // An opening flag of -1 matches no arrow, so every date arrow closes.
    for (const Arrow& date : dates)
        if (openingFlag < 0 || date.flag != openingFlag) closeArrow(form, date);
}
