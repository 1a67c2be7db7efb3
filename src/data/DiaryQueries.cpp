/*
 * Lists, reads, adds and deletes the entries of the diary table through Statement and the
 * program's schema. Listing makes one pass over every row, and ListedTexts decodes each repeated
 * date or title text once. It keeps that text in a vector that the returned DiaryList shares, and
 * DiaryList.places records where each entry's texts sit in it. Each entry also carries its own
 * text and exact stored value. Adding and removing each run in a TransactionScope that commits
 * only once the work is done. Removal reads the entry again inside that transaction, so the
 * stillAsRead check and the delete act on the same row.
 */
#include "data/DiaryQueries.h"

#include "data/Connection.h"
#include "data/Database.h"
#include "data/InsertCountedRow.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/SeenTexts.h"
#include "data/Statement.h"
#include "data/StoredBytes.h"
#include "data/TransactionScope.h"
#include "data/ValueText.h"

#include <algorithm>

namespace {

QString diaryField(int place) {
    return QuotedName(DiaryTable().field(place));
}

QString diaryTable() {
    return QuotedName(DiaryTable().name);
}

// The dates and titles of a list as it reads them, each as Statement::exactValue gives it and as the
// text it reads as. A diary repeats its days and titles on many entries: each text is checked and
// decoded once, kept in the list's store, and every row that holds it shares it.
class ListedTexts {
public:
    // The store is borrowed by reference: it must outlive the reader, and ListDiaryEntries hands
    // it to the list only after the last read.
    explicit ListedTexts(std::vector<QString>& texts) : texts_(texts) {}

    // place is the text's index in the store, or -1 when the value was not kept there.
    struct Read {
        QVariant exact;
        QString text;
        qsizetype place = -1;
    };

    // Returns the exact value, its text and its place; only a text SQLite holds as text and that
    // decodes as stored ends up in the store.
    Read read(const Statement& list, int column) {
        // Any value not held as text (null, a number, bytes) is decoded anew each time and gets
        // place -1.
        if (list.type(column) != Statement::Type::Text) {
            QVariant exact = list.exactValue(column);
            QString text = ValueText(exact);
            return {std::move(exact), std::move(text)};
        }
        const std::string_view bytes = list.textBytes(column);
        // A repeat is found by its raw bytes, before exactValue or any decoding, and gets back the
        // pair kept at its first sight.
        if (const qsizetype place = seen_.find(bytes); place >= 0)
            return {exact_[size_t(place)], texts_[size_t(place)], place};
        QVariant exact = list.exactValue(column);
        // Only texts that decode as they are stored are kept, so a text kept as its bytes never is.
        if (IsStoredBytes(exact)) {
            QString text = ValueText(exact);
            return {std::move(exact), std::move(text)};
        }
        // A new text's place is the store's size before the push, so places run 0, 1, 2 in order
        // of first sight; seen_ maps the bytes to it.
        const qsizetype place = qsizetype(texts_.size());
        seen_.keep(bytes, place);
        texts_.push_back(exact.toString());
        exact_.push_back(exact);
        return {std::move(exact), texts_.back(), place};
    }

private:
    std::vector<QString>& texts_;
    // Parallel to texts_: index i holds the exact value whose text is texts_[i].
    std::vector<QVariant> exact_;
    SeenTexts seen_;
};

// The texts are taken from the values before those values are moved into the entry.
DiaryEntry diaryEntry(qint64 id, QVariant storedDate, QVariant storedTitle) {
    QString date = ValueText(storedDate);
    QString title = ValueText(storedTitle);
    return {id, std::move(date), std::move(title), std::move(storedDate), std::move(storedTitle)};
}

} // namespace

DiaryList ListDiaryEntries(const Database& database) {
    Statement list(database.connection().handle(),
                   QStringLiteral("select _rowid_, %1, %2 from %3 order by _rowid_")
                       .arg(diaryField(DiaryDateField), diaryField(DiaryTitleField), diaryTable()));
    DiaryList listed;
    // The largest record is a close guess of the count: growing the lists instead would move them
    // several times over.
    Statement last(database.connection().handle(),
                   QStringLiteral("select max(_rowid_) from %1").arg(diaryTable()));
    // If the select gives no row the guess is 0; otherwise the record number is clamped to
    // 0..1,048,576 (1 << 20), so a negative or huge number cannot make a vast reservation.
    const qint64 guess = last.step() ? std::clamp<qint64>(last.integer(0), 0, qint64(1) << 20) : 0;
    listed.entries.reserve(size_t(guess));
    listed.places.reserve(size_t(guess));
    auto texts = std::make_shared<std::vector<QString>>();
    ListedTexts read(*texts);
    // Column 0 is the record, 1 the date and 2 the title. places and entries grow together, so
    // places[i] belongs to entries[i].
    while (list.step()) {
        ListedTexts::Read date = read.read(list, 1);
        ListedTexts::Read title = read.read(list, 2);
        listed.places.push_back({date.place, title.place});
        listed.entries.push_back({list.integer(0), std::move(date.text), std::move(title.text),
                                  std::move(date.exact), std::move(title.exact)});
    }
    listed.texts = std::move(texts);
    return listed;
}

std::optional<DiaryEntryWithBody> ReadDiaryEntry(const Database& database, qint64 id) {
    Statement read(database.connection().handle(),
                   QStringLiteral("select %1, %2, %3 from %4 where _rowid_ = ?")
                       .arg(diaryField(DiaryDateField), diaryField(DiaryTitleField),
                            diaryField(DiaryBodyField), diaryTable()));
    // The record is bound as a parameter. When step finds no row the entry has gone and nullopt is
    // returned.
    read.bindAll({id});
    if (!read.step()) return std::nullopt;
    // Date and title are taken as exact values so callers can compare them with what a list read;
    // the body is needed only as text.
    return DiaryEntryWithBody{diaryEntry(id, read.exactValue(0), read.exactValue(1)),
                              ValueText(read.value(2))};
}

DiaryEntry StoreDiaryEntry(const Database& database, const QString& date, const QString& title,
                           const QString& body) {
    const SchemaTable& diary = DiaryTable();
    TransactionScope scope = database.begin();
    // An empty body is stored as null rather than as an empty text. Every insert runs before the
    // commit, so a throw leaves nothing behind.
    const qint64 id = InsertCountedRow(
        database, diary.name,
        {diary.field(DiaryDateField), diary.field(DiaryTitleField), diary.field(DiaryBodyField)},
        {date, title, body.isEmpty() ? QVariant() : QVariant(body)}, diary.field(DiaryOrdinalField));
    scope.commit();
    // The entry is built from the given texts, used as both its shown and its stored values,
    // without reading the row back.
    return {id, date, title, date, title};
}

bool RemoveDiaryEntry(const Database& database, qint64 id,
                      const std::function<bool(const DiaryEntry&)>& stillAsRead) {
    // The read, the check and the delete share one transaction; a false return leaves before the
    // commit and before any delete has run.
    TransactionScope scope = database.begin();
    const std::optional<DiaryEntryWithBody> stored = ReadDiaryEntry(database, id);
    if (!stored || !stillAsRead(stored->entry)) return false;
    database.connection().execute(QStringLiteral("delete from %1 where _rowid_ = ?").arg(diaryTable()), {id});
    scope.commit();
    return true;
}
