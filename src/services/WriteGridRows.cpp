#include "services/WriteGridRows.h"

#include "data/Database.h"

#include "data/Clock.h"
#include "data/Connection.h"
#include "data/FieldKind.h"
#include "data/Recordset.h"
#include "data/Statement.h"
#include "data/TransactionScope.h"
#include "data/ValueText.h"
#include "services/RecordFingerprint.h"

#include <map>
#include <unordered_map>

namespace {

QString groupCondition(const GridSave& save, Connection& connection, QVariantList& values) {
    QStringList terms;
    for (const auto& [field, value] : save.group) {
        terms << QStringLiteral("%1 is ?").arg(QuotedName(field));
        values << StoredValue(connection.kindOf(save.table, field), field, value);
    }
    return terms.join(QStringLiteral(" and "));
}

qlonglong nextOrdinal(const Database& database, const GridSave& save) {
    Statement largest(
        database.connection().handle(),
        QStringLiteral("select max(%1) from %2").arg(QuotedName(save.ordinalField), QuotedName(save.table)));
    if (!largest.step()) return 1;
    const QVariant value = largest.value(0);
    return value.isNull() ? 1 : value.toLongLong() + 1;
}

// The fields the stored rows are fingerprinted over: those the grid was filled with from this table, or
// else every field of the table.
QStringList readFieldsOf(const GridSnapshot& grid, const GridSave& save,
                         const std::vector<ColumnInfo>& tableColumns) {
    if (grid.sourceTable.compare(save.table, Qt::CaseInsensitive) == 0 && !grid.readFields.isEmpty())
        return grid.readFields;
    QStringList names;
    for (const ColumnInfo& column : tableColumns)
        names << column.name;
    return names;
}

// Whether a field keeps its value: a number reads the same whether SQLite hands it back whole or not.
bool sameValue(const QVariant& stored, const QVariant& written) {
    if (stored.isNull() || written.isNull()) return stored.isNull() == written.isNull();
    return ValueText(stored) == ValueText(written);
}

const QString NotCurrent = QStringLiteral("表格显示的不是“%1”现在的记录，没有保存；请重新打开后再保存。");

} // namespace

GridWrite WriteGridRows(const Database& database, const GridSave& save, const GridSnapshot& grid,
                        const std::vector<CheckedGridRow>& rows) {
    Connection& connection = database.connection();
    GridWrite written;
    written.readFields = readFieldsOf(grid, save, connection.columnsOf(save.table));

    QVariantList groupValues;
    const QString condition = groupCondition(save, connection, groupValues);
    const QString source = condition.isEmpty() ? save.table
                                               : QStringLiteral("select * from %1 where %2 order by _rowid_")
                                                     .arg(QuotedName(save.table), condition);

    TransactionScope scope = database.begin();
    Recordset records = Recordset::Open(database.filePath(), source, groupValues);
    std::map<qint64, std::vector<QVariant>> keptValues;
    std::map<qint64, std::vector<QVariant>> valuesBefore;
    if (save.rows == GridSave::Rows::All) {
        // The table (or group) must hold just the records the grid shows, as they were read: a record
        // the grid does not show would be lost, and one gone since would come back without what only its
        // record held.
        std::map<qint64, int> rowOf;
        for (int row = 1; row < int(grid.rows.size()); ++row)
            if (grid.rows[size_t(row)].record != GridCells::NoRecord)
                rowOf[grid.rows[size_t(row)].record] = row;
        for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
            const auto shown = rowOf.find(records.RecordId());
            if (shown == rowOf.end() || !RecordHoldsFingerprint(records, grid.readFields,
                                                                grid.rows[size_t(shown->second)].fingerprint))
                return {NotCurrent.arg(save.table), {}, {}, {}};
            rowOf.erase(shown);
            std::vector<QVariant>& kept = keptValues[records.RecordId()];
            for (const QString& field : save.keptFields)
                kept.push_back(records.Value(field));
            std::vector<QVariant>& before = valuesBefore[records.RecordId()];
            for (const GridColumnField& column : save.columns)
                before.push_back(records.Value(column.field));
        }
        if (!rowOf.empty()) return {NotCurrent.arg(save.table), {}, {}, {}};
        connection.execute(QStringLiteral("delete from %1%2")
                               .arg(QuotedName(save.table),
                                    condition.isEmpty() ? QString() : QStringLiteral(" where ") + condition),
                           groupValues);
        records = Recordset::Open(database.filePath(), source, groupValues);
    }

    if (save.rows == GridSave::Rows::InPlace) {
        // Every shown record is checked before any is changed, so that a refusal changes none.
        std::unordered_map<qint64, int> positionOf;
        for (records.MoveFirst(); !records.IsEOF(); records.MoveNext())
            positionOf[records.RecordId()] = records.AbsolutePosition();
        std::vector<std::pair<const CheckedGridRow*, int>> shownRows;
        for (const CheckedGridRow& row : rows) {
            if (row.shown == GridCells::NoRecord) continue;
            const auto at = positionOf.find(row.shown);
            if (at == positionOf.end()) return {NotCurrent.arg(save.table), {}, {}, {}};
            records.setAbsolutePosition(at->second);
            if (!RecordHoldsFingerprint(records, grid.readFields, grid.rows[size_t(row.row)].fingerprint))
                return {NotCurrent.arg(save.table), {}, {}, {}};
            shownRows.emplace_back(&row, at->second);
        }
        for (const auto& [row, position] : shownRows) {
            records.setAbsolutePosition(position);
            std::vector<QVariant> before;
            bool changed = false;
            for (size_t i = 0; i < save.columns.size(); ++i) {
                before.push_back(records.Value(save.columns[i].field));
                changed = changed || !sameValue(before.back(), row->values[i]);
            }
            // An unchanged record is not written, so it keeps its stamp of change and costs nothing.
            if (!changed) continue;
            for (size_t i = 0; i < save.columns.size(); ++i)
                records.Fields(save.columns[i].field).setValue(row->values[i]);
            if (save.completeRecord) save.completeRecord(records);
            records.Update();
            written.rows.push_back({row->row, records.RecordId(), false, std::move(before), row->values});
            written.fingerprints.push_back(RecordFingerprint(records, written.readFields));
        }
    }

    for (const CheckedGridRow& row : rows) {
        if (save.rows == GridSave::Rows::InPlace && row.shown != GridCells::NoRecord) continue;
        const auto kept = keptValues.find(row.shown);
        const bool keeps = kept != keptValues.end();
        records.AddNew();
        for (size_t i = 0; i < save.columns.size(); ++i)
            if (save.writeEmptyCells || !row.values[i].isNull())
                records.Fields(save.columns[i].field).setValue(row.values[i]);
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
        if (save.completeRecord) save.completeRecord(records);
        records.Update();
        const auto before = valuesBefore.find(row.shown);
        written.rows.push_back({row.row, records.RecordId(), !keeps,
                                before == valuesBefore.end() ? std::vector<QVariant>{} : before->second,
                                row.values});
        written.fingerprints.push_back(RecordFingerprint(records, written.readFields));
    }
    if (save.alsoInTransaction) save.alsoInTransaction(written.rows);
    scope.commit();
    return written;
}
