#pragma once

#include "data/CopyWithProgress.h"

#include <QString>

// Copies the database file "qsb.dll" of the folder to `target`, byte for byte: its bytes are read while
// the program's connection holds a read transaction, so no write, this program's or another's, can come
// between. They go to a temporary file beside the target (beside the file it leads to, where it is a
// symbolic link, which stays), which replaces that file only once it is complete and on the disk. Throws
// DatabaseError, the target as it was, when the copy can't be made, when TargetRefusal refuses the target
// (one of the program's own files, a loop of links, a folder, a pipe or a device), and when it is a file
// that is read-only or that the user may not write. Copies of earlier backups to that name, stopped by
// a crash, are removed first.
void BackUpDatabaseFile(const QString& folder, const QString& target, const CopyProgress& progress);
