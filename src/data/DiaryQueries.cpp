#include "data/DiaryQueries.h"

#include "data/Connection.h"
#include "data/Database.h"
#include "data/InsertCountedRow.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/Statement.h"
#include "data/TransactionScope.h"
#include "data/ValueText.h"

namespace {

QString diaryField(int place) {
    return QuotedName(DiaryTable().field(place));
}

QString diaryTable() {
    return QuotedName(DiaryTable().name);
}

} // namespace

std::vector<DiaryEntry> ListDiaryEntries(const Database& database) {
    Statement list(database.connection().handle(),
                   QStringLiteral("select _rowid_, %1, %2 from %3 order by _rowid_")
                       .arg(diaryField(DiaryDateField), diaryField(DiaryTitleField), diaryTable()));
    std::vector<DiaryEntry> entries;
    while (list.step())
        entries.push_back({list.integer(0), ValueText(list.value(1)), ValueText(list.value(2)),
                           list.exactValue(1), list.exactValue(2)});
    return entries;
}

std::optional<DiaryEntryWithBody> ReadDiaryEntry(const Database& database, qint64 id) {
    Statement read(database.connection().handle(),
                   QStringLiteral("select %1, %2, %3 from %4 where _rowid_ = ?")
                       .arg(diaryField(DiaryDateField), diaryField(DiaryTitleField),
                            diaryField(DiaryBodyField), diaryTable()));
    read.bindAll({id});
    if (!read.step()) return std::nullopt;
    return DiaryEntryWithBody{
        {id, ValueText(read.value(0)), ValueText(read.value(1)), read.exactValue(0), read.exactValue(1)},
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
