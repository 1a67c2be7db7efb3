#pragma once

#include <QString>
#include <QStringList>

// The tables of the two database files, field by field in their stored order. Field kinds are named
// by the declared type (MONEY, DATE, DATETIME, TIME, INTEGER, BOOLEAN, TEXT), which the program reads
// back to store each value in its form.
QStringList DatabaseTableStatements();
QStringList CurrentUserTableStatements();
