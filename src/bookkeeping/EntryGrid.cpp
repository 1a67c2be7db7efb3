/*
 * Lays out and fills an entry list: the side's headers and column widths for either occasion, the
 * fill from the records the bound control already holds, and the rebuild a save or a delete uses.
 */
#include "bookkeeping/EntryGrid.h"

#include "bookkeeping/EntrySide.h"
#include "data/DataControl.h"
#include "platform/GridControl.h"

GridLayout EntryGridLayout(const EntrySide& side, bool tabOpening) {
    GridLayout layout;
    // Only the payer column's header comes from the side; every other header is the same on both
    // lists.
    layout.headers = {QStringLiteral("编号"), QStringLiteral("时间"), QStringLiteral("项目"),
                      side.payerCaption,      QStringLiteral("金额"), QStringLiteral("账户"),
                      QStringLiteral("备注")};
    layout.selectorWidth = 300;
    layout.widths = tabOpening ? ColumnWidths::Listed({600, 1350, 1350, 1350, 1350, 1350}, 7680)
                               : ColumnWidths::Listed({600, 1200, 1200, 1200, 1200, 1200}, 7000);
    layout.alignment = GridControl::CenterTop;
    return layout;
}

void FillEntryGrid(GridControl& grid, DataControl& bound) {
    // 项目大类, 区别 and 区别1 are not shown.
    FillGridFromRecordset(grid, bound.Recordset(), {.hiddenFields = 3, .positionColumn = true});
}

void RefillEntryGrid(GridControl& grid, const EntrySide& side, DataControl& bound) {
    // The layout is set before the fill, and a rebuild always takes the narrower widths; the wide
    // ones come only through EntryGridLayout(side, true) when the tab opens.
    SetupGrid(grid, EntryGridLayout(side, false));
    FillEntryGrid(grid, bound);
}
