#include "EverydayRun.h"

#include "BenchOutput.h"
#include "BenchTimer.h"
#include "NavigationEntryAt.h"
#include "PlainReads.h"
#include "bookkeeping/BookkeepingPage.h"
#include "data/Clock.h"
#include "data/Connection.h"
#include "data/DataControl.h"
#include "data/Database.h"
#include "data/DateText.h"
#include "data/Statement.h"
#include "desktop/Bar3DChart.h"
#include "desktop/DashboardTotals.h"
#include "loans/DebtReportTab.h"
#include "loans/LoanTab.h"
#include "loans/LoansPage.h"
#include "members/MemberListTab.h"
#include "members/MembersPage.h"
#include "notebook/DiaryTab.h"
#include "notebook/ScheduleTab.h"
#include "notebook/ToolsPage.h"
#include "plans/BudgetTab.h"
#include "plans/PlanTab.h"
#include "plans/PlansPage.h"
#include "platform/GridControl.h"
#include "services/GridRoutines.h"
#include "services/OpenDataConnection.h"
#include "services/SharedForm.h"

#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <vector>

namespace {

constexpr int Runs = 5;

// The desktop's sums as plain SQLite runs them: the month and all-time totals of both entry tables, what
// the loans still owe, the accounts' totals and the first seven accounts for the chart.
double plainDesktopSums(sqlite3* db) {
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
            db,
            QStringLiteral("select sum(case when 剩余金额 is null then 借款金额 else 剩余金额 end) from ") +
                table);
    total += PlainSum(db, QStringLiteral("select sum(初始金额), sum(收入金额), sum(支出金额), sum(转账金额), "
                                         "sum(还款金额), sum(借款金额) from 账户表"));
    total += PlainSum(db, QStringLiteral("select 初始金额,收入金额,支出金额,转账金额,还款金额,借款金额 from "
                                         "账户表 order by _rowid_ limit 7"));
    return total;
}

// A thousand income plans of a month each through 2026, two hundred names shared by five plans each, in
// place of the filler's few.
void fillIncomePlans(sqlite3* db) {
    Statement(db, QStringLiteral("begin")).run();
    Statement(db, QStringLiteral("delete from 收入计划表")).run();
    Statement insert(db,
                     QStringLiteral("insert into 收入计划表 (计划名称, 开始时间, 结束时间, 计划金额, 备注, "
                                    "区别1, 区别2) values (?, ?, ?, ?, ?, ?, ?)"));
    const QDate first(2026, 1, 1);
    for (int i = 0; i < 1000; ++i) {
        const QDate start = first.addDays(i % 330);
        insert.bindAll({QStringLiteral("计划%1").arg(i % 200), start.toString(Qt::ISODate),
                        start.addDays(30).toString(Qt::ISODate), 1000 + i, QStringLiteral("备注"), i + 1,
                        QStringLiteral("2026-12-14 09:00:00")});
        insert.run();
        insert.reset();
    }
    Statement(db, QStringLiteral("commit")).run();
}

// Per value of the first column, the second column's sum, as a grouped query gives them.
QHash<QString, double> sumsBy(sqlite3* db, const QString& sql) {
    QHash<QString, double> sums;
    Statement grouped(db, sql);
    while (grouped.step())
        sums.insert(grouped.value(0).toString(), grouped.real(1));
    return sums;
}

// The plan tab's figures with the least plain SQLite work: the list, every name's planned total in one
// grouped pass over the plans, and the income per day in one grouped pass, from which each plan's period
// is added up.
double plainPlanSums(sqlite3* db) {
    const QHash<QString, double> planned =
        sumsBy(db, QStringLiteral("select 计划名称, sum(计划金额) from 收入计划表 group by 计划名称"));
    std::vector<QString> days;
    std::vector<double> upTo{0};
    // Through the index on 时间 the one pass would fetch every entry's amount by a lookup of its own,
    // three times the work of reading the table straight through and sorting the days.
    Statement perDay(db, QStringLiteral("select 时间, sum(金额) from 收入表 group by +时间 order by +时间"));
    while (perDay.step()) {
        days.push_back(perDay.value(0).toString());
        upTo.push_back(upTo.back() + perDay.real(1));
    }
    Statement list(db, QStringLiteral("select 计划名称,开始时间,结束时间,计划金额,备注 from 收入计划表 order "
                                      "by _rowid_"));
    double total = 0;
    while (list.step()) {
        total += planned.value(list.value(0).toString());
        const auto from = std::lower_bound(days.begin(), days.end(), list.value(1).toString()) - days.begin();
        const auto to = std::upper_bound(days.begin(), days.end(), list.value(2).toString()) - days.begin();
        if (to > from) total += upTo[size_t(to)] - upTo[size_t(from)];
    }
    return total;
}

// Ten thousand diary entries over the year, a few hundred titles each shared by many, with bodies of a
// paragraph; the filler writes none.
void fillDiary(sqlite3* db) {
    Statement(db, QStringLiteral("begin")).run();
    Statement(db, QStringLiteral("delete from 日记表")).run();
    Statement insert(db, QStringLiteral("insert into 日记表 (时间, 标题, 内容, 区别) values (?, ?, ?, ?)"));
    const QDate first(2026, 1, 1);
    const QString body = QStringLiteral("今天天气晴朗，去了公园散步，又买了菜。").repeated(5);
    for (int i = 0; i < 10000; ++i) {
        const QDate day = first.addDays(i % 348);
        insert.bindAll({PickedDateText(day), QStringLiteral("日记%1").arg(i % 300), body, i + 1});
        insert.run();
        insert.reset();
    }
    Statement(db, QStringLiteral("commit")).run();
}

// Ten members in place of the filler's, the payers of the income entries first, so that most have sums.
void fillTenMembers(sqlite3* db) {
    QStringList names;
    Statement payers(db,
                     QStringLiteral("select distinct 收付款人 from 收入表 where 收付款人 <> '' limit 10"));
    while (payers.step())
        names << payers.value(0).toString();
    for (int i = int(names.size()); i < 10; ++i)
        names << QStringLiteral("成员%1").arg(i);
    Statement(db, QStringLiteral("begin")).run();
    Statement(db, QStringLiteral("delete from 成员表")).run();
    Statement insert(db, QStringLiteral("insert into 成员表 (用户名, 用户密码, 备注) values (?, ?, ?)"));
    for (const QString& name : names) {
        insert.bindAll({name, QStringLiteral("x"), QStringLiteral("备注")});
        insert.run();
        insert.reset();
    }
    Statement(db, QStringLiteral("commit")).run();
}

// The member list's figures with the least plain SQLite work: the list, and each entry table's amounts per
// payer in one grouped pass, looked up by the members' names.
double plainMemberSums(sqlite3* db) {
    const QHash<QString, double> income =
        sumsBy(db, QStringLiteral("select 收付款人, sum(金额) from 收入表 group by 收付款人"));
    const QHash<QString, double> expenses =
        sumsBy(db, QStringLiteral("select 收付款人, sum(金额) from 支出表 group by 收付款人"));
    Statement list(db, QStringLiteral("select 用户名,用户密码,备注 from 成员表 order by _rowid_"));
    double total = 0;
    while (list.step()) {
        const QString name = list.value(0).toString();
        total += income.value(name) + expenses.value(name);
    }
    return total;
}

// Ten thousand schedule items in place of the filler's few, one typed date among the picked ones.
void fillScheduleItems(sqlite3* db) {
    Statement(db, QStringLiteral("begin")).run();
    Statement(db, QStringLiteral("delete from 日程表")).run();
    Statement insert(db, QStringLiteral("insert into 日程表 (日期, 日程内容, 区别) values (?, ?, ?)"));
    const QDate first(2026, 1, 1);
    for (int i = 0; i < 10000; ++i) {
        const QDate day = first.addDays(i % 365);
        const QString date = i % 10 == 0 ? QStringLiteral("下周一") : PickedDateText(day);
        insert.bindAll({date, QStringLiteral("缴纳水电费%1").arg(i), i + 1});
        insert.run();
        insert.reset();
    }
    Statement(db, QStringLiteral("commit")).run();
}

} // namespace

void RunEverydayBench(const QString& database, QTextStream& out) {
    sqlite3* db = Connection::of(database).handle();
    const auto plain = [&] {
        Keep(PlainRead(db, QStringLiteral("select _rowid_, * from \"收入表\" order by _rowid_")));
    };
    const QString plainWhat = QStringLiteral("直接 SQLite 逐行读取");

    const Timing records = LeastByTurns(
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
        plain, Runs);
    PrintTiming(out, QStringLiteral("记录集 Refresh 与遍历"), plainWhat, records, 2.0);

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
    const Timing gridFill = LeastByTurns(
        [&] {
            SetupGrid(grid, layout);
            FillGridFromRecordset(grid, listed.Recordset(), {3, true, true});
            FormatMoneyColumn(grid, 5, QStringLiteral("￥##,###.0"));
            Keep(grid.Rows());
        },
        plain, Runs);
    PrintTiming(out, QStringLiteral("列表填充与金额格式（grid fill）"), plainWhat, gridFill, 2.0);

    // The bookkeeping page as it opens: the list, its totals row, the month figures and the chart.
    SharedForm form(nullptr);
    BookkeepingPage page(NavigationEntryAt(1), form, nullptr);
    const Timing pageOpening = LeastByTurns(
        [&] {
            page.ShowBookkeepingPage();
            Keep(page.Ms1->Rows());
        },
        plain, Runs);
    PrintTiming(out, QStringLiteral("打开收支记账页（ShowBookkeepingPage）"), plainWhat, pageOpening, 4.0);

    // The desktop as it opens: the nine totals, then the first seven accounts for the chart.
    const QDate today(2026, 12, 14);
    const Timing desktop = LeastByTurns(
        [&] {
            const auto totals = FillDashboardTotals(Database::ofProgramFolder(), TotalsStyle::Page, today);
            const auto series = ReadAccountBalanceSeries(Database::ofProgramFolder());
            Keep(double(totals.captions.size()) + (series ? series->values.size() : 0));
        },
        [&] { Keep(plainDesktopSums(db)); }, Runs);
    PrintTiming(out, QStringLiteral("桌面合计与账户图表"), QStringLiteral("直接 SQLite 同样的合计"), desktop,
                1.5);

    // The loans page as it opens, with the loans grid, the first loan's repayments and both charts, then
    // the unpaid-only box ticked; against reading the same loans, all and then those still owing.
    LoansPage loans(NavigationEntryAt(4), form, nullptr);
    const Timing loansPage = LeastByTurns(
        [&] {
            loans.ShowLoansPage();
            loans.Borrowing->UnpaidOnly->setChecked(true);
            loans.Borrowing->FilterUnpaid();
            loans.Borrowing->UnpaidOnly->setChecked(false);
            Keep(loans.Borrowing->Loans->Rows());
        },
        [&] {
            Keep(PlainRead(db, QStringLiteral("select _rowid_, * from 借入表 order by 区别")) +
                 PlainRead(db,
                           QStringLiteral("select _rowid_, * from 借入表 where coalesce(剩余金额, 借款金额) "
                                          "<> 0 order by 区别")));
        },
        Runs);
    PrintTiming(out, QStringLiteral("打开借入借出页并勾选只显示未还清的"),
                QStringLiteral("直接 SQLite 读取同样的借款"), loansPage, 4.0);

    // The lending tab as it opens: the loans lent, the first one's repayments and both charts.
    const Timing lendingTab = LeastByTurns(
        [&] {
            loans.ShowLendingTab();
            Keep(loans.Lending->Loans->Rows());
        },
        [&] { Keep(PlainRead(db, QStringLiteral("select _rowid_, * from 借出表 order by 区别"))); }, Runs);
    PrintTiming(out, QStringLiteral("打开借出管理（ShowLendingTab）"),
                QStringLiteral("直接 SQLite 读取同样的借款"), lendingTab, 4.0);

    // The debt report as it opens, with every loan borrowed, its sums and the chart of every member, then
    // 刷新 on the loans lent this year; against reading the same loans and their sums.
    DebtReportTab& report = *loans.DebtReport;
    const Timing debtReport = LeastByTurns(
        [&] {
            loans.ShowDebtReportTab();
            report.Option1[1]->setChecked(true);
            report.Text1[0]->setText(QStringLiteral("2026-1-1"));
            report.RefreshDebtReport();
            Keep(report.MS27->Rows());
        },
        [&] {
            const QString owing = QStringLiteral("sum(coalesce(剩余金额, 借款金额))");
            const QString sums = QStringLiteral("select sum(借款金额), sum(已还款), %1 from ").arg(owing);
            const QString thisYear = QStringLiteral(" where 时间 between ? and ?");
            const QStringList year = {QStringLiteral("2026-01-01"), QStringLiteral("2026-12-14")};
            Keep(PlainRead(db, QStringLiteral("select _rowid_, * from 借入表 order by _rowid_")) +
                 PlainSum(db, sums + QStringLiteral("借入表")) +
                 PlainSum(db,
                          QStringLiteral("select (select %1 from 借入表 where 借款人 = 用户名), (select %1 "
                                         "from 借出表 where 放款人 = 用户名) from 成员表")
                              .arg(owing)) +
                 PlainRead(db,
                           QStringLiteral("select _rowid_, * from 借出表%1 order by _rowid_").arg(thisYear),
                           year) +
                 PlainSum(db, sums + QStringLiteral("借出表") + thisYear, year));
        },
        Runs);
    PrintTiming(out, QStringLiteral("打开债权报表并刷新本年的借出"),
                QStringLiteral("直接 SQLite 读取同样的借款及合计"), debtReport, 4.0);

    // The budget tab as the page opens it, then in the edit view; against the month's sums it shows.
    Clock::setNow(QDateTime(QDate(2026, 12, 14), QTime(12, 0)));
    PlansPage plans(NavigationEntryAt(5), form, nullptr);
    const Timing budget = LeastByTurns(
        [&] {
            plans.ShowBudgetPlanPage();
            plans.Budget->EnterBudgetEditMode();
            Keep(plans.Budget->MSF2->Rows());
        },
        [&] {
            const QStringList month = {QStringLiteral("2026-12")};
            const QString budgets =
                QStringLiteral("select %1, sum(预算金额) from 预算表 where substr(日期, 1, 7) = ? "
                               "group by %1");
            Keep(PlainSum(db, budgets.arg(QStringLiteral("项目大类")), month) +
                 PlainSum(db, budgets.arg(QStringLiteral("项目小类")), month) +
                 PlainSum(db,
                          QStringLiteral("select 项目, sum(金额) from 支出表 where substr(时间, 1, 7) = ? "
                                         "group by 项目"),
                          month));
        },
        Runs);
    Clock::reset();
    PrintTiming(out, QStringLiteral("打开收支预算并切换到制定本月预算"),
                QStringLiteral("直接 SQLite 同样的本月合计"), budget, 4.0);

    // The income plan tab as it opens with a thousand plans: the grid, its totals row and the chart, one
    // planned total and one reached amount per plan.
    fillIncomePlans(db);
    const Timing planTab = LeastByTurns(
        [&] {
            plans.ShowIncomePlanTab();
            Keep(plans.IncomePlans->Grid->Rows());
        },
        [&] { Keep(plainPlanSums(db)); }, Runs);
    PrintTiming(out, QStringLiteral("打开收入计划（一千个计划）"), QStringLiteral("直接 SQLite 同样的合计"),
                planTab, 4.0);

    // The schedule tab as it opens with ten thousand items: the whole list in the order they were stored.
    fillScheduleItems(db);
    ToolsPage tools(NavigationEntryAt(7), form, nullptr);
    const Timing schedule = LeastByTurns(
        [&] {
            tools.ShowScheduleTab();
            Keep(tools.Schedule->MSF9->Rows());
        },
        [&] { Keep(PlainRead(db, QStringLiteral("select 日期,日程内容 from 日程表 order by _rowid_"))); },
        Runs);
    PrintTiming(out, QStringLiteral("打开事务安排（一万个日程）"), plainWhat, schedule, 4.0);

    // The diary switched to 查找日志 with ten thousand entries: every date and title listed, each row with
    // its entry.
    fillDiary(db);
    tools.ShowToolsPage();
    tools.Diary->Option7[1]->setChecked(true);
    const Timing diaryBrowse = LeastByTurns(
        [&] {
            tools.Diary->SwitchDiaryMode(1);
            Keep(tools.Diary->MSF10->Rows());
        },
        [&] {
            Keep(PlainRead(db, QStringLiteral("select _rowid_, 时间, 标题 from 日记表 order by _rowid_")));
        },
        Runs);
    PrintTiming(out, QStringLiteral("切换到查找日志（一万篇日记）"),
                QStringLiteral("直接 SQLite 读取同样的日记"), diaryBrowse, 4.0);

    // The member list tab as it opens with ten members: the list and the chart of their income and
    // expenses over every entry.
    fillTenMembers(db);
    MembersPage members(NavigationEntryAt(6), form, nullptr);
    const Timing memberList = LeastByTurns(
        [&] {
            members.ShowMemberListTab();
            Keep(members.List->MSF4->Rows());
        },
        [&] { Keep(plainMemberSums(db)); }, Runs);
    PrintTiming(out, QStringLiteral("打开家庭成员（十个成员）"), QStringLiteral("直接 SQLite 同样的合计"),
                memberList, 2.0);
}
