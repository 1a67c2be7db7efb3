#pragma once

#include <QString>
#include <optional>

// Whether a path is one of the program's own files in its folder, or reaches one through links (a
// symbolic link, another spelling of the folder, a second name of the same file): the database files,
// the executable, the artwork (the pictures the program loads by name, "*.dll", "start.gif" and the
// icon) and the lock file. That file's name in the folder, or none. A copy written there would replace
// the records or the program itself.
std::optional<QString> ProgramOwnFile(const QString& folder, const QString& path);

// The refusal of such a target, one sentence naming it and the program's file: `refused` says what
// can't be done with it ("不能备份到它").
QString RefusalOfOwnFile(const QString& target, const QString& own, const QString& refused);
