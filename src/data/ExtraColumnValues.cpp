/*
 * Reads, for one of the program's tables, the values in every column the program's schema does not
 * name, keyed by rowid. CopyTo later writes one record's held values into another with a single
 * update. The read happens only at construction, so an object must be made before the old record
 * is replaced, and CopyTo then works from what was read at that point.
 */
#include "data/ExtraColumnValues.h"

#include "data/Connection.h"
#include "data/ProgramSchema.h"
#include "data/ProgramTables.h"
#include "data/Statement.h"

ExtraColumnValues::ExtraColumnValues(Connection& connection, const QString& table, const QString& condition,
                                     const QVariantList& values)
    : connection_(connection), table_(table) {
    // A table the program does not know has no fields to set apart, so nothing is read and CopyTo
    // finds no record.
    const SchemaTable* known = FindProgramTable(table);
    if (known == nullptr) return;
    // A rowid alias is skipped so the new record keeps its own identity and is not given the old
    // one's.
    for (const ColumnInfo& column : connection.columnsOf(table))
        if (known->fieldNamed(column.name) == nullptr && !column.rowidAlias)
            columns_ << QuotedName(column.name);
    if (columns_.isEmpty()) return;
    Statement read(connection.handle(),
                   QStringLiteral("select _rowid_, %1 from %2%3")
                       .arg(columns_.join(QLatin1Char(',')), QuotedName(table),
                            condition.isEmpty() ? QString() : QStringLiteral(" where ") + condition));
    read.bindAll(values);
    while (read.step()) {
        // Column 0 is the rowid; the values are appended in the order of columns_, which is the
        // order CopyTo names them in its update.
        QVariantList& held = values_[read.integer(0)];
        for (int i = 0; i < columns_.size(); ++i)
            held << read.exactValue(i + 1);
    }
}

void ExtraColumnValues::CopyTo(qint64 from, qint64 to) const {
    const auto found = values_.find(from);
    if (found == values_.end()) return;
    QStringList assignments;
    for (const QString& column : columns_)
        assignments << column + QStringLiteral(" = ?");
    QVariantList values = found->second;
    // The target rowid goes last because it binds the final placeholder, the one in the where
    // clause.
    values << to;
    connection_.execute(QStringLiteral("update %1 set %2 where _rowid_ = ?")
                            .arg(QuotedName(table_), assignments.join(QLatin1Char(','))),
                        values);
}
