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

// The tables the queries name, as the list below holds them. The entry tables share one layout.
const SchemaTable& IncomeTable();
const SchemaTable& ExpenseTable();
const SchemaTable& AccountTable();
// The fields of the account table the queries name, by their place in the table.
enum AccountField { AccountNameField = 0 };

// The tables of "qsb.dll" in the order the preparation makes them. The preparation builds the files
// from these lists alone, so what the program expects and what a prepared file holds cannot drift.
const std::vector<SchemaTable>& DatabaseTables();
// The one table of "systempoint.dll", the signed-in member.
const std::vector<SchemaTable>& CurrentUserTables();
