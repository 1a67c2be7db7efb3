#include "services/CheckGridRows.h"

#include "data/Database.h"

#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/MoneyText.h"

namespace {

// A row that can't be stored; it stops the check at once.
struct Refusal {
    QString message;
};

QString kindWords(FieldKind kind) {
    switch (kind) {
    case FieldKind::Amount:
        return QStringLiteral("数字");
    case FieldKind::Date:
        return QStringLiteral("日期");
    case FieldKind::DateTime:
        return QStringLiteral("日期和时间");
    case FieldKind::TimeOfDay:
        return QStringLiteral("时间");
    case FieldKind::WholeNumber:
        return QStringLiteral("整数");
    case FieldKind::YesNo:
        return QStringLiteral("“是”或“否”");
    case FieldKind::Text:
        break;
    }
    return QStringLiteral("能保存的值");
}

QString cellText(const GridSnapshot& grid, int row, int column) {
    return grid.rows[size_t(row)].cells.value(column);
}

// The cell as the user knows it: by its column's header, or by its field where the header is empty.
QString cellName(const GridSnapshot& grid, const GridColumnField& column) {
    const QString header = cellText(grid, 0, column.column);
    return header.isEmpty() ? column.field : header;
}

QVariant storedCell(const GridSnapshot& grid, int row, const GridColumnField& column, FieldKind kind,
                    const QString& badValueMessage, bool nulLeftToWriter) {
    const QString text = cellText(grid, row, column.column);
    // Stored, the text would come back cut short at the NUL character in other programs.
    if (text.contains(QChar(u'\0'))) {
        if (nulLeftToWriter) return text;
        throw Refusal{NulCellRefusal(grid, row, column)};
    }
    try {
        return StoredValue(kind, column.field, text);
    } catch (const DatabaseError&) {
        if (!badValueMessage.isEmpty()) throw Refusal{badValueMessage};
        const QString name = cellName(grid, column);
        if (kind == FieldKind::Amount && IsAmountText(text))
            throw Refusal{QStringLiteral("第%1行的%2太大，没有保存。").arg(QString::number(row), name)};
        throw Refusal{
            QStringLiteral("第%1行的%2不是%3，没有保存。").arg(QString::number(row), name, kindWords(kind))};
    }
}

bool rowIsBlank(const GridSnapshot& grid, int row, const std::vector<GridColumnField>& columns) {
    for (const GridColumnField& column : columns)
        if (!cellText(grid, row, column.column).isEmpty()) return false;
    return true;
}

void checkRequiredCells(const GridSnapshot& grid, int row, const GridSave& save,
                        const RequiredCells& required) {
    for (int column : required.columns) {
        if (!cellText(grid, row, column).isEmpty()) continue;
        if (!required.refusal.isEmpty()) throw Refusal{required.refusal};
        QString name = cellText(grid, 0, column);
        for (const GridColumnField& field : save.columns)
            if (field.column == column && name.isEmpty()) name = field.field;
        throw Refusal{QStringLiteral("第%1行的%2没有填写，没有保存。").arg(QString::number(row), name)};
    }
}

} // namespace

QString NulCellRefusal(const GridSnapshot& grid, int row, const GridColumnField& column) {
    return QStringLiteral("第%1行的%2中有空字符（NUL），没有保存。")
        .arg(QString::number(row), cellName(grid, column));
}

GridRowsCheck CheckGridRows(const GridSnapshot& grid, const GridSave& save,
                            const std::vector<FieldKind>& kinds, ShownNulCells shownNulCells) {
    GridRowsCheck check;
    try {
        for (int row = 1; row < int(grid.rows.size()); ++row) {
            const qint64 shown = grid.rows[size_t(row)].record;
            if (save.rows == GridSave::Rows::NewOnly && shown != GridCells::NoRecord) continue;
            // A stored record is never skipped as blank: emptied, it must still answer to the required cells.
            const bool keepsItsRecord = save.rows == GridSave::Rows::InPlace && shown != GridCells::NoRecord;
            if (!keepsItsRecord && rowIsBlank(grid, row, save.columns)) continue;
            if (!save.required.empty()) checkRequiredCells(grid, row, save, save.required.front());
            CheckedGridRow checked{row, shown, {}};
            const bool nulLeftToWriter =
                shownNulCells == ShownNulCells::LeftToWriter && shown != GridCells::NoRecord;
            for (size_t i = 0; i < save.columns.size(); ++i) {
                const GridColumnField& column = save.columns[i];
                checked.values.push_back(column.storedAs ? column.storedAs(row)
                                                         : storedCell(grid, row, column, kinds[i],
                                                                      save.badValueMessage, nulLeftToWriter));
            }
            check.rows.push_back(std::move(checked));
        }
        for (size_t further = 1; further < save.required.size(); ++further)
            for (const CheckedGridRow& checked : check.rows)
                checkRequiredCells(grid, checked.row, save, save.required[further]);
    } catch (const Refusal& refusal) {
        return {refusal.message, {}};
    }
    return check;
}

std::vector<FieldKind> SaveFieldKinds(const Database& database, const GridSave& save) {
    Connection& connection = database.connection();
    std::vector<FieldKind> kinds;
    for (const GridColumnField& column : save.columns)
        kinds.push_back(connection.kindOf(save.table, column.field));
    return kinds;
}
