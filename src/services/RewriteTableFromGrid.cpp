#include "services/RewriteTableFromGrid.h"

#include "data/Clock.h"
#include "data/Connection.h"
#include "data/DataControl.h"
#include "data/DatabaseError.h"
#include "data/FieldKind.h"
#include "data/MoneyText.h"
#include "data/Recordset.h"
#include "data/RefusalText.h"
#include "data/Statement.h"
#include "data/TransactionScope.h"
#include "platform/GridCells.h"
#include "platform/GridControl.h"
#include "platform/MessageService.h"
#include "services/GridRoutines.h"
#include "services/InCellEditor.h"
#include "services/RecordFingerprint.h"

#include <map>

namespace {

// A save stopped by what the grid or the table holds; nothing has been written.
struct Refusal {
    QString message;
};

struct PendingRow {
    int row;
    // The stored record the row shows, or NoRecord.
    qint64 shown;
    std::vector<QVariant> values;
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

// The cell as the user knows it: by its column's header, or by its field where the header is empty.
QString cellName(const GridControl& grid, const GridColumnField& column) {
    const QString header = grid.TextMatrix(0, column.column);
    return header.isEmpty() ? column.field : header;
}

QVariant storedCell(const GridControl& grid, int row, const GridColumnField& column, FieldKind kind,
                    const QString& badValueMessage) {
    const QString text = grid.TextMatrix(row, column.column);
    // Stored, the text would come back cut short at the NUL character in other programs.
    if (text.contains(QChar(u'\0')))
        throw Refusal{
            QStringLiteral("第%1行的%2中有空字符（NUL），没有保存。").arg(row).arg(cellName(grid, column))};
    try {
        return StoredValue(kind, column.field, text);
    } catch (const DatabaseError&) {
        if (!badValueMessage.isEmpty()) throw Refusal{badValueMessage};
        const QString name = cellName(grid, column);
        if (kind == FieldKind::Amount && IsAmountText(text))
            throw Refusal{QStringLiteral("第%1行的%2太大，没有保存。").arg(row).arg(name)};
        throw Refusal{QStringLiteral("第%1行的%2不是%3，没有保存。").arg(row).arg(name, kindWords(kind))};
    }
}

bool rowIsBlank(const GridControl& grid, int row, const std::vector<GridColumnField>& columns) {
    for (const GridColumnField& column : columns)
        if (!grid.TextMatrix(row, column.column).isEmpty()) return false;
    return true;
}

// The rows to be stored, each checked and its cells turned into the values their fields store.
std::vector<PendingRow> checkedRows(const GridControl& grid, const GridSave& save, Connection& connection) {
    std::vector<FieldKind> kinds;
    for (const GridColumnField& column : save.columns)
        kinds.push_back(connection.kindOf(save.table, column.field));
    std::vector<PendingRow> rows;
    for (int row = 1; row < grid.Rows(); ++row) {
        const qint64 shown = grid.RowRecord(row);
        if (save.rows == GridSave::Rows::NewOnly && shown != GridCells::NoRecord) continue;
        if (rowIsBlank(grid, row, save.columns)) continue;
        for (int required : save.requiredColumns) {
            if (!grid.TextMatrix(row, required).isEmpty()) continue;
            if (!save.incompleteMessage.isEmpty()) throw Refusal{save.incompleteMessage};
            QString name = grid.TextMatrix(0, required);
            for (const GridColumnField& column : save.columns)
                if (column.column == required && name.isEmpty()) name = column.field;
            throw Refusal{QStringLiteral("第%1行的%2没有填写，没有保存。").arg(row).arg(name)};
        }
        PendingRow pending{row, shown, {}};
        for (size_t i = 0; i < save.columns.size(); ++i)
            pending.values.push_back(storedCell(grid, row, save.columns[i], kinds[i], save.badValueMessage));
        rows.push_back(std::move(pending));
    }
    return rows;
}

QString groupCondition(const GridSave& save, Connection& connection, QVariantList& values) {
    QStringList terms;
    for (const auto& [field, value] : save.group) {
        terms << QStringLiteral("%1 is ?").arg(QuotedName(field));
        values << StoredValue(connection.kindOf(save.table, field), field, value);
    }
    return terms.join(QStringLiteral(" and "));
}

qlonglong nextOrdinal(const QString& database, const GridSave& save) {
    Statement largest(
        Connection::of(database).handle(),
        QStringLiteral("select max(%1) from %2").arg(QuotedName(save.ordinalField), QuotedName(save.table)));
    if (!largest.step()) return 1;
    const QVariant value = largest.value(0);
    return value.isNull() ? 1 : value.toLongLong() + 1;
}

// The fields the grid's rows are fingerprinted over: those it was filled with from this table, or
// else every field of the table.
QStringList readFieldsOf(const GridControl& grid, const GridSave& save,
                         const std::vector<ColumnInfo>& tableColumns) {
    const GridControl::RecordColumns& source = grid.RecordSource();
    if (source.table.compare(save.table, Qt::CaseInsensitive) == 0 && !source.readFields.isEmpty())
        return source.readFields;
    QStringList names;
    for (const ColumnInfo& column : tableColumns)
        names << column.name;
    return names;
}

void refuse(const QString& message) {
    MessageService::Show(message, QString(), MessageIcon::Warning);
}

// The blank last row goes before anything is checked. When it was the row the user had chosen, the grid
// is left with none rather than with the row it slid onto, which the user never chose.
void dropTrailingBlankRow(GridControl& grid, InCellEditor* editor) {
    const int rowsBefore = grid.Rows();
    const bool chosenRowLast = grid.Row() == rowsBefore - 1;
    TrimTrailingEmptyRow(grid);
    if (grid.Rows() == rowsBefore) return;
    if (editor != nullptr) editor->RowRemoved(rowsBefore - 1);
    if (chosenRowLast) grid.setRow(0);
}

const QString NotCurrent = QStringLiteral("表格显示的不是“%1”现在的记录，没有保存；请重新打开后再保存。");

} // namespace

GridSaveOutcome RewriteTableFromGrid(GridControl& grid, InCellEditor* editor, DataControl& query,
                                     const GridSave& save) {
    if (editor != nullptr) editor->Hide();
    for (const auto& [field, value] : save.group)
        if (IsEmptyValue(value)) return {GridSaveOutcome::Kind::NoGroup, {}, {}};
    if (save.dropTrailingBlankRow) dropTrailingBlankRow(grid, editor);

    const QString database = query.ConnectionString();
    std::vector<SavedGridRow> saved;
    std::vector<quint64> fingerprints;
    QStringList readFields;
    try {
        if (database.isEmpty()) throw DatabaseError(QStringLiteral("数据控件没有连接数据库文件。"));
        Connection& connection = Connection::of(database);
        const std::vector<ColumnInfo> tableColumns = connection.columnsOf(save.table);
        const std::vector<PendingRow> rows = checkedRows(grid, save, connection);
        readFields = readFieldsOf(grid, save, tableColumns);

        QVariantList groupValues;
        const QString condition = groupCondition(save, connection, groupValues);
        const QString source = condition.isEmpty()
                                   ? save.table
                                   : QStringLiteral("select * from %1 where %2 order by _rowid_")
                                         .arg(QuotedName(save.table), condition);

        TransactionScope scope(database);
        Recordset records = Recordset::Open(database, source, groupValues);
        std::map<qint64, std::vector<QVariant>> keptValues;
        std::map<qint64, std::vector<QVariant>> valuesBefore;
        if (save.rows == GridSave::Rows::All) {
            // The table (or group) must hold just the records the grid shows, as they were read: a record
            // the grid does not show would be lost, and one gone since would come back without what
            // only its record held.
            std::map<qint64, int> rowOf;
            for (int row = 1; row < grid.Rows(); ++row)
                if (grid.RowRecord(row) != GridCells::NoRecord) rowOf[grid.RowRecord(row)] = row;
            for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
                const auto shown = rowOf.find(records.RecordId());
                if (shown == rowOf.end() || !RowShowsRecord(grid, shown->second, records))
                    throw Refusal{NotCurrent.arg(save.table)};
                rowOf.erase(shown);
                std::vector<QVariant>& kept = keptValues[records.RecordId()];
                for (const QString& field : save.keptFields)
                    kept.push_back(records.Value(field));
                std::vector<QVariant>& before = valuesBefore[records.RecordId()];
                for (const GridColumnField& column : save.columns)
                    before.push_back(records.Value(column.field));
            }
            if (!rowOf.empty()) throw Refusal{NotCurrent.arg(save.table)};
            connection.execute(QStringLiteral("delete from %1%2")
                                   .arg(QuotedName(save.table), condition.isEmpty()
                                                                    ? QString()
                                                                    : QStringLiteral(" where ") + condition),
                               groupValues);
            records = Recordset::Open(database, source, groupValues);
        }

        for (const PendingRow& pending : rows) {
            const auto kept = keptValues.find(pending.shown);
            const bool keeps = kept != keptValues.end();
            records.AddNew();
            for (size_t i = 0; i < save.columns.size(); ++i)
                if (save.writeEmptyCells || !pending.values[i].isNull())
                    records.Fields(save.columns[i].field).setValue(pending.values[i]);
            for (const auto& [field, value] : save.group)
                records.Fields(field).setValue(value);
            for (const auto& [field, value] : save.groupWrittenAs)
                records.Fields(field).setValue(value);
            if (save.keys != GridSave::Keys::None) {
                records.Fields(save.ordinalField)
                    .setValue(save.keys == GridSave::Keys::RowOrdinal ? qlonglong(records.RecordCount())
                                                                      : nextOrdinal(database, save));
                records.Fields(save.stampField).setValue(Clock::now());
            }
            if (keeps)
                for (int i = 0; i < save.keptFields.size(); ++i)
                    records.Fields(save.keptFields[i]).setValue(kept->second[size_t(i)]);
            records.Update();
            const auto before = valuesBefore.find(pending.shown);
            saved.push_back({pending.row, records.RecordId(), !keeps,
                             before == valuesBefore.end() ? std::vector<QVariant>{} : before->second,
                             pending.values});
            fingerprints.push_back(RecordFingerprint(records, readFields));
        }
        if (save.alsoInTransaction) save.alsoInTransaction(saved);
        scope.commit();
    } catch (const Refusal& refusal) {
        refuse(refusal.message);
        return {GridSaveOutcome::Kind::Refused, refusal.message, {}};
    } catch (const DatabaseError& error) {
        const QString message =
            TellUndone(error.message(), UndoneAction::Save, QStringLiteral("表中的记录保持原样。"));
        refuse(message);
        return {GridSaveOutcome::Kind::Refused, message, {}};
    }

    // The rows stand for the records just written; a row not stored in a rewrite shows none.
    GridControl::RecordColumns recordSource = grid.RecordSource();
    if (recordSource.table.compare(save.table, Qt::CaseInsensitive) != 0)
        recordSource = {save.table, 1, 0, {}};
    recordSource.readFields = readFields;
    grid.setRecordSource(recordSource);
    if (save.rows == GridSave::Rows::All)
        for (int row = 1; row < grid.Rows(); ++row)
            grid.setRowRecord(row, GridCells::NoRecord);
    for (size_t i = 0; i < saved.size(); ++i)
        grid.setRowRecord(saved[i].row, saved[i].record, fingerprints[i]);
    // Appending rows that turned out to be none (a blank new row, or one that shows a stored record)
    // stored nothing, and must not say it did.
    if (save.rows == GridSave::Rows::All || !saved.empty()) MessageService::Show(save.savedMessage);
    return {GridSaveOutcome::Kind::Saved, {}, saved};
}
