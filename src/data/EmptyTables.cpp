/*
 * Lists the tables to clear, checks them for rows and clears them. The list is built once, on the
 * first call, from DatabaseTables() without the member and remembered-login tables. Clearing runs
 * every delete in one TransactionScope that commits after the last.
 */
#include "data/EmptyTables.h"

#include "data/Connection.h"
#include "data/Database.h"
#include "data/ProgramSchema.h"
#include "data/Statement.h"
#include "data/TransactionScope.h"

const QStringList& InitialisedTables() {
    static const QStringList tables = [] {
        const QStringList kept{MemberTable().name, RememberedLoginTable().name};
        QStringList names;
        for (const SchemaTable& table : DatabaseTables())
            if (!kept.contains(table.name)) names << table.name;
        return names;
    }();
    return tables;
}

bool AnyRowIn(const Database& database, const QStringList& tables) {
    for (const QString& table : tables) {
        Statement any(database.connection().handle(),
                      QStringLiteral("select 1 from %1 limit 1").arg(QuotedName(table)));
        // Stops at the first table with a row; an empty list gives false.
        if (any.step()) return true;
    }
    return false;
}

void EmptyTables(const Database& database, const QStringList& tables) {
    TransactionScope transaction = database.begin();
    Connection& connection = database.connection();
    for (const QString& table : tables)
        connection.execute(QStringLiteral("delete from ") + QuotedName(table));
    transaction.commit();
}
