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
    // closed file lacks. A missing or empty file, or one that is no database, is refused. What restores
    // stopped by a crash left in the folder is removed first.
    void copy(const CopyProgress& progress);
    // Puts the copy in the rollback-journal mode, then refuses it unless it opens as a database of this
    // program: every table with its fields, an integrity check that passes, no trigger, view or unique
    // index that would change what the program's own statements do, and a member who can sign in.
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
