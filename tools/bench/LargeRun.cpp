#include "LargeRun.h"

#include "BenchOutput.h"
#include "BenchTimer.h"
#include "NavigationEntryAt.h"
#include "PlainReads.h"
#include "accounts/AccountsPage.h"
#include "bookkeeping/BookkeepingPage.h"
#include "categories/CategoriesPage.h"
#include "data/Clock.h"
#include "data/Connection.h"
#include "platform/GridControl.h"
#include "services/SharedForm.h"

#include <QLineEdit>
#include <algorithm>

namespace {

// Each of these takes seconds; the least of three is steady enough.
constexpr int Runs = 3;

// A whole calendar year of the filled entries, as the date boxes take it and as it is stored.
const QString YearFrom = QStringLiteral("2025-1-1");
const QString YearTo = QStringLiteral("2025-12-31");
const QStringList StoredYear = {QStringLiteral("2025-01-01"), QStringLiteral("2025-12-31")};

} // namespace

void RunLargeBench(const QString& database, QTextStream& out) {
    // This month, which the report tabs open on, is the last month of the filled entries.
    Clock::setNow(QDateTime(QDate(2026, 12, 14), QTime(12, 0)));
    sqlite3* db = Connection::of(database).handle();
    const auto plainRead = [&](const QString& sql, const QStringList& parameters = {}) {
        return LeastMilliseconds([&] { Keep(PlainRead(db, sql, parameters)); }, Runs);
    };
    const double plainIncome = plainRead(QStringLiteral("select _rowid_, * from 收入表 order by _rowid_"));
    const double plainIncomeYear =
        plainRead(QStringLiteral("select _rowid_, * from 收入表 where 时间 between ? and ?"), StoredYear);
    const double plainExpenseYear =
        plainRead(QStringLiteral("select _rowid_, * from 支出表 where 时间 between ? and ?"), StoredYear);
    PrintTiming(out, QStringLiteral("直接 SQLite 读取收入表全部记录"), plainIncome);
    PrintTiming(out, QStringLiteral("直接 SQLite 读取收入表一年的记录"), plainIncomeYear);
    PrintTiming(out, QStringLiteral("直接 SQLite 读取收入表和支出表一年的记录"),
                plainIncomeYear + plainExpenseYear);

    SharedForm form(nullptr);

    BookkeepingPage bookkeeping(NavigationEntryAt(1), form, nullptr);
    const double pageOpening = LeastMilliseconds(
        [&] {
            bookkeeping.ShowBookkeepingPage();
            Keep(bookkeeping.Ms1->Rows());
        },
        Runs);
    PrintTiming(out, QStringLiteral("打开收支记账页（ShowBookkeepingPage）"), pageOpening);
    PrintRatio(out, pageOpening, plainIncome, 4.0);

    bookkeeping.ShowTransactionReportTab();
    bookkeeping.Report->FromDateBox->setText(YearFrom);
    bookkeeping.Report->ToDateBox->setText(YearTo);
    const double transactionReport = LeastMilliseconds([&] { bookkeeping.RefreshTransactionReport(); }, Runs);
    PrintTiming(out, QStringLiteral("流水报表刷新一年"), transactionReport);
    PrintRatio(out, transactionReport, plainIncome, 2.0);

    AccountsPage accounts(NavigationEntryAt(3), form, nullptr);
    accounts.ShowAccountsPage();
    const double accountReport = LeastMilliseconds([&] { accounts.ShowAccountReportTab(); }, Runs);
    PrintTiming(out, QStringLiteral("打开账户报表（全部收入）"), accountReport);
    PrintRatio(out, accountReport, plainIncome, 4.0);
    // The query as the tab opened: every account's income, listed over this month; its account figures
    // and chart over every date.
    const double accountQuery = LeastMilliseconds([&] { accounts.Report->QueryAccountReport(); }, Runs);
    PrintTiming(out, QStringLiteral("账户报表查询"), accountQuery);
    PrintRatio(out, accountQuery, plainIncome, 2.0);

    CategoriesPage categories(NavigationEntryAt(2), form, nullptr);
    categories.ShowCategoriesPage();
    categories.ShowCategoryReportTab();
    categories.Report->FromDateBox->setText(YearFrom);
    categories.Report->ToDateBox->setText(YearTo);
    const double categoryReport =
        LeastMilliseconds([&] { categories.Report->RefreshCategoryReport(); }, Runs);
    PrintTiming(out, QStringLiteral("分类报表刷新一年"), categoryReport);
    PrintRatio(out, categoryReport, plainIncome, 2.0);
}
