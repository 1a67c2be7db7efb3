/*
 * Turns a chart button's index into a chart in the box. Each case reads its series afresh and
 * hands it to Bar3DChart in the chart-button style, or, for members, to Paired3DBarChart. The box
 * is cleared first, so a case that finds nothing to draw leaves it blank, as does an unknown
 * index.
 */
#include "desktop/DesktopCharts.h"

#include "data/Database.h"
#include "data/EntryQueries.h"
#include "data/MemberQueries.h"
#include "data/ProgramSchema.h"
#include "desktop/Bar3DChart.h"
#include "platform/ChartCanvas.h"

namespace {

Bar3DSeries monthsOfYear(const Database& database, const SchemaTable& entries, int year) {
    Bar3DSeries series;
    for (int month = 1; month <= 12; ++month)
        series.labels << QStringLiteral("%1月").arg(month);
    // Twelve labels stand for the months of the year; the values are whatever MonthlyAmounts gives
    // for that year.
    series.values = MonthlyAmounts(database, entries, year);
    return series;
}

Bar3DSeries byBigCategory(const Database& database, const SchemaTable& entries) {
    CategoryTotals totals = CategoryTotalsByName(database, entries);
    return {std::move(totals.names), std::move(totals.totals)};
}

void byMember(const Database& database, ChartCanvas& box) {
    const QStringList members = MemberNames(database);
    // With no members nothing is drawn, leaving the box cleared.
    if (members.isEmpty()) return;
    Paired3DBarChart(box, members, PayeeAmounts(database, IncomeTable(), members),
                     PayeeAmounts(database, ExpenseTable(), members));
}

} // namespace

void RunDesktopChart(int index, const Database& database, ChartCanvas& box, const QDate& today) {
    box.Cls();
    switch (index) {
    case 0:
        if (const auto series = ReadAccountBalanceSeries(database))
            Bar3DChart(box, *series, Bar3DStyle::ChartButton);
        break;
    case 1:
    case 2:
        Bar3DChart(box, monthsOfYear(database, index == 1 ? IncomeTable() : ExpenseTable(), today.year()),
                   Bar3DStyle::ChartButton);
        break;
    case 3:
    case 4: {
        const Bar3DSeries series = byBigCategory(database, index == 3 ? IncomeTable() : ExpenseTable());
        // No category means no chart: an empty series is never drawn.
        if (!series.values.empty()) Bar3DChart(box, series, Bar3DStyle::ChartButton);
        break;
    }
    case 5:
        byMember(database, box);
        break;
    default:
        break;
    }
}
