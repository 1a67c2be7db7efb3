#pragma once

#include "data/CopyWithProgress.h"
#include "data/TemporaryCopy.h"

#include <QString>
#include <QStringList>
#include <optional>

// A backup put in the place of the database file "qsb.dll" of the folder, in three steps run in turn.
// Until the last one the program's records are untouched, and any step that fails throws DatabaseError
// with the sentence the user is shown.
class DatabaseRestore {
public:
    // Refuses the database file itself, which is left as it is.
    DatabaseRestore(const QString& folder, const QString& chosen);

    // Copies the chosen file into a temporary file in the folder, in the open state that a backup of a
    // closed file lacks, and the journal or write-ahead log SQLite would read beside the chosen file to
    // the same place beside the copy: the user's files are only read, and never opened in a way that
    // waits. Without those, only the pages the file's header counts are copied. A missing or empty file,
    // one that is no regular file or no database, or a file beside it that can't be read or is no regular
    // file, is refused. What restores stopped by a crash left in the folder is removed first.
    void copy(const CopyProgress& progress);
    // Opens the copy, which rolls back a transaction its journal left half-done or takes in the commits of
    // its log, and puts it in the rollback-journal mode; then refuses it unless it is a database of this
    // program: every table with its fields, an integrity check that passes, nothing the program never
    // makes that would change what its own statements do (ForeignSchemaParts), and a member who can sign
    // in. A copy spoiled by what was played into it, from a file that alone would pass, is refused naming
    // the file beside it. The copy accepted is cut to the pages SQLite counts.
    void check();
    // Closes every connection to the folder's files, keeps the database file under a second name (a hard
    // link, or a complete copy where the file system has none), and renames the copy over the database
    // file in one step, so that the folder never lacks it; then opens the copy as this run's file, and
    // only then removes the old one. When the copy does not open, the old file is put back and opened
    // again, and the user is told.
    void putInPlace();

private:
    // What a copy proved to be, and the refusal of a copy that is no whole database of this program.
    struct Examined {
        enum Verdict { Whole, Damaged, Foreign } verdict;
        QString refusal;
        // The bytes SQLite counts as the database: its pages.
        qint64 databaseLength = 0;
    };
    Examined examine(const QString& copyPath) const;
    // The source copied into a new temporary copy, in the open state; none is left when that fails.
    void copyInto(std::optional<TemporaryCopy>& copy, const CopySource& source, const CopyProgress& progress);
    [[noreturn]] void refuse() const;
    [[noreturn]] void refuse(const QString& why);
    QString keepOldFile();
    [[noreturn]] void reopenAndFail(const QString& why);
    void putOldFileBack(const QString& kept, const QString& why);

    QString folder_;
    QString database_;
    QString chosen_;
    // What SQLite keeps beside the chosen file that lay there and was copied beside the copy: "-journal",
    // "-wal".
    QStringList besideChosen_;
    std::optional<TemporaryCopy> copy_;
};

// The three steps at once.
void RestoreDatabaseFile(const QString& folder, const QString& chosen, const CopyProgress& progress);
