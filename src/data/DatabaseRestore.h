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
    // closed file lacks. A missing or empty file, or one that is no database, is refused.
    void copy(const CopyProgress& progress);
    // Refuses the copy unless it opens as a database of this program: every table with its fields, and
    // an integrity check that passes.
    void check();
    // Closes every connection to the folder's files, moves the database file aside, renames the copy into
    // its place and opens it as this run's file; only then is the old file deleted. When the copy does not
    // open, the old file is put back and opened again, and the user is told.
    void putInPlace();

private:
    [[noreturn]] void refuse() const;
    void putOldFileBack(const QString& aside, const QString& why);

    QString folder_;
    QString database_;
    QString chosen_;
    std::optional<TemporaryCopy> copy_;
};

// The three steps at once.
void RestoreDatabaseFile(const QString& folder, const QString& chosen, const CopyProgress& progress);
