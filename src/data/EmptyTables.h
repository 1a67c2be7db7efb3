#pragma once

#include <QString>
#include <QStringList>

class Database;

// The tables the initialisation empties: every table of "qsb.dll" but the members (成员表), who sign
// in, and the remembered sign-in (登录表), in the order DatabaseTables() lists them. The order changes
// nothing: they are emptied in one transaction, and no table's rows depend on another's.
const QStringList& InitialisedTables();

// Whether any of the tables holds a row. Throws DatabaseError.
bool AnyRowIn(const Database& database, const QStringList& tables);

// Deletes every row of the tables, in the order given, in one transaction: either every table is
// emptied or, when one fails, none is. A table already empty is passed over. Throws DatabaseError.
void EmptyTables(const Database& database, const QStringList& tables);
