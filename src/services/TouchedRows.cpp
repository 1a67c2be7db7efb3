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

// The cells of a row that shows the record it showed, by the save's columns: which the user changed.
std::vector<bool> changedCells(const GridSnapshot& now, const GridSnapshot& shown, int row,
                               const GridSave& save, const std::vector<FieldKind>* kinds) {
    std::vector<bool> changed;
    for (size_t i = 0; i < save.columns.size(); ++i)
        changed.push_back(cellChanged(now, shown, row, save, kinds, i));
    return changed;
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
    changes.changedCells.resize(changes.touched.size());
    for (int row = 1; row < rows; ++row) {
        if (row >= shownRows || now.rows[size_t(row)].record != shown.rows[size_t(row)].record) {
            changes.touched[size_t(row)] = row < shownRows || !IsBlankGridRow(now, row, save);
            continue;
        }
        std::vector<bool> cells = changedCells(now, shown, row, save, kinds);
        changes.touched[size_t(row)] = std::find(cells.begin(), cells.end(), true) != cells.end();
        changes.changedCells[size_t(row)] = std::move(cells);
    }
    for (int row = rows; row < shownRows; ++row)
        if (!IsBlankGridRow(shown, row, save) || shown.rows[size_t(row)].record != GridCells::NoRecord)
            changes.rowsGone = true;
    return changes;
}
