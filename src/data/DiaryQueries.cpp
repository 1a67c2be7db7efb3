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

namespace {

QString diaryField(int place) {
    return QuotedName(DiaryTable().field(place));
}

QString diaryTable() {
    return QuotedName(DiaryTable().name);
}

// One field's values over the rows of a list, each as Statement::exactValue gives it. A diary repeats
// its days and titles on many entries: each text is checked and decoded once, and every row that holds
// it shares it.
class SharedFieldValues {
public:
    QVariant exactValue(const Statement& list, int column) {
        if (list.type(column) != Statement::Type::Text) return list.exactValue(column);
        const std::string_view bytes = list.textBytes(column);
        if (const qsizetype index = seen_.find(bytes); index >= 0) return kept_[size_t(index)];
        QVariant value = list.exactValue(column);
        // Only texts that decode as they are stored are shared, so a text kept as its bytes never is.
        if (!IsStoredBytes(value)) {
            seen_.keep(bytes, qsizetype(kept_.size()));
            kept_.push_back(value);
        }
        return value;
    }

private:
    SeenTexts seen_;
    std::vector<QVariant> kept_;
};

DiaryEntry diaryEntry(qint64 id, QVariant storedDate, QVariant storedTitle) {
    QString date = ValueText(storedDate);
    QString title = ValueText(storedTitle);
    return {id, std::move(date), std::move(title), std::move(storedDate), std::move(storedTitle)};
}

} // namespace

std::vector<DiaryEntry> ListDiaryEntries(const Database& database) {
    Statement list(database.connection().handle(),
                   QStringLiteral("select _rowid_, %1, %2 from %3 order by _rowid_")
                       .arg(diaryField(DiaryDateField), diaryField(DiaryTitleField), diaryTable()));
    std::vector<DiaryEntry> entries;
    SharedFieldValues dates;
    SharedFieldValues titles;
    while (list.step())
        entries.push_back(diaryEntry(list.integer(0), dates.exactValue(list, 1), titles.exactValue(list, 2)));
    return entries;
}

std::optional<DiaryEntryWithBody> ReadDiaryEntry(const Database& database, qint64 id) {
    Statement read(database.connection().handle(),
                   QStringLiteral("select %1, %2, %3 from %4 where _rowid_ = ?")
                       .arg(diaryField(DiaryDateField), diaryField(DiaryTitleField),
                            diaryField(DiaryBodyField), diaryTable()));
    read.bindAll({id});
    if (!read.step()) return std::nullopt;
    return DiaryEntryWithBody{diaryEntry(id, read.exactValue(0), read.exactValue(1)),
                              ValueText(read.value(2))};
}

DiaryEntry StoreDiaryEntry(const Database& database, const QString& date, const QString& title,
                           const QString& body) {
    const SchemaTable& diary = DiaryTable();
    TransactionScope scope = database.begin();
    const qint64 id = InsertCountedRow(
        database, diary.name,
        {diary.field(DiaryDateField), diary.field(DiaryTitleField), diary.field(DiaryBodyField)},
        {date, title, body.isEmpty() ? QVariant() : QVariant(body)}, diary.field(DiaryOrdinalField));
    scope.commit();
    return {id, date, title, date, title};
}

bool RemoveDiaryEntry(const Database& database, qint64 id,
                      const std::function<bool(const DiaryEntry&)>& stillAsRead) {
    TransactionScope scope = database.begin();
    const std::optional<DiaryEntryWithBody> stored = ReadDiaryEntry(database, id);
    if (!stored || !stillAsRead(stored->entry)) return false;
    database.connection().execute(QStringLiteral("delete from %1 where _rowid_ = ?").arg(diaryTable()), {id});
    scope.commit();
    return true;
}
