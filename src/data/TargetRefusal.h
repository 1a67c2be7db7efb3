#pragma once

#include <QString>
#include <optional>

// Why a file the user named can't take a copy (a backup, an export): one sentence naming it and what
// it is, `refused` saying what can't be done with it ("不能备份到它"). Refused are the program's own files
// in `folder` (ProgramOwnFile), a loop of symbolic links, which leads to no file, and what is no regular
// file: a folder, a pipe, a device. The path is only looked at, never opened, so a pipe can't keep the
// program waiting. None when the copy may go there.
std::optional<QString> TargetRefusal(const QString& folder, const QString& target, const QString& refused);
