/*
 * Turns the program's table descriptions into create table statements and adds the two date
 * indexes to the main file's list only. Each column is written as its quoted name followed by its
 * declared type, with the columns joined by commas in list order.
 */
#include "DatabaseSchema.h"

#include "data/ProgramSchema.h"

namespace {

QString createTable(const SchemaTable& table) {
    QStringList columns;
    for (const SchemaField& field : table.fields)
        columns << QStringLiteral("\"%1\" %2").arg(field.name, field.declaredType);
    return QStringLiteral("create table \"%1\" (%2)").arg(table.name, columns.join(QStringLiteral(", ")));
}

QStringList createTables(const std::vector<SchemaTable>& tables) {
    QStringList statements;
    for (const SchemaTable& table : tables)
        statements << createTable(table);
    return statements;
}

} // namespace

QStringList DatabaseTableStatements() {
    // The indexes follow the tables, since each create index needs its table to exist.
    return createTables(DatabaseTables()) +
           QStringList{
               // Month and period totals select by date range; these keep them fast with years of entries.
               QStringLiteral("create index \"收入表_时间\" on \"收入表\" (\"时间\")"),
               QStringLiteral("create index \"支出表_时间\" on \"支出表\" (\"时间\")"),
           };
}

QStringList CurrentUserTableStatements() {
    return createTables(CurrentUserTables());
}
