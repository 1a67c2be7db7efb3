#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Database;

// One diary entry as a list shows it: its record and the date and title read with it (the empty text
// for none), and the same exactly as stored (Statement::exactValue), which tell whether the entry still
// holds what was read of it.
struct DiaryEntry {
    qint64 id = 0;
    QString date;
    QString title;
    QVariant storedDate{};
    QVariant storedTitle{};
};

// An entry with its body, which is empty when the entry has none.
struct DiaryEntryWithBody {
    DiaryEntry entry;
    QString body;
};

// The entries of a list, and where the date and the title of each are kept among `texts` (-1 where
// they are not): a diary repeats its days and titles on many entries, and a list shows each of them
// from where it is kept, without a copy of its own.
struct DiaryList {
    std::vector<DiaryEntry> entries;
    std::vector<std::array<qsizetype, 2>> places;
    std::shared_ptr<const std::vector<QString>> texts;
};

// Every entry of 日记表 in natural order. Throws DatabaseError.
DiaryList ListDiaryEntries(const Database& database);

// The entry of that record; none once it has gone. Throws DatabaseError.
std::optional<DiaryEntryWithBody> ReadDiaryEntry(const Database& database, qint64 id);

// Adds one entry, its date and title as given, its body only when there is one, and as its ordinal the
// number of entries the table holds with it, all in one transaction. Throws DatabaseError, leaving the
// table as it was.
DiaryEntry StoreDiaryEntry(const Database& database, const QString& date, const QString& title,
                           const QString& body);

// Deletes the entry of that record, only while `stillAsRead` finds it holding what was read of it:
// SQLite gives the record of a deleted last entry to the next one added. Whether it was deleted.
// Throws DatabaseError, leaving the table as it was.
bool RemoveDiaryEntry(const Database& database, qint64 id,
                      const std::function<bool(const DiaryEntry&)>& stillAsRead);
