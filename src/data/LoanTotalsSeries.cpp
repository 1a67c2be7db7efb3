/*
 * Sums loan amounts per person into a bar series. The person field is checked against the table's
 * declared fields before it is placed into the query. Each group of the query then becomes one
 * bar, named by the person's text.
 */
#include "data/LoanTotalsSeries.h"

#include "data/AmountCentsSql.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/ValueText.h"

#include <algorithm>

BarSeries LoanTotalsSeries(const Database& database, const SchemaTable& loans, const QString& personField) {
    // The field's name goes into the query's text, so only a field the table declares may be one.
    const bool known =
        std::any_of(loans.fields.begin(), loans.fields.end(),
                    [&personField](const SchemaField& field) { return field.name == personField; });
    if (!known) throw DatabaseError(QStringLiteral("%1没有字段“%2”。").arg(loans.name, personField));
    Recordset rs =
        OpenQuery(database, QStringLiteral("select %1, %2 as 总金额 from %3 group by %1")
                                .arg(personField, AmountSumSql(loans.field(LoanAmountField)), loans.name));
    BarSeries series;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        series.names << ValueText(rs.Value(0));
        // A group whose sum has no value, because no loan of that person has an amount, is drawn
        // as a bar of 0.
        series.values.push_back(SumValue(rs.Value(1)).value_or(0));
    }
    return series;
}
