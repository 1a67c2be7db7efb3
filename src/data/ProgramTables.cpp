/*
 * Tells whether a name is one of the program's tables and finds its schema by scanning
 * DatabaseTables() then CurrentUserTables(), case ignored. The name list is gathered once, on the
 * first call, while schema lookups scan anew each time.
 */
#include "data/ProgramTables.h"

#include "data/DatabaseError.h"
#include "data/ProgramSchema.h"

const QStringList& ProgramTables() {
    static const QStringList tables = [] {
        QStringList names;
        for (const auto* file : {&DatabaseTables(), &CurrentUserTables()})
            for (const SchemaTable& table : *file)
                names << table.name;
        return names;
    }();
    return tables;
}

bool IsProgramTable(const QString& name) {
    return ProgramTables().contains(name, Qt::CaseInsensitive);
}

const SchemaTable* FindProgramTable(const QString& name) {
    for (const auto* file : {&DatabaseTables(), &CurrentUserTables()})
        for (const SchemaTable& table : *file)
            if (table.name.compare(name, Qt::CaseInsensitive) == 0) return &table;
    return nullptr;
}

const SchemaTable& ProgramTable(const QString& name) {
    const SchemaTable* table = FindProgramTable(name);
    // A miss becomes a DatabaseError naming the table, so callers get a reference and never test
    // for null.
    if (table == nullptr) throw DatabaseError(QStringLiteral("“%1”不是本程序的表。").arg(name));
    return *table;
}
