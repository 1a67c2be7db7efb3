#pragma once

#include "data/CopyWithProgress.h"
#include "data/TemporaryCopy.h"

#include <QString>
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
    // the same place beside the copy: the user's files are only read. A missing or empty file, one that
    // is no database, or a file beside it that can't be read, is refused. What restores stopped by a
    // crash left in the folder is removed first.
    void copy(const CopyProgress& progress);
    // Opens the copy, which rolls back a transaction its journal left half-done or takes in the commits of
    // its log, and puts it in the rollback-journal mode; then refuses it unless it is a database of this
    // program: every table with its fields, an integrity check that passes, nothing the program never
    // makes that would change what its own statements do (ForeignSchemaParts), and a member who can sign
    // in.
    void check();
    // Closes every connection to the folder's files, keeps the database file under a second name (a hard
    // link, or a complete copy where the file system has none), and renames the copy over the database
    // file in one step, so that the folder never lacks it; then opens the copy as this run's file, and
    // only then removes the old one. When the copy does not open, the old file is put back and opened
    // again, and the user is told.
    void putInPlace();

private:
    [[noreturn]] void refuse() const;
    [[noreturn]] void refuse(const QString& why);
    QString keepOldFile();
    [[noreturn]] void reopenAndFail(const QString& why);
    void putOldFileBack(const QString& kept, const QString& why);

    QString folder_;
    QString database_;
    QString chosen_;
    std::optional<TemporaryCopy> copy_;
};

// The three steps at once.
void RestoreDatabaseFile(const QString& folder, const QString& chosen, const CopyProgress& progress);
