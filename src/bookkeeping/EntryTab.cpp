#include "bookkeeping/EntryTab.h"

#include "platform/GridControl.h"

EntryTab::EntryTab(const EntrySide& side, DataControl& bound, DataControl& query)
    : Editor(side, bound, query) {}

void EntryTab::KeepRow() {
    const qint64 shown = Editor.shownRecord();
    for (int r = 1; r < grid->Rows(); ++r)
        if (shown != 0 && grid->RowRecord(r) == shown) {
            grid->setRow(r);
            return;
        }
}
