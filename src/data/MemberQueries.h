#pragma once

#include <QString>
#include <QStringList>

// Every member's name (成员表.用户名) in natural order, one per record, a record without a name giving
// the empty text; read on a record set of its own over the database file. Throws DatabaseError.
QStringList MemberNames(const QString& databasePath);
