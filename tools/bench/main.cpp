// Times the record set against plain SQLite stepping over the same rows, filling a list grid from
// those records against the same plain reading, opening the bookkeeping page against it too, and the
// desktop's totals and account chart against the same sums run by plain SQLite, in one run.
//   bench-data [--rows N]
// Prints each timing and its ratio: the record set and the grid fill should each stay within twice
// plain SQLite, the desktop within one and a half times.

#include "FillDatabase.h"
#include "PrepareProgramFolder.h"
#include "bookkeeping/BookkeepingPage.h"
#include "data/Connection.h"
#include "data/DataControl.h"
#include "data/OpenDataConnection.h"
#include "data/ProgramFolder.h"
#include "data/Statement.h"
#include "desktop/Bar3DChart.h"
#include "desktop/DashboardTotals.h"
#include "platform/GridControl.h"
#include "services/GridRoutines.h"
#include "services/NavigationTables.h"
#include "services/SharedForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <sqlite3.h>
#include <vector>

namespace {

// The best of a few runs, so that one disturbed run does not decide.
double bestMilliseconds(const std::function<void()>& work, int runs = 5) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

volatile double sink = 0;

// Runs one query to its end through plain SQLite, binding the two dates where it has them.
double plainSum(sqlite3* db, const char* sql, const char* from = nullptr, const char* to = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (from) {
        sqlite3_bind_text(stmt, 1, from, -1, SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, to, -1, SQLITE_STATIC);
    }
    double total = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            total += sqlite3_column_double(stmt, c);
    sqlite3_finalize(stmt);
    return total;
}

} // namespace

int main(int argc, char** argv) {
    // The grid is a widget, though none is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    int rows = 100000;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i)
        if (args[i] == QLatin1String("--rows")) rows = args[++i].toInt();

    QTemporaryDir folder;
    PrepareProgramFolder(folder.path(), QStringLiteral("管理员"), QStringLiteral("bench"));
    const QString database = folder.filePath(DatabaseFileName);
    ProgramFolder::setPath(folder.path());
    out << "填充 " << rows << " 条收入和支出记录……\n";
    out.flush();
    FillDatabase(database, {rows, 1, QDate(2026, 12, 14), QStringLiteral("bench")});

    const double records = bestMilliseconds([&] {
        DataControl control;
        OpenDataConnection(control);
        control.setRecordSource(QStringLiteral("收入表"));
        control.Refresh();
        Recordset& set = control.Recordset();
        double total = 0;
        for (set.MoveFirst(); !set.IsEOF(); set.MoveNext())
            for (int f = 0; f < set.FieldCount(); ++f) {
                const QVariant value = set.Value(f);
                total += value.typeId() == QMetaType::QString ? value.toString().size() : value.toDouble();
            }
        sink = total;
    });

    sqlite3* db = Connection::of(database).handle();
    const double plain = bestMilliseconds([&] {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "select _rowid_, * from \"收入表\" order by _rowid_", -1, &stmt, nullptr);
        double total = 0;
        const int columns = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 1; c < columns; ++c) {
                switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_TEXT: {
                    // A plain reader still has to turn the bytes into text it can show.
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                    total += QString::fromUtf8(text, sqlite3_column_bytes(stmt, c)).size();
                    break;
                }
                case SQLITE_NULL:
                    break;
                default:
                    total += sqlite3_column_double(stmt, c);
                }
            }
        sqlite3_finalize(stmt);
        sink = total;
    });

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
    const double gridFill = bestMilliseconds([&] {
        SetupGrid(grid, layout);
        FillGridFromRecordset(grid, listed.Recordset(), {3, true, true});
        FormatMoneyColumn(grid, 5, QStringLiteral("￥##,###.0"));
        sink = grid.Rows();
    });

    // The bookkeeping page as it opens: the list, its totals row, the month figures and the chart.
    SharedForm form(nullptr);
    const auto& entries = NavigationTables::entries();
    const auto bookkeeping = std::find_if(entries.begin(), entries.end(),
                                          [](const NavigationEntry& entry) { return entry.index == 1; });
    BookkeepingPage page(*bookkeeping, form, nullptr);
    const double pageOpening = bestMilliseconds([&] {
        page.ShowBookkeepingPage();
        sink = page.Ms1->Rows();
    });

    // The desktop as it opens: the nine totals, then the first seven accounts for the chart.
    const QDate today(2026, 12, 14);
    const double desktop = bestMilliseconds([&] {
        DataControl adodc3;
        OpenDataConnection(adodc3);
        const auto totals = FillDashboardTotals(adodc3, TotalsStyle::Page, today);
        const auto series = ReadAccountBalanceSeries(adodc3);
        sink = double(totals.captions.size()) + (series ? series->values.size() : 0);
    });
    const double plainDesktop = bestMilliseconds([&] {
        double total = 0;
        for (const char* table : {"收入表", "支出表"}) {
            const QByteArray all = QByteArray("select sum(金额) from ") + table;
            const QByteArray month = all + " where 时间 between ? and ?";
            total += plainSum(db, month.constData(), "2026-12-01", "2026-12-31");
            total += plainSum(db, month.constData(), "2026-11-01", "2026-11-30");
            total += plainSum(db, all.constData());
        }
        for (const char* table : {"借入表", "借出表"}) {
            const QByteArray owed =
                QByteArray("select sum(case when 剩余金额 is null then 借款金额 else 剩余金额 end) from ") +
                table;
            total += plainSum(db, owed.constData());
        }
        total += plainSum(db, "select sum(初始金额), sum(收入金额), sum(支出金额), sum(转账金额), "
                              "sum(还款金额), sum(借款金额) from 账户表");
        total += plainSum(db, "select 初始金额,收入金额,支出金额,转账金额,还款金额,借款金额 from 账户表 "
                              "order by _rowid_ limit 7");
        sink = total;
    });

    out << "记录集 Refresh 与遍历：" << records << " ms\n";
    out << "直接 SQLite 逐行读取：" << plain << " ms\n";
    out << "比值：" << records / plain << "（目标 ≤ 2.0）\n";
    out << "列表填充与金额格式（grid fill）：" << gridFill << " ms\n";
    out << "比值：" << gridFill / plain << "（目标 ≤ 2.0）\n";
    out << "打开收支记账页（ShowBookkeepingPage）：" << pageOpening << " ms\n";
    out << "比值：" << pageOpening / plain << "（目标 ≤ 4.0）\n";
    out << "桌面合计与账户图表：" << desktop << " ms\n";
    out << "直接 SQLite 同样的合计：" << plainDesktop << " ms\n";
    out << "比值：" << desktop / plainDesktop << "（目标 ≤ 1.5）\n";
    return 0;
}
