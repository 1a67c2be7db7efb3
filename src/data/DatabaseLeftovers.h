#pragma once

#include <QString>
#include <optional>

// What a restore stopped by a crash leaves beside the database file (in the program folder, or beside the
// file "qsb.dll" links to): the hidden copies it was writing, and the old database file a restore keeps
// under a second name until the restored one has opened. Only the program's own names count, which
// nobody types: a file the user named, "qsb.dll.old-202412" say, is never touched.
namespace DatabaseLeftovers {

// A hidden second name of its own beside the database file for the old file: ".", the name of the file
// `database` names (the one "qsb.dll" leads to, where it is a link; its first characters where the whole
// would be too long), ".suiying-old-" and twelve lower-case letters or digits; none of that name exists
// yet.
QString NewAsideName(const QString& database);

// When the folder's "qsb.dll" (or the file it links to) is missing and a complete old database file of
// that naming lies beside it, the newest such file is renamed back in its place. The sentence that
// tells the user what was done, or why it could not be; none when "qsb.dll" is there or no such file is.
std::optional<QString> PutBackDatabaseFile(const QString& folder);

// Removes the copies a crash left, both kinds, once the folder's "qsb.dll" is there and a database of
// this program's format: an old file is never removed while it is the only one. Quietly does nothing
// with what can't be removed.
void RemoveDatabaseLeftovers(const QString& folder);

} // namespace DatabaseLeftovers
