#pragma once

#include <QString>

// The two database files of the program folder.
inline const QString DatabaseFileName = QStringLiteral("qsb.dll");
inline const QString CurrentUserFileName = QStringLiteral("systempoint.dll");
// The executable, and the lock file a running program holds in its folder.
inline const QString ProgramFileName = QStringLiteral("suiying");
inline const QString LockFileName = QStringLiteral(".suiying.lock");

// The folder of the executable, which holds the database files and the artwork.
namespace ProgramFolder {
QString path();
// Tests run against a temporary program folder.
void setPath(const QString& folder);
// The path of a file of the program folder, by its name.
QString file(const QString& name);
// The path of a file of another folder, built the same way.
QString fileIn(const QString& folder, const QString& name);
} // namespace ProgramFolder
