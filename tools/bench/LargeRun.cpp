#include "LargeRun.h"

#include "BenchAnswers.h"
#include "BenchOutput.h"
#include "BenchTimer.h"
#include "NavigationEntryAt.h"
#include "PeakMemory.h"
#include "PlainReads.h"
#include "accounts/AccountsPage.h"
#include "bookkeeping/BookkeepingPage.h"
#include "categories/CategoriesPage.h"
#include "data/Clock.h"
#include "data/Connection.h"
#include "platform/GridControl.h"
#include "services/SharedForm.h"

#include <QFileInfo>
#include <QLineEdit>

namespace {

// Each of these takes seconds; the least of three is steady enough.
constexpr int Runs = 3;

// A whole calendar year of the filled entries, as the date boxes take it.
const QString YearFrom = QStringLiteral("2025-1-1");
const QString YearTo = QStringLiteral("2025-12-31");

} // namespace

void RunLargeBench(const QString& database, QTextStream& out) {
    // This month, which the report tabs open on, is the last month of the filled entries.
    Clock::setNow(QDateTime(QDate(2026, 12, 14), QTime(12, 0)));
    sqlite3* db = Connection::of(database).handle();
    const auto plain = [&] {
        Keep(PlainRead(db, QStringLiteral("select _rowid_, * from 收入表 order by _rowid_")));
    };
    const QString plainWhat = QStringLiteral("直接 SQLite 读取收入表全部记录");
    const auto measure = [&](const QString& what, double target, const std::function<void()>& work) {
        PrintTiming(out, what, plainWhat, LeastByTurns(work, plain, Runs), target);
    };

    SharedForm form(nullptr);
    BookkeepingPage bookkeeping(NavigationEntryAt(1), form, nullptr);
    // Opened three times over: the peak takes in a re-open, which reads the records afresh while the
    // page still holds those it read before.
    const bool peakReset = ResetPeakMemory();
    measure(QStringLiteral("打开收支记账页（ShowBookkeepingPage）"), 3.0, [&] {
        bookkeeping.ShowBookkeepingPage();
        Keep(bookkeeping.Ms1->Rows());
    });
    PrintMemory(out,
                peakReset ? QStringLiteral("打开和重新打开收支记账页时的内存峰值")
                          : QStringLiteral("打开和重新打开收支记账页时的内存峰值（含填充）"),
                PeakMemory(), QStringLiteral("数据库文件"), QFileInfo(database).size(), 2.0);

    // 删除 of an income entry from the middle of the list, chosen as a click or a key chooses it: the
    // delete with its account's total, the list refilled and its amounts laid out by the closing step of
    // the command.
    {
        // The delete's question answered "是", as by the user who pressed 删除; nothing else asks.
        const BenchAnswers answers(true);
        measure(QStringLiteral("删除一条收入记录并重填列表"), 2.0, [&] {
            bookkeeping.Ms1->setRow(bookkeeping.Ms1->Rows() / 2);
            if (!bookkeeping.DeleteIncomeEntry()) out << "删除没有完成，这一行的时间不算数。\n";
            bookkeeping.LayOutIncomeAmounts();
            Keep(bookkeeping.Ms1->Rows());
        });
    }

    bookkeeping.ShowTransactionReportTab();
    bookkeeping.Report->FromDateBox->setText(YearFrom);
    bookkeeping.Report->ToDateBox->setText(YearTo);
    measure(QStringLiteral("流水报表刷新一年"), 2.0, [&] { bookkeeping.RefreshTransactionReport(); });

    AccountsPage accounts(NavigationEntryAt(3), form, nullptr);
    accounts.ShowAccountsPage();
    measure(QStringLiteral("打开账户报表（全部收入）"), 3.0, [&] { accounts.ShowAccountReportTab(); });
    // The query as the tab opened: every account's income, listed over this month; its account figures
    // and chart over every date.
    measure(QStringLiteral("账户报表查询"), 2.0, [&] { accounts.Report->QueryAccountReport(); });

    CategoriesPage categories(NavigationEntryAt(2), form, nullptr);
    categories.ShowCategoriesPage();
    categories.ShowCategoryReportTab();
    categories.Report->FromDateBox->setText(YearFrom);
    categories.Report->ToDateBox->setText(YearTo);
    measure(QStringLiteral("分类报表刷新一年"), 2.0, [&] { categories.Report->RefreshCategoryReport(); });
}
