#pragma once

#include <QString>
#include <vector>

// A field with the type its table declares; the program reads the declared type back to know the
// field's kind (FieldKindOfDeclaredType).
struct SchemaField {
    QString name;
    QString declaredType;
};

struct SchemaTable {
    QString name;
    std::vector<SchemaField> fields; // in stored order
};

// The tables of "qsb.dll" in the order the preparation makes them. The preparation builds the files
// from these lists alone, so what the program expects and what a prepared file holds cannot drift.
const std::vector<SchemaTable>& DatabaseTables();
// The one table of "systempoint.dll", the signed-in member.
const std::vector<SchemaTable>& CurrentUserTables();
