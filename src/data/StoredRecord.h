#pragma once

#include "data/Recordset.h"

#include <QString>

class Database;

// The record of the program's table with that record id, every field the program gives the table, on a
// record set of its own that can change or delete it: empty when it has gone. Throws DatabaseError.
Recordset StoredRecord(const Database& database, const QString& table, qint64 record);
