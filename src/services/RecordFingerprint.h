#pragma once

#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <QtGlobal>

class GridControl;
class Recordset;

// A number standing for the values of a record, taken one field after another exactly as they are
// stored, never 0: a text by its characters, a blob or a text that is not valid UTF-8 by its bytes, a
// number by its value, which reads the same whether SQLite hands it back whole or as a floating-point
// number, so a record stored from a grid and read again later gives the number it was stored with.
class FingerprintOfValues {
public:
    void add(QStringView text);
    // A value as Recordset::ExactValue gives it.
    void addValue(const QVariant& exact);
    // The same, for a caller that has the value's ValueText at hand already: a long list shows it, and
    // writing a number out is most of what its fingerprint would cost.
    void addValue(const QVariant& exact, QStringView shown);
    // What add() takes of a text, for a caller that meets one text on many rows and keeps it.
    static quint64 hashOf(QStringView text);
    void addHashOf(quint64 textHash) { mix(textHash); }
    // A field the record set lacks: a value no stored record holds.
    void addMissing();
    quint64 result() const { return hash_ == 0 ? 1 : hash_; }

private:
    void mix(quint64 hash);
    quint64 hash_ = 14695981039346656037ull;
};

// The fingerprint of the named fields of the record set's current row.
quint64 RecordFingerprint(const Recordset& records, const QStringList& fields);

// The names of the first `count` fields of the record set, when each is a field of its table, so that
// the record can be read again by them; none for a record set of another shape.
QStringList FingerprintFields(Recordset& records, int count);

// Whether the record set's current row still gives the fingerprint taken over `fields` when it was
// shown; a fingerprint never taken (0) asks nothing of the values.
bool RecordHoldsFingerprint(const Recordset& records, const QStringList& fields, quint64 fingerprint);

// Whether the record set's current row is the record the grid row carries, holding the values it held
// when the row was filled or saved. SQLite gives the identity of a deleted last record to the next one
// added, and another command may have rewritten the record since: in both cases the row no longer
// shows it. A row whose fingerprint was not taken is checked by its identity alone.
bool RowShowsRecord(const GridControl& grid, int row, const Recordset& records);
