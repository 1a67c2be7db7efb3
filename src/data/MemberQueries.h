#pragma once

#include "data/Recordset.h"

#include <QString>
#include <QStringList>

class Database;

// Every member's name (成员表.用户名) in natural order, one per record, a record without a name giving
// the empty text; read on a record set of its own over the database file. Throws DatabaseError.
QStringList MemberNames(const Database& database);

// The member list: every member's name, password and note, in that order, in natural order.
Recordset MemberListRecords(const Database& database);

// The sign-in's reads, each on a record set of its own positioned on the first record. Each throws
// DatabaseError.

// Every member's name in natural order, one field per record; a record without a name holds no value.
Recordset MemberNameRecords(const Database& database);

// The password of every member named `userName`, in natural order, one field per record.
Recordset MemberPasswordRecords(const Database& database, const QString& userName);
