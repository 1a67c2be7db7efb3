#include "desktop/DesktopCharts.h"

#include "data/DataControl.h"
#include "data/Database.h"
#include "data/EntryQueries.h"
#include "data/MemberQueries.h"
#include "data/ProgramSchema.h"
#include "desktop/Bar3DChart.h"
#include "platform/ChartCanvas.h"
#include "services/OpenDataConnection.h"

namespace {

Bar3DSeries monthsOfYear(const QString& database, const SchemaTable& entries, int year) {
    Bar3DSeries series;
    for (int month = 1; month <= 12; ++month)
        series.labels << QStringLiteral("%1月").arg(month);
    series.values = MonthlyAmounts(Database::ofProgramFolder(), entries, year);
    return series;
}

Bar3DSeries byBigCategory(const QString& database, const SchemaTable& entries) {
    CategoryTotals totals = CategoryTotalsByName(Database::ofProgramFolder(), entries);
    return {std::move(totals.names), std::move(totals.totals)};
}

void byMember(const QString& database, ChartCanvas& box) {
    const QStringList members = MemberNames(Database::ofProgramFolder());
    if (members.isEmpty()) return;
    Paired3DBarChart(box, members, PayeeAmounts(Database::ofProgramFolder(), IncomeTable(), members),
                     PayeeAmounts(Database::ofProgramFolder(), ExpenseTable(), members));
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
        Bar3DChart(box,
                   monthsOfYear(adodc3.ConnectionString(), index == 1 ? IncomeTable() : ExpenseTable(),
                                today.year()),
                   Bar3DStyle::ChartButton);
        break;
    case 3:
    case 4: {
        const Bar3DSeries series =
            byBigCategory(adodc3.ConnectionString(), index == 3 ? IncomeTable() : ExpenseTable());
        if (!series.values.empty()) Bar3DChart(box, series, Bar3DStyle::ChartButton);
        break;
    }
    case 5:
        byMember(adodc3.ConnectionString(), box);
        break;
    default:
        break;
    }
}
