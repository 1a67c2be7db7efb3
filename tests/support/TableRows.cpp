/*
 * Writes rows into the test program folder's database through the program's own record set, and
 * reads tables back as text, one string per row in rowid order.
 */
#include "support/TableRows.h"

#include "data/Database.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/ProgramTables.h"
#include "data/Recordset.h"
#include "data/ValueText.h"

namespace {

// Each row opens its own record set on the table, so the fields set between AddNew and Update make
// one new record.
template <typename SetFields> void addRow(const QString& table, SetFields setFields) {
    Recordset rs = OpenQuery(Database::ofProgramFolder(), table);
    rs.AddNew();
    setFields(rs);
    rs.Update();
}

} // namespace

void AddRow(const QString& table, std::initializer_list<std::pair<const char*, QVariant>> fields) {
    addRow(table, [&](Recordset& rs) {
        for (const auto& [name, value] : fields)
            rs.Fields(QString::fromUtf8(name)).setValue(value);
    });
}

void AddRowInFieldOrder(const QString& table, const QVariantList& values) {
    addRow(table, [&](Recordset& rs) {
        // Indexes follow the table's field order, and an invalid QVariant skips its field, so
        // {QVariant(), 5} sets only the second field.
        for (int f = 0; f < values.size(); ++f)
            if (values[f].isValid()) rs.Fields(f).setValue(values[f]);
    });
}

QStringList TableText(const QString& table) {
    // The program's fields, so that a file whose tables carry a column of their own reads the same.
    const SchemaTable* known = FindProgramTable(table);
    return TableFields(table, known != nullptr ? known->allFields() : QStringLiteral("*"));
}

QStringList TableFields(const QString& table, const QString& fields) {
    QStringList rows;
    // The field list and the table name go into the SQL text as given; each row's values are
    // turned to text by ValueText and joined by a bar, so a row of two values gives one string
    // with one bar between their texts.
    for (Recordset rs = OpenQuery(Database::ofProgramFolder(),
                                  QStringLiteral("select %1 from \"%2\" order by rowid").arg(fields, table));
         !rs.IsEOF(); rs.MoveNext()) {
        QStringList cells;
        for (int i = 0; i < rs.FieldCount(); ++i)
            cells << ValueText(rs.Value(i));
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList ExtraColumnOfRows(const QString& table) {
    QStringList rows;
    for (Recordset rs =
             OpenQuery(Database::ofProgramFolder(),
                       QStringLiteral("select typeof(备注2) || ':' || hex(备注2) from \"%1\" order by rowid")
                           .arg(table));
         !rs.IsEOF(); rs.MoveNext())
        rows << rs.Value(0).toString();
    return rows;
}
