#include "services/WriteGridRows.h"

#include "data/Clock.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/ExtraColumnValues.h"
#include "data/FieldKind.h"
#include "data/ProgramSchema.h"
#include "data/ProgramTables.h"
#include "data/Recordset.h"
#include "data/Statement.h"
#include "data/StoredBytes.h"
#include "data/TransactionScope.h"
#include "data/ValueText.h"
#include "services/RecordFingerprint.h"

#include <map>
#include <unordered_map>

namespace {

const QString NotCurrent = QStringLiteral("表格显示的不是“%1”现在的记录，没有保存；请重新打开后再保存。");

// The records the save writes into: the table, or the group of it the save names.
struct SavedRecords {
    // Empty for the whole table.
    QString condition;
    QVariantList values;
    QString source;
};

SavedRecords savedRecords(const GridSave& save, Connection& connection) {
    SavedRecords records;
    QStringList terms;
    for (const auto& [field, value] : save.group) {
        terms << QStringLiteral("%1 is ?").arg(QuotedName(field));
        records.values << StoredValue(connection.kindOf(save.table, field), field, value);
    }
    records.condition = terms.join(QStringLiteral(" and "));
    records.source =
        records.condition.isEmpty()
            ? save.table
            : QStringLiteral("select %1 from %2 where %3 order by _rowid_")
                  .arg(ProgramTable(save.table).allFields(), QuotedName(save.table), records.condition);
    return records;
}

Recordset openRecords(const Database& database, const SavedRecords& saved) {
    return Recordset::Open(database.filePath(), saved.source, saved.values);
}

// What every write begins with: the fields its rows are fingerprinted over, then its transaction and the
// records it writes into, read in it.
struct Writing {
    Writing(const Database& database, const GridSave& save, const GridSnapshot& grid)
        : written{.refusal = {}, .readFields = StoredRowFields(save.table, grid)},
          saved(savedRecords(save, database.connection())), scope(database.begin()),
          records(openRecords(database, saved)) {}

    GridWrite written;
    const SavedRecords saved;
    TransactionScope scope;
    Recordset records;
};

qlonglong nextOrdinal(const Database& database, const GridSave& save) {
    Statement largest(
        database.connection().handle(),
        QStringLiteral("select max(%1) from %2").arg(QuotedName(save.ordinalField), QuotedName(save.table)));
    if (!largest.step()) return 1;
    const QVariant value = largest.value(0);
    return value.isNull() ? 1 : value.toLongLong() + 1;
}

// Whether a field keeps its value: a number reads the same whether SQLite hands it back whole or not.
bool sameValue(const QVariant& stored, const QVariant& written) {
    if (stored.isNull() || written.isNull()) return stored.isNull() == written.isNull();
    return ValueText(stored) == ValueText(written);
}

// The row's values as the record it shows is to take them, the record set standing on that record,
// checked before anything is written: a cell that still shows what the record stores as bytes (a blob,
// a text that is not valid UTF-8 or that holds a NUL character) takes those bytes, not the text they read
// as; a cell holding a NUL character that is not such a value refuses the save. A cell the user left as
// it was takes what the record holds, whatever that is.
std::optional<QString> keepStoredBytes(const GridSave& save, const GridSnapshot& grid,
                                       const Recordset& records, CheckedGridRow& row) {
    for (size_t i = 0; i < save.columns.size(); ++i) {
        // A column whose rule gives its value shows no stored value in its cells.
        if (save.columns[i].storedAs) continue;
        QVariant& value = row.values[i];
        const QVariant stored = records.ExactValue(save.columns[i].field);
        if (row.keptCell(i)) {
            value = stored;
            continue;
        }
        if (IsStoredBytes(stored) && !value.isNull() && ValueText(stored) == ValueText(value)) {
            value = stored;
            continue;
        }
        if (value.typeId() == QMetaType::QString && value.toString().contains(QChar(u'\0')))
            return NulCellRefusal(grid, row.row, save.columns[i]);
    }
    return std::nullopt;
}

// What a stored record held that a whole rewrite carries over to the row that showed it.
struct ShownRecord {
    // The values of the save's kept fields, in their order.
    std::vector<QVariant> kept;
    // The values of the save's columns, in their order, and as the record stores them.
    std::vector<QVariant> before;
    std::vector<QVariant> exact;
};

// The row appended as a new record: its cells, the group, the keys, then what it keeps of the record it
// showed, the columns a file added to the table among them.
void appendRow(Writing& writing, const Database& database, const GridSave& save, const CheckedGridRow& row,
               const ShownRecord* shown, const ExtraColumnValues* extra = nullptr) {
    Recordset& records = writing.records;
    GridWrite& written = writing.written;
    records.AddNew();
    // A row the user left as it was holds what its record held, which goes back as it is: an odd value
    // another program stored is neither refused nor changed, as no cell of the row was typed.
    const bool asStored = row.kept && shown != nullptr;
    for (size_t i = 0; i < save.columns.size(); ++i) {
        if (row.values[i].isNull()) continue;
        Field field = records.Fields(save.columns[i].field);
        if ((asStored || row.keptCell(i)) && !save.columns[i].storedAs)
            field.setExactValue(row.values[i]);
        else
            field.setValue(row.values[i]);
    }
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
    if (shown != nullptr)
        for (int i = 0; i < save.keptFields.size(); ++i)
            records.Fields(save.keptFields[i]).setExactValue(shown->kept[size_t(i)]);
    // A row the user left as it was keeps what its record holds, what follows from it included.
    if (save.completeRecord && !row.kept) save.completeRecord(records);
    records.Update();
    if (shown != nullptr && extra != nullptr) extra->CopyTo(row.shown, records.RecordId());
    written.rows.push_back({row.row, records.RecordId(), shown == nullptr,
                            shown == nullptr ? std::vector<QVariant>{} : shown->before, row.values});
    written.fingerprints.push_back(RecordFingerprint(records, written.readFields));
}

// Whether a whole rewrite would write back just what the records hold, in their order and group: it
// then stores nothing.
bool rewritesAsStored(const GridSave& save, const std::vector<CheckedGridRow>& rows,
                      const std::map<qint64, ShownRecord>& shownRecords) {
    for (const auto& [field, value] : save.groupWrittenAs)
        for (const auto& [groupField, groupValue] : save.group)
            if (groupField == field && !sameValue(groupValue, value)) return false;
    if (rows.size() != shownRecords.size()) return false;
    auto record = shownRecords.begin();
    for (const CheckedGridRow& row : rows) {
        if (row.shown != record->first) return false;
        if (row.kept) {
            ++record;
            continue;
        }
        for (size_t i = 0; i < row.values.size(); ++i)
            if (!row.keptCell(i) && !sameValue(record->second.before[i], row.values[i])) return false;
        ++record;
    }
    return true;
}

GridWrite finish(Writing& writing, const GridSave& save) {
    // A save that stores no row writes nothing, nor what goes with its rows; the transaction is undone.
    if (writing.written.rows.empty()) {
        writing.written.foundNothingToStore = true;
        return std::move(writing.written);
    }
    if (save.alsoInTransaction) save.alsoInTransaction(writing.written.rows);
    writing.scope.commit();
    return std::move(writing.written);
}

} // namespace

GridWrite RewriteAllGridRows(const Database& database, const GridSave& save, const GridSnapshot& grid,
                             const std::vector<CheckedGridRow>& rows) {
    Writing writing(database, save, grid);
    Recordset& records = writing.records;
    // The table (or group) must hold just the records the grid shows, as they were read: a record the
    // grid does not show would be lost, and one gone since would come back without what only its record
    // held.
    std::map<qint64, int> rowOf;
    for (int row = 1; row < int(grid.rows.size()); ++row)
        if (grid.rows[size_t(row)].record != GridCells::NoRecord) rowOf[grid.rows[size_t(row)].record] = row;
    std::vector<CheckedGridRow> written = rows;
    std::map<qint64, CheckedGridRow*> writtenOf;
    for (CheckedGridRow& row : written)
        if (row.shown != GridCells::NoRecord) writtenOf[row.shown] = &row;
    std::map<qint64, ShownRecord> shownRecords;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        const auto shown = rowOf.find(records.RecordId());
        if (shown == rowOf.end() ||
            !RecordHoldsFingerprint(records, grid.readFields, grid.rows[size_t(shown->second)].fingerprint))
            return {NotCurrent.arg(save.table)};
        rowOf.erase(shown);
        if (const auto row = writtenOf.find(records.RecordId()); row != writtenOf.end() && !row->second->kept)
            if (auto refusal = keepStoredBytes(save, grid, records, *row->second)) return {*refusal};
        ShownRecord& record = shownRecords[records.RecordId()];
        for (const QString& field : save.keptFields)
            record.kept.push_back(records.ExactValue(field));
        for (const GridColumnField& column : save.columns) {
            record.before.push_back(records.Value(column.field));
            record.exact.push_back(records.ExactValue(column.field));
        }
    }
    if (!rowOf.empty()) return {NotCurrent.arg(save.table)};
    if (rewritesAsStored(save, rows, shownRecords)) return finish(writing, save);
    const SavedRecords& saved = writing.saved;
    const ExtraColumnValues extra(database.connection(), save.table, saved.condition, saved.values);
    database.connection().execute(
        QStringLiteral("delete from %1%2")
            .arg(QuotedName(save.table),
                 saved.condition.isEmpty() ? QString() : QStringLiteral(" where ") + saved.condition),
        saved.values);
    records = openRecords(database, saved);

    for (CheckedGridRow& row : written) {
        const auto shown = shownRecords.find(row.shown);
        // A row the user left as it was is written back as its record stores it, to the byte, but for the
        // values its page holds for it.
        if (row.kept && shown != shownRecords.end())
            for (size_t i = 0; i < save.columns.size(); ++i)
                if (!save.columns[i].storedAs) row.values[i] = shown->second.exact[i];
        appendRow(writing, database, save, row, shown == shownRecords.end() ? nullptr : &shown->second,
                  &extra);
    }
    return finish(writing, save);
}

GridWrite AppendNewGridRows(const Database& database, const GridSave& save, const GridSnapshot& grid,
                            const std::vector<CheckedGridRow>& rows) {
    Writing writing(database, save, grid);
    for (const CheckedGridRow& row : rows)
        appendRow(writing, database, save, row, nullptr);
    return finish(writing, save);
}

GridWrite WriteGridRowsInPlace(const Database& database, const GridSave& save, const GridSnapshot& grid,
                               const std::vector<CheckedGridRow>& rows) {
    Writing writing(database, save, grid);
    Recordset& records = writing.records;
    // Every shown record is checked before any is changed, so that a refusal changes none.
    std::unordered_map<qint64, int> positionOf;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext())
        positionOf[records.RecordId()] = records.AbsolutePosition();
    std::vector<CheckedGridRow> written = rows;
    std::vector<std::pair<const CheckedGridRow*, int>> shownRows;
    for (CheckedGridRow& row : written) {
        if (row.shown == GridCells::NoRecord) continue;
        const auto at = positionOf.find(row.shown);
        if (at == positionOf.end()) return {NotCurrent.arg(save.table)};
        records.setAbsolutePosition(at->second);
        if (!RecordHoldsFingerprint(records, grid.readFields, grid.rows[size_t(row.row)].fingerprint))
            return {NotCurrent.arg(save.table)};
        if (auto refusal = keepStoredBytes(save, grid, records, row)) return {*refusal};
        shownRows.emplace_back(&row, at->second);
    }
    for (const auto& [row, position] : shownRows) {
        records.setAbsolutePosition(position);
        std::vector<QVariant> before;
        bool changed = false;
        for (size_t i = 0; i < save.columns.size(); ++i) {
            before.push_back(records.Value(save.columns[i].field));
            changed = changed || (!row->keptCell(i) && !sameValue(before.back(), row->values[i]));
        }
        // An unchanged record is not written, so it keeps its stamp of change and costs nothing.
        if (!changed) continue;
        // A cell the user left as it was stays as the record holds it.
        for (size_t i = 0; i < save.columns.size(); ++i)
            if (!row->keptCell(i)) records.Fields(save.columns[i].field).setValue(row->values[i]);
        if (save.completeRecord) save.completeRecord(records);
        records.Update();
        writing.written.rows.push_back({row->row, records.RecordId(), false, std::move(before), row->values});
        writing.written.fingerprints.push_back(RecordFingerprint(records, writing.written.readFields));
    }

    for (const CheckedGridRow& row : rows)
        if (row.shown == GridCells::NoRecord) appendRow(writing, database, save, row, nullptr);
    return finish(writing, save);
}
