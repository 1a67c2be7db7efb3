/*
 * Computes a fingerprint of a record's named field values by mixing one hash per field in field
 * order, and never returns 0. It also checks a grid row against the record it carries.
 * FingerprintFields picks the field names a record can be read again by. RowShowsRecord compares
 * identities first, then the fingerprint over the grid's stored read fields.
 */
#include "services/RecordFingerprint.h"

#include "data/Connection.h"
#include "data/QuickHash.h"
#include "data/Recordset.h"
#include "data/StoredBytes.h"
#include "data/ValueText.h"
#include "platform/GridCells.h"
#include "platform/GridControl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {

constexpr quint64 Prime = 1099511628211ull;

// Long lists take one for every cell: a quick hash of the text's UTF-16 units.
quint64 hashOfText(QStringView text) {
    return QuickHash(std::string_view(reinterpret_cast<const char*>(text.utf16()),
                                      size_t(text.size()) * sizeof(char16_t)));
}

} // namespace

void FingerprintOfValues::mix(quint64 hash) {
    // Each hash is folded in by xor and multiply, then the high bits are shifted down into the low
    // ones.
    hash_ = (hash_ ^ hash) * Prime;
    hash_ ^= hash_ >> 29;
}

quint64 FingerprintOfValues::hashOf(QStringView text) {
    // An empty text takes a fixed value of its own rather than a hash of no units.
    return text.isEmpty() ? 0x9e3779b97f4a7c15ull : hashOfText(text);
}

void FingerprintOfValues::add(QStringView text) {
    mix(hashOf(text));
}

void FingerprintOfValues::addValue(const QVariant& exact) {
    // Stored bytes are hashed from their bytes, so no text is written out for them.
    addValue(exact, IsStoredBytes(exact) ? QString() : ValueText(exact));
}

void FingerprintOfValues::addValue(const QVariant& exact, QStringView shown) {
    if (IsStoredBytes(exact)) {
        const StoredBytes stored = exact.value<StoredBytes>();
        // Apart from every text, and a blob apart from a text of the same bytes.
        mix(QuickHash(std::string_view(stored.bytes.constData(), size_t(stored.bytes.size()))) ^
            (stored.blob ? 0x5bd1e9955bd1e995ull : 0xc2b2ae3d27d4eb4full));
        return;
    }
    add(shown);
    // A floating-point number that is no whole number counts every bit, beyond the digits its text
    // shows.
    if (exact.typeId() == QMetaType::Double) {
        const double number = exact.toDouble();
        // A whole number within this bound counts by its text alone: 3.0 adds nothing more, while
        // 2.5 also mixes its raw bits.
        if (!(std::trunc(number) == number && std::fabs(number) < 9007199254740992.0)) {
            quint64 bits = 0;
            std::memcpy(&bits, &number, sizeof bits);
            mix(bits);
        }
    }
}

void FingerprintOfValues::addMissing() {
    // A fixed value, so a field the set lacks still takes its place in the order of fields.
    mix(0xdeadbeefcafef00dull);
}

quint64 RecordFingerprint(const Recordset& records, const QStringList& fields) {
    FingerprintOfValues fingerprint;
    for (const QString& name : fields) {
        const int index = records.FieldIndex(name);
        // A missing field is mixed in its position rather than skipped, so a set without it can't
        // match one that has it.
        if (index < 0)
            fingerprint.addMissing();
        else
            fingerprint.addValue(records.ExactValue(index));
    }
    // result() turns a mix of 0 into 1, which keeps 0 free to mean a fingerprint never taken.
    return fingerprint.result();
}

QStringList FingerprintFields(Recordset& records, int count) {
    // A record set that can't be updated gives no fields at all.
    if (!records.IsUpdatable()) return {};
    const std::vector<ColumnInfo>& columns =
        Connection::of(records.DatabasePath()).columnsOf(records.TableName());
    QStringList names;
    // The count is capped at the fields there are: asking for 5 of a set of 3 yields 3 names.
    for (int i = 0; i < std::min(count, records.FieldCount()); ++i) {
        const QString name = records.Fields(i).Name();
        const bool stored = std::any_of(columns.begin(), columns.end(), [&](const ColumnInfo& column) {
            // Field and column names match without regard to case.
            return column.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        // A field named otherwise than its column can't be read again by its name.
        if (!stored) return {};
        names << name;
    }
    return names;
}

bool RecordHoldsFingerprint(const Recordset& records, const QStringList& fields, quint64 fingerprint) {
    return fingerprint == 0 || RecordFingerprint(records, fields) == fingerprint;
}

bool RowShowsRecord(const GridControl& grid, int row, const Recordset& records) {
    const qint64 record = grid.RowRecord(row);
    // An empty row, a record set past its end, or another record's identity fails before any value
    // is read.
    if (record == GridCells::NoRecord || records.IsEOF() || records.RecordId() != record) return false;
    return RecordHoldsFingerprint(records, grid.RecordSource().readFields, grid.RowFingerprint(row));
}
