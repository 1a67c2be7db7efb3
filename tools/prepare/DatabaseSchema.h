#pragma once

#include <QString>
#include <QStringList>

// The statements that make the two database files' tables, built from the program's table list
// (data/ProgramSchema.h), and the indexes that keep date-range totals fast.
QStringList DatabaseTableStatements();
QStringList CurrentUserTableStatements();
