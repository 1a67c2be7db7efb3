#pragma once

#include <QStringList>

struct sqlite3;

// Steps through every row the query gives with plain SQLite, binding the texts in order, and turns
// each text into a QString as a plain reader that shows it must. What the program's own reads are
// measured against.
double PlainRead(sqlite3* db, const QString& sql, const QStringList& parameters = {});

// Runs the query to its end through plain SQLite and adds up every column as a number.
double PlainSum(sqlite3* db, const QString& sql, const QStringList& parameters = {});
