#include "services/TouchedRows.h"

#include "data/DatabaseError.h"
#include "data/ValueText.h"
#include "services/CheckGridRows.h"

#include <algorithm>
#include <optional>

namespace {

QString cellText(const GridSnapshot& grid, int row, int column) {
    return grid.rows[size_t(row)].cells.value(column);
}

// The cell's text as its field stores it; none for a text the field can't take, which a save refuses.
std::optional<QString> storedText(FieldKind kind, const GridColumnField& column, const QString& text) {
    try {
        const QVariant value = StoredValue(kind, column.field, text);
        return value.isNull() ? QString() : ValueText(value);
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
}

bool cellChanged(const GridSnapshot& now, const GridSnapshot& shown, int row, const GridSave& save,
                 const std::vector<FieldKind>* kinds, size_t i) {
    const GridColumnField& column = save.columns[i];
    if (column.typedAt && column.typedAt(row)) return true;
    const QString text = cellText(now, row, column.column);
    const QString before = cellText(shown, row, column.column);
    if (text == before) return false;
    // A column whose value the page holds for the row is told apart by its text alone.
    if (column.storedAs || kinds == nullptr) return true;
    const std::optional<QString> stored = storedText((*kinds)[i], column, text);
    return !stored || stored != storedText((*kinds)[i], column, before);
}

bool rowChanged(const GridSnapshot& now, const GridSnapshot& shown, int row, const GridSave& save,
                const std::vector<FieldKind>* kinds) {
    if (now.rows[size_t(row)].record != shown.rows[size_t(row)].record) return true;
    for (size_t i = 0; i < save.columns.size(); ++i)
        if (cellChanged(now, shown, row, save, kinds, i)) return true;
    return false;
}

} // namespace

bool RowChanges::any() const {
    return rowsGone || std::find(touched.begin(), touched.end(), true) != touched.end();
}

RowChanges CompareWithShown(const GridSnapshot& now, const GridSnapshot& shown, const GridSave& save,
                            const std::vector<FieldKind>* kinds) {
    RowChanges changes;
    const int rows = int(now.rows.size());
    const int shownRows = int(shown.rows.size());
    changes.touched.assign(size_t(std::max(rows, 1)), false);
    for (int row = 1; row < rows; ++row)
        changes.touched[size_t(row)] =
            row < shownRows ? rowChanged(now, shown, row, save, kinds) : !IsBlankGridRow(now, row, save);
    for (int row = rows; row < shownRows; ++row)
        if (!IsBlankGridRow(shown, row, save) || shown.rows[size_t(row)].record != GridCells::NoRecord)
            changes.rowsGone = true;
    return changes;
}
