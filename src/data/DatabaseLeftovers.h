#pragma once

#include <QString>
#include <optional>

// What a restore or a backup stopped by a crash leaves in a program folder: the hidden copies it was
// writing, and the old database file a restore keeps beside "qsb.dll" until the restored one has opened.
namespace DatabaseLeftovers {

// A name of its own beside the database file for a copy of the old file, "qsb.dll.old-" and six
// letters or digits; none of that name exists yet.
QString NewAsideName(const QString& database);

// When the folder's "qsb.dll" is missing and a complete old database file of that naming lies beside it,
// the newest such file is renamed back to "qsb.dll". The sentence that tells the user what was done, or
// why it could not be; none when "qsb.dll" is there or no such file is.
std::optional<QString> PutBackDatabaseFile(const QString& folder);

// Removes the copies a crash left, both kinds, once the folder's "qsb.dll" is there and a database of
// this program's format: an old file is never removed while it is the only one. Quietly does nothing
// with what can't be removed.
void RemoveDatabaseLeftovers(const QString& folder);

} // namespace DatabaseLeftovers
