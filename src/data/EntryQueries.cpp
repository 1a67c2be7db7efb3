#include "data/EntryQueries.h"

#include "data/DataControl.h"
#include "data/ProgramSchema.h"
#include "data/ValueText.h"

namespace {

const QString SumField = QStringLiteral("总金额");

} // namespace

CategoryTotals CategoryTotalsSeries(DataControl& adodc3, const SchemaTable& entries) {
    const QString major = entries.field(EntryMajorCategoryField);
    adodc3.setRecordSource(QStringLiteral("select %1,sum(%2) as %3 from %4 group by %1")
                               .arg(major, entries.field(EntryAmountField), SumField, entries.name));
    adodc3.Refresh();
    CategoryTotals series;
    Recordset& rs = adodc3.Recordset();
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        series.names << ValueText(rs.Value(major));
        series.totals.push_back(AmountValue(rs.Value(SumField)));
    }
    return series;
}

DailyTotals DailyTotalsSeries(DataControl& adodc3, const QString& query, const QVariantList& parameters) {
    adodc3.setRecordSource(query, parameters);
    adodc3.Refresh();
    DailyTotals series;
    Recordset& rs = adodc3.Recordset();
    const QString day = IncomeTable().field(EntryDateField);
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        series.days << ValueText(rs.Value(day));
        // A day whose every amount is empty has no sum; it stands on the axis.
        series.totals.push_back(AmountValue(rs.Value(SumField)));
    }
    return series;
}
