#include "desktop/DesktopCharts.h"

#include "data/DataControl.h"
#include "data/DateText.h"
#include "data/OpenDataConnection.h"
#include "data/ProgramSchema.h"
#include "data/ValueText.h"
#include "desktop/Bar3DChart.h"
#include "desktop/QueryTotal.h"
#include "platform/ChartCanvas.h"

namespace {

double sumOf(DataControl& control, const QString& sql, const QVariantList& parameters) {
    return AmountValue(QueryTotal(control, sql, parameters));
}

Bar3DSeries monthsOfYear(DataControl& control, const SchemaTable& entries, int year) {
    Bar3DSeries series;
    const QString sql =
        QStringLiteral("select sum(%1) as 总金额 from %2 where %3 between ? and ?")
            .arg(entries.field(EntryAmountField), entries.name, entries.field(EntryDateField));
    for (int month = 1; month <= 12; ++month) {
        const QDate first(year, month, 1);
        const QDate last(year, month, first.daysInMonth());
        series.labels << QStringLiteral("%1月").arg(month);
        series.values.push_back(sumOf(control, sql, {StoredDateText(first), StoredDateText(last)}));
    }
    return series;
}

Bar3DSeries byBigCategory(DataControl& control, const SchemaTable& entries) {
    control.setRecordSource(
        QStringLiteral("select %1, sum(%2) as 总金额 from %3 group by %1 order by %1")
            .arg(entries.field(EntryMajorCategoryField), entries.field(EntryAmountField), entries.name));
    control.Refresh();
    Bar3DSeries series;
    Recordset& rs = control.Recordset();
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        series.labels << ValueText(rs.Value(0));
        series.values.push_back(AmountValue(rs.Value(1)));
    }
    return series;
}

void byMember(DataControl& control, ChartCanvas& box) {
    control.setRecordSource(MemberTable().name);
    control.Refresh();
    QStringList members;
    Recordset& rs = control.Recordset();
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        members << ValueText(rs.Value(MemberTable().field(MemberNameField)));
    if (members.isEmpty()) return;
    std::vector<double> incomes;
    std::vector<double> expenses;
    const auto ofMember = [](const SchemaTable& entries) {
        return QStringLiteral("select sum(%1) as 总金额 from %2 where %3 = ? group by %3")
            .arg(entries.field(EntryAmountField), entries.name, entries.field(EntryPayeeField));
    };
    for (const QString& member : members) {
        incomes.push_back(sumOf(control, ofMember(IncomeTable()), {member}));
        expenses.push_back(sumOf(control, ofMember(ExpenseTable()), {member}));
    }
    Paired3DBarChart(box, members, incomes, expenses);
}

} // namespace

void RunDesktopChart(int index, DataControl& adodc3, ChartCanvas& box, const QDate& today) {
    OpenDataConnection(adodc3);
    box.Cls();
    switch (index) {
    case 0:
        if (const auto series = ReadAccountBalanceSeries(adodc3))
            Bar3DChart(box, *series, Bar3DStyle::ChartButton);
        break;
    case 1:
    case 2:
        Bar3DChart(box, monthsOfYear(adodc3, index == 1 ? IncomeTable() : ExpenseTable(), today.year()),
                   Bar3DStyle::ChartButton);
        break;
    case 3:
    case 4: {
        const Bar3DSeries series = byBigCategory(adodc3, index == 3 ? IncomeTable() : ExpenseTable());
        if (!series.values.empty()) Bar3DChart(box, series, Bar3DStyle::ChartButton);
        break;
    }
    case 5:
        byMember(adodc3, box);
        break;
    default:
        break;
    }
}
