#include "data/ProgramTables.h"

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
