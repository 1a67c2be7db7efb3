#pragma once

#include "PlaceNewFile.h"

#include <QString>

struct PreparedFiles {
    bool databaseMade = false;
    bool currentUserMade = false;
};

// Lays "qsb.dll" (the nineteen tables and the first member) and "systempoint.dll" (用户信息 with one
// row) into the folder, each only where it does not exist yet: a user's file is never replaced. The
// files it makes are readable by their owner only, and so is the folder when it has to make it.
// Throws DatabaseError when a file cannot be made.
PreparedFiles PrepareProgramFolder(const QString& folder, const QString& memberName, const QString& password,
                                   PlacementWays ways = {});

// A password for the first member when none was given: twelve characters that are easy to copy.
QString RandomPassword();
