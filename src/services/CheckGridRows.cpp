#include "services/CheckGridRows.h"

#include "data/Database.h"

#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/MoneyText.h"
#include "data/NameKey.h"
#include "data/RefusalText.h"

#include <QHash>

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

// A name column's cell of blanks alone, or of characters that show nothing, names nothing.
bool cellIsEmpty(const GridSnapshot& grid, int row, int column, const GridSave& save) {
    const QString text = cellText(grid, row, column);
    return column == save.nameColumn ? NameKey(text).isEmpty() : text.isEmpty();
}

void checkRequiredCells(const GridSnapshot& grid, int row, const GridSave& save,
                        const RequiredCells& required) {
    for (int column : required.columns) {
        if (!cellIsEmpty(grid, row, column, save)) continue;
        if (!required.refusal.isEmpty()) throw Refusal{required.refusal};
        QString name = cellText(grid, 0, column);
        for (const GridColumnField& field : save.columns)
            if (field.column == column && name.isEmpty()) name = field.field;
        throw Refusal{QStringLiteral("第%1行的%2没有填写，没有保存。").arg(QString::number(row), name)};
    }
}

// Two rows of a list never name one thing alike: the records name it by its name alone. A row the user
// touched is refused where an earlier row holds its name, or a later one holds the name it was given; rows
// the user left as the file holds them are never refused, so that a file that holds two rows of one name
// keeps them until the user renames one.
void checkNamesHeldOnce(const GridSnapshot& grid, const GridSave& save) {
    if (save.nameColumn == 0) return;
    QHash<QString, int> heldBy;
    for (int row = 1; row < int(grid.rows.size()); ++row) {
        const QString name = cellText(grid, row, save.nameColumn);
        const QString key = NameKey(name);
        if (key.isEmpty()) continue;
        const auto held = heldBy.constFind(key);
        if (held == heldBy.cend()) {
            heldBy.insert(key, row);
            continue;
        }
        if (!grid.rows[size_t(row)].touched && !grid.rows[size_t(*held)].touched) continue;
        throw Refusal{NameHeldRefusal(row, cellText(grid, 0, save.nameColumn), name, *held, save.namedThing)};
    }
}

// The value a cell the user left as it was read would store, where it can be read so; one that can't is
// left empty, as the row's writer keeps what its record holds.
QVariant keptValue(const GridSnapshot& grid, int row, const GridColumnField& column, FieldKind kind) {
    try {
        return storedCell(grid, row, column, kind, {}, true);
    } catch (const Refusal&) {
        return {};
    }
}

// The values a row the user left as it was would store. A value the page holds for the row is what the
// page gives (a password stored plain by an older file is stored hashed by any save).
std::vector<QVariant> keptValues(const GridSnapshot& grid, int row, const GridSave& save,
                                 const std::vector<FieldKind>& kinds) {
    std::vector<QVariant> values;
    for (size_t i = 0; i < save.columns.size(); ++i) {
        const GridColumnField& column = save.columns[i];
        values.push_back(column.storedAs ? column.storedAs(row) : keptValue(grid, row, column, kinds[i]));
    }
    return values;
}

// Whether the cell of a touched row is one the user left as the file holds it.
bool cellLeftAsStored(const GridSnapshot::Row& row, size_t column, const GridSave& save) {
    return !save.columns[column].storedAs && column < row.changedCells.size() && !row.changedCells[column];
}

} // namespace

bool IsBlankGridRow(const GridSnapshot& grid, int row, const GridSave& save) {
    for (const GridColumnField& column : save.columns)
        if (!cellText(grid, row, column.column).isEmpty()) return false;
    return true;
}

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
            const bool stored = shown != GridCells::NoRecord;
            if (save.rows == GridSave::Rows::NewOnly && stored) continue;
            const bool blank = IsBlankGridRow(grid, row, save);
            // A row the user left as the file holds it is neither checked nor changed: a writer that
            // rewrites every row keeps what its record stores.
            if (!grid.rows[size_t(row)].touched) {
                if (save.rows == GridSave::Rows::All && !(blank && !stored))
                    check.rows.push_back({row, shown, keptValues(grid, row, save, kinds), true});
                continue;
            }
            // A stored record is never left out as blank, which would delete it without a question:
            // emptied, it must still answer to the required cells, and where none are required it is
            // refused. Records go by 删除.
            if (blank && !stored) continue;
            if (blank && save.required.empty())
                throw Refusal{QStringLiteral("第%1行已被清空，没有保存；要删除它，请用“删除”。").arg(row)};
            if (!save.required.empty()) checkRequiredCells(grid, row, save, save.required.front());
            CheckedGridRow checked{row, shown, {}};
            const bool nulLeftToWriter = shownNulCells == ShownNulCells::LeftToWriter && stored;
            for (size_t i = 0; i < save.columns.size(); ++i) {
                const GridColumnField& column = save.columns[i];
                // A cell the user left as it was goes back as the record holds it, whatever it holds.
                const bool leftAsStored = stored && cellLeftAsStored(grid.rows[size_t(row)], i, save);
                checked.keptCells.push_back(leftAsStored);
                if (leftAsStored)
                    checked.values.push_back(keptValue(grid, row, column, kinds[i]));
                else
                    checked.values.push_back(
                        column.storedAs
                            ? column.storedAs(row)
                            : storedCell(grid, row, column, kinds[i], save.badValueMessage, nulLeftToWriter));
            }
            check.rows.push_back(std::move(checked));
        }
        for (size_t further = 1; further < save.required.size(); ++further)
            for (const CheckedGridRow& checked : check.rows)
                if (!checked.kept) checkRequiredCells(grid, checked.row, save, save.required[further]);
        checkNamesHeldOnce(grid, save);
    } catch (const Refusal& refusal) {
        return {refusal.message, {}};
    }
    return check;
}

QString NameHeldRefusal(int row, const QString& header, const QString& name, int heldBy,
                        const QString& namedThing) {
    return QStringLiteral("第%1行的%2%3与第%4行的相同，没有保存；请给其中一个%5改名。")
        .arg(QString::number(row), header, QuotedForMessage(name), QString::number(heldBy), namedThing);
}

std::vector<FieldKind> SaveFieldKinds(const Database& database, const GridSave& save) {
    Connection& connection = database.connection();
    std::vector<FieldKind> kinds;
    for (const GridColumnField& column : save.columns)
        kinds.push_back(connection.kindOf(save.table, column.field));
    return kinds;
}
