#pragma once

#include <QString>
#include <optional>

// Whether a path is one of the program's own files in its folder, or reaches one through links (a
// symbolic link, another spelling of the folder, a second name of the same file): the database files and
// the journal, write-ahead log and log index SQLite keeps beside each of them (beside the file a database
// file leads to, where it is a link), the executable, the artwork (the pictures the program loads by
// name, "*.dll", "start.gif" and the icon) and the lock file. That file's name in the folder ("qsb.dll",
// "qsb.dll-journal"), or none. A copy written there would replace the records or the program itself, or
// be deleted or played into the records by SQLite.
std::optional<QString> ProgramOwnFile(const QString& folder, const QString& path);

// The refusal of such a target, one sentence naming it and the program's file: `refused` says what
// can't be done with it ("不能备份到它").
QString RefusalOfOwnFile(const QString& target, const QString& own, const QString& refused);
