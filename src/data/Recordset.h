#pragma once

#include "data/CountedAmount.h"
#include "data/FieldKind.h"
#include "data/LargeBlocks.h"
#include "data/StoredBytes.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Recordset;

// One field of a record set's current row.
class Field {
public:
    QVariant Value() const;
    void setValue(const QVariant& value);
    // Takes a value as a record's ExactValue gave it, stored as it is, whatever the field's kind makes of
    // a value given to setValue: what another program stored (a text that names no amount, an amount
    // past the cents, +∞) goes back byte for byte rather than being refused or changed.
    void setExactValue(const QVariant& value);
    QString Name() const;

private:
    friend class Recordset;
    Field(Recordset* records, int index) : records_(records), index_(index) {}
    Recordset* records_;
    int index_;
};

// The rows of one record source, all held at once, walked in the order of the query. The rows of a
// bare table, or of a query over one table, are updatable: each row knows the record it came from
// (SQLite's rowid, never shown as a field), so a command acts on exactly that record.
class Recordset {
public:
    Recordset() = default;
    // Runs the record source: a bare table name (its rows in natural order) or an SQL text.
    static Recordset Open(const QString& databasePath, const QString& recordSource,
                          const QVariantList& parameters = {});

    // Counts a row added by AddNew before Update.
    int RecordCount() const { return int(ids_.size()); }
    bool IsEOF() const { return current_ >= int(ids_.size()); }
    void MoveFirst();
    void MoveNext();
    // Counting from 1.
    int AbsolutePosition() const;
    void setAbsolutePosition(int position);

    int FieldCount() const { return int(names_.size()); }
    Field Fields(int index);
    Field Fields(const QString& name);
    // A blob, or a text that is not valid UTF-8, gives its bytes decoded, as a list shows it.
    QVariant Value(int index) const;
    QVariant Value(const QString& name) const;
    // The value exactly as the record holds it: as Value(), but a blob, or a text that is not valid
    // UTF-8, comes as its StoredBytes. What tells whether a record still holds what was read compares
    // this; a field given it stores it back unchanged.
    QVariant ExactValue(int index) const;
    QVariant ExactValue(const QString& name) const;
    // The value as ValueText writes it, a text without a QVariant around it: long lists show every
    // cell.
    QString Text(int index) const;
    // What the field's amount counts for in a sum (CountStoredAmount), a number without a QVariant
    // around it, for adding up many rows.
    CountedAmount Counted(int index) const;
    // The text the field holds as the record set keeps it, for as long as it keeps its rows; a text
    // read on many rows is kept once, so that the same text often comes back at the same place. None
    // when the field holds no text, or while the row is being changed.
    const QString* KeptText(int index) const;
    // Where KeptText is in Texts(), or -1 when it gives none. Here, so that a fill of many rows, which
    // asks it of every cell, costs no call.
    qsizetype KeptTextIndex(int index) const {
        const int cells = currentCells();
        if (editing_ || index < 0 || index >= FieldCount()) return -1;
        const size_t at = size_t(cells + index);
        return cellKinds_[at] == Cell::Kind::Text ? cellValues_[at].text : -1;
    }
    // Every text the set keeps, in a store that lives as long as whoever shares it and is only ever
    // added to, so that a grid can show the set's texts without a copy of its own.
    std::shared_ptr<const std::vector<QString>> Texts() const { return texts_; }
    int FieldIndex(const QString& name) const;

    void AddNew();
    // Stores the current row, new or changed; nothing happens when nothing is pending. A changed row
    // is stored only while its record still holds the values that were read; otherwise nothing is
    // stored and DatabaseError says the record has changed.
    void Update();
    void CancelUpdate();
    // Removes the current row from its table at once, under the same condition as Update; MoveNext
    // then goes to the row that followed it.
    void Delete();
    // Removes the current row's record from its table under the same condition, but keeps the row: a
    // delete in a transaction that may yet be undone takes the row out with Forget once it is committed,
    // so that a refused commit leaves every row the set read.
    void DeleteRecord();
    // Takes the current row out of the set and leaves its table alone; MoveNext then goes to the row
    // that followed it.
    void Forget();

    bool IsUpdatable() const { return !table_.isEmpty(); }
    const QString& DatabasePath() const { return databasePath_; }
    const QString& TableName() const { return table_; }
    // Takes the current row of `fresh`, a read of one record of this set's table with the same fields,
    // in place of this set's row of that record, or as a new last row when this set holds none, and
    // makes it the current row: a command that changed one record reads that record alone and keeps
    // the rows read before, each value exactly as read. Throws DatabaseError when `fresh` is of another
    // shape.
    void TakeRecord(const Recordset& fresh);
    // Puts the rows in the order SQLite gives a field without a collation of its own: rows without a
    // value first, then numbers by their value, then texts by their bytes; rows of equal values keep
    // their order. Over many rows read in stored order this costs far less than a query sorting them.
    // The first row becomes the current one.
    void SortRows(int field);
    // The same, with the texts in the order of the keys `textOrder` gives them; texts of one key keep
    // their rows' order. It is asked once for each distinct text.
    void SortRows(int field, const std::function<QByteArray(const QString&)>& textOrder);
    // The identity of the current row's record.
    qint64 RecordId() const;
    // Makes the row of that record current; false when no row holds it.
    bool MoveToRecord(qint64 id);

private:
    friend class Field;
    // `exact`: the value is one a record held (ExactValue), stored as it is.
    void setValue(int index, const QVariant& value, bool exact = false);
    // The first cell of the current row.
    int currentCells() const {
        if (IsEOF() || currentDeleted_) refuseNoCurrentRecord();
        return current_ * FieldCount();
    }
    [[noreturn]] void refuseNoCurrentRecord() const;
    int indexOf(const QString& name) const;
    [[noreturn]] void refuseChange() const;
    // Selects the current row's record only while it still holds every value this row read: SQLite
    // gives the rowid of a deleted last record to the next one added, and a row read before that
    // must never change or delete the newcomer. Appends the condition's values.
    QString unchangedRecordCondition(QVariantList& values) const;

    QString databasePath_;
    QString table_;
    std::vector<QString> names_;
    std::vector<QString> columns_;
    std::vector<FieldKind> kinds_;
    QHash<QString, int> indexByName_;
    // Rows are kept flat, field after field, in small plain cells, so that reading many rows costs
    // few allocations and little memory: each cell's value and its kind in two arrays of their own,
    // which leaves no padding between them. A text cell points into texts_, where a text that repeats
    // (the names, categories, days and times of a table) is kept once. A value a QString can't carry
    // byte for byte points into bytes_.
    LargeVector<qint64> ids_;
    struct Cell {
        enum class Kind : quint8 { Null, Integer, Real, Text, Bytes };
        union {
            qint64 integer = 0;
            double real;
            qsizetype text;
        };
        Kind kind = Kind::Null;
    };
    Cell cellAt(size_t index) const;
    // Whether a number cell comes before another as SQLite compares them.
    static bool numberBefore(const Cell& a, const Cell& b);
    void setCell(size_t index, const Cell& cell);
    void appendCell(const Cell& cell);
    void resizeCells(size_t count);
    void eraseCells(size_t first, size_t count);
    QVariant variantOf(const Cell& cell) const;
    QVariant exactVariantOf(const Cell& cell) const;
    Cell cellOf(const QVariant& value);
    Cell bytesCell(StoredBytes value);
    QString& textAt(qsizetype index) const { return (*texts_)[size_t(index)]; }
    struct CellValue {
        // The value of a Cell, byte for byte.
        union {
            qint64 integer = 0;
            double real;
            qsizetype text;
        };
    };
    LargeVector<CellValue> cellValues_;
    LargeVector<Cell::Kind> cellKinds_;
    // Shared with the grids that show them, which may outlive this set: only ever added to, so that a
    // place in it keeps naming the same text.
    std::shared_ptr<std::vector<QString>> texts_ = std::make_shared<std::vector<QString>>();
    // Blobs and texts that are not valid UTF-8: rare, kept apart so that reading many texts costs
    // nothing more for them.
    std::vector<StoredBytes> bytes_;
    int current_ = 0;
    bool currentDeleted_ = false;
    bool adding_ = false;
    int positionBeforeAdd_ = 0;
    bool editing_ = false;
    std::vector<QVariant> buffer_;
    std::vector<bool> dirty_;
};
