#include "desktop/DesktopCharts.h"

#include "data/DataControl.h"
#include "data/DateText.h"
#include "data/OpenDataConnection.h"
#include "data/ValueText.h"
#include "desktop/Bar3DChart.h"
#include "desktop/QueryTotal.h"
#include "platform/ChartCanvas.h"

namespace {

double sumOf(DataControl& control, const QString& sql, const QVariantList& parameters) {
    return AmountValue(QueryTotal(control, sql, parameters));
}

BarSeries monthsOfYear(DataControl& control, const QString& table, int year) {
    BarSeries series;
    const QString sql =
        QStringLiteral("select sum(金额) as 总金额 from %1 where 时间 between ? and ?").arg(table);
    for (int month = 1; month <= 12; ++month) {
        const QDate first(year, month, 1);
        const QDate last(year, month, first.daysInMonth());
        series.labels << QStringLiteral("%1月").arg(month);
        series.values.push_back(sumOf(control, sql, {StoredDateText(first), StoredDateText(last)}));
    }
    return series;
}

BarSeries byBigCategory(DataControl& control, const QString& table) {
    control.setRecordSource(
        QStringLiteral("select 项目大类, sum(金额) as 总金额 from %1 group by 项目大类 order by 项目大类")
            .arg(table));
    control.Refresh();
    BarSeries series;
    Recordset& rs = control.Recordset();
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        series.labels << ValueText(rs.Value(0));
        series.values.push_back(AmountValue(rs.Value(1)));
    }
    return series;
}

void byMember(DataControl& control, ChartCanvas& box) {
    control.setRecordSource(QStringLiteral("成员表"));
    control.Refresh();
    QStringList members;
    Recordset& rs = control.Recordset();
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        members << ValueText(rs.Value(QStringLiteral("用户名")));
    if (members.isEmpty()) return;
    std::vector<double> incomes;
    std::vector<double> expenses;
    const QString sql =
        QStringLiteral("select sum(金额) as 总金额 from %1 where 收付款人 = ? group by 收付款人");
    for (const QString& member : members) {
        incomes.push_back(sumOf(control, sql.arg(QStringLiteral("收入表")), {member}));
        expenses.push_back(sumOf(control, sql.arg(QStringLiteral("支出表")), {member}));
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
        Bar3DChart(box,
                   monthsOfYear(adodc3, index == 1 ? QStringLiteral("收入表") : QStringLiteral("支出表"),
                                today.year()),
                   Bar3DStyle::ChartButton);
        break;
    case 3:
    case 4: {
        const BarSeries series =
            byBigCategory(adodc3, index == 3 ? QStringLiteral("收入表") : QStringLiteral("支出表"));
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
