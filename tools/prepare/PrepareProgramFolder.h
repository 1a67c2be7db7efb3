#pragma once

#include <QString>

struct PreparedFiles {
    bool databaseMade = false;
    bool currentUserMade = false;
};

// Lays "qsb.dll" (the nineteen tables and the first member) and "systempoint.dll" (用户信息 with one
// row) into the folder, each only where it does not exist yet: a user's file is never replaced.
// Throws DatabaseError when a file cannot be made.
PreparedFiles PrepareProgramFolder(const QString& folder, const QString& memberName, const QString& password);

// A password for the first member when none was given: twelve characters that are easy to copy.
QString RandomPassword();
