#include "EverydayRun.h"

#include "BenchOutput.h"
#include "BenchTimer.h"
#include "NavigationEntryAt.h"
#include "PlainReads.h"
#include "bookkeeping/BookkeepingPage.h"
#include "data/Connection.h"
#include "data/DataControl.h"
#include "data/OpenDataConnection.h"
#include "desktop/Bar3DChart.h"
#include "desktop/DashboardTotals.h"
#include "platform/GridControl.h"
#include "services/GridRoutines.h"
#include "services/SharedForm.h"

#include <algorithm>

namespace {

constexpr int Runs = 5;

} // namespace

void RunEverydayBench(const QString& database, QTextStream& out) {
    const double records = LeastMilliseconds(
        [&] {
            DataControl control;
            OpenDataConnection(control);
            control.setRecordSource(QStringLiteral("收入表"));
            control.Refresh();
            Recordset& set = control.Recordset();
            double total = 0;
            for (set.MoveFirst(); !set.IsEOF(); set.MoveNext())
                for (int f = 0; f < set.FieldCount(); ++f) {
                    const QVariant value = set.Value(f);
                    total +=
                        value.typeId() == QMetaType::QString ? value.toString().size() : value.toDouble();
                }
            Keep(total);
        },
        Runs);

    sqlite3* db = Connection::of(database).handle();
    const double plain = LeastMilliseconds(
        [&] { Keep(PlainRead(db, QStringLiteral("select _rowid_, * from \"收入表\" order by _rowid_"))); },
        Runs);

    // The income list as its page fills it, from records already read.
    DataControl listed;
    OpenDataConnection(listed);
    listed.setRecordSource(QStringLiteral("收入表"));
    listed.Refresh();
    GridControl grid;
    grid.Move(0, 0, 12915, 6300);
    const GridLayout layout{{"编号", "时间", "项目", "收款人", "金额", "账户", "备注"},
                            300,
                            ColumnWidths::Listed({600, 1350, 1350, 1350, 1350, 1350}, 7680),
                            GridControl::CenterTop};
    const double gridFill = LeastMilliseconds(
        [&] {
            SetupGrid(grid, layout);
            FillGridFromRecordset(grid, listed.Recordset(), {3, true, true});
            FormatMoneyColumn(grid, 5, QStringLiteral("￥##,###.0"));
            Keep(grid.Rows());
        },
        Runs);

    // The bookkeeping page as it opens: the list, its totals row, the month figures and the chart.
    SharedForm form(nullptr);
    BookkeepingPage page(NavigationEntryAt(1), form, nullptr);
    const double pageOpening = LeastMilliseconds(
        [&] {
            page.ShowBookkeepingPage();
            Keep(page.Ms1->Rows());
        },
        Runs);

    // The desktop as it opens: the nine totals, then the first seven accounts for the chart.
    const QDate today(2026, 12, 14);
    const double desktop = LeastMilliseconds(
        [&] {
            DataControl adodc3;
            OpenDataConnection(adodc3);
            const auto totals = FillDashboardTotals(adodc3, TotalsStyle::Page, today);
            const auto series = ReadAccountBalanceSeries(adodc3);
            Keep(double(totals.captions.size()) + (series ? series->values.size() : 0));
        },
        Runs);
    const double plainDesktop = LeastMilliseconds(
        [&] {
            double total = 0;
            for (const QString& table : {QStringLiteral("收入表"), QStringLiteral("支出表")}) {
                const QString all = QStringLiteral("select sum(金额) from ") + table;
                const QString month = all + QStringLiteral(" where 时间 between ? and ?");
                total += PlainSum(db, month, {QStringLiteral("2026-12-01"), QStringLiteral("2026-12-31")});
                total += PlainSum(db, month, {QStringLiteral("2026-11-01"), QStringLiteral("2026-11-30")});
                total += PlainSum(db, all);
            }
            for (const QString& table : {QStringLiteral("借入表"), QStringLiteral("借出表")})
                total += PlainSum(
                    db, QStringLiteral(
                            "select sum(case when 剩余金额 is null then 借款金额 else 剩余金额 end) from ") +
                            table);
            total += PlainSum(
                db, QStringLiteral("select sum(初始金额), sum(收入金额), sum(支出金额), sum(转账金额), "
                                   "sum(还款金额), sum(借款金额) from 账户表"));
            total += PlainSum(
                db, QStringLiteral("select 初始金额,收入金额,支出金额,转账金额,还款金额,借款金额 from "
                                   "账户表 order by _rowid_ limit 7"));
            Keep(total);
        },
        Runs);

    PrintTiming(out, QStringLiteral("记录集 Refresh 与遍历"), records);
    PrintTiming(out, QStringLiteral("直接 SQLite 逐行读取"), plain);
    PrintRatio(out, records, plain, 2.0);
    PrintTiming(out, QStringLiteral("列表填充与金额格式（grid fill）"), gridFill);
    PrintRatio(out, gridFill, plain, 2.0);
    PrintTiming(out, QStringLiteral("打开收支记账页（ShowBookkeepingPage）"), pageOpening);
    PrintRatio(out, pageOpening, plain, 4.0);
    PrintTiming(out, QStringLiteral("桌面合计与账户图表"), desktop);
    PrintTiming(out, QStringLiteral("直接 SQLite 同样的合计"), plainDesktop);
    PrintRatio(out, desktop, plainDesktop, 1.5);
}
