#include "services/ShowRecordInGridRow.h"

#include "data/Recordset.h"
#include "platform/GridControl.h"
#include "services/GridEditing.h"
#include "services/RecordFingerprint.h"

#include <algorithm>

void ShowRecordInGridRow(GridControl& grid, int row, const Recordset& record,
                         const std::vector<int>& columns) {
    const GridControl::RecordColumns& source = grid.RecordSource();
    // Only the fields the grid shows: a grid last saved may know its records by every field of the table.
    const qsizetype shown = source.fields > 0 ? std::min<qsizetype>(source.fields, source.readFields.size())
                                              : source.readFields.size();
    for (qsizetype i = 0; i < shown && source.firstColumn + i < grid.Cols(); ++i) {
        const int column = source.firstColumn + int(i);
        if (!columns.empty() && std::find(columns.begin(), columns.end(), column) == columns.end()) continue;
        grid.setTextMatrix(row, column, record.Text(record.FieldIndex(source.readFields[i])));
    }
    grid.setRowRecord(row, record.RecordId(), RecordFingerprint(record, source.readFields));
    // The row shows the file there now: the owner of the grid's editing takes it so, and closes what was
    // opened over the row as it stood before.
    if (GridEditing* editing = GridEditing::Of(grid)) editing->RowRewritten(row, columns);
}
