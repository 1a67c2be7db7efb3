#pragma once

#include <QString>
#include <QStringList>

class DataControl;
class Recordset;

// Every member's name (成员表.用户名) in natural order, one per record, a record without a name giving
// the empty text; read on a record set of its own over the database file. Throws DatabaseError.
QStringList MemberNames(const QString& databasePath);

// The reads below go through the sign-in window's own control, already connected, and leave their
// records on it, positioned on the first. Each throws DatabaseError.

// Every member's name in natural order, one field per record; a record without a name holds no value.
Recordset& MemberNameRecords(DataControl& adodc1);

// The password of every member named `userName`, in natural order, one field per record.
Recordset& MemberPasswordRecords(DataControl& adodc1, const QString& userName);
