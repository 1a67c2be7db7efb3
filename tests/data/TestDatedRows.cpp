#include "data/AmountSum.h"
#include "data/BudgetQueries.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/DebtReportQueries.h"
#include "data/EntryQueries.h"
#include "data/ExportQueries.h"
#include "data/PlanQueries.h"
#include "data/ProgramSchema.h"
#include "data/ReportPeriod.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QDate>
#include <gtest/gtest.h>
#include <variant>

namespace {

Connection& file() {
    return Database::ofProgramFolder().connection();
}

const Database& database() {
    return Database::ofProgramFolder();
}

// The cents of a sum, 0 for an empty one.
qint64 centsOf(const AmountSum& sum) {
    return sum.isEmpty() ? 0 : sum.cents().value_or(-1);
}

ReportPeriod period(const QString& from, const QString& to) {
    return std::get<ReportPeriod>(ReadReportPeriod(from, to));
}

} // namespace

// A record lies on the day its date text names, whatever form another program wrote it in, and every
// figure of a month, a year or a period finds it there, and only there: the month sums of the entry tabs
// and the desktop, the year's months of the desktop chart, the budget and the spending set against it,
// a plan's reached amount read on its own and for the chart, the loans of a report's period and an
// export's period. A text that names no day of the calendar lies in no month.
TEST(DatedRows, EveryFormOfADayLiesInItsMonthForEveryFigure) {
    const struct {
        const char* stored;
        // The day it names; none for a text that names no day.
        const char* day;
    } cases[] = {
        {"2026-12-05", "2026-12-05"},
        {"2026-12-5", "2026-12-05"},
        {"2026-1-5", "2026-01-05"},
        {"2026-9-30", "2026-09-30"},
        {"2026-01-05 08:30:00", "2026-01-05"},
        {"2026-1-31 23:59:59", "2026-01-31"},
        {"2026-12-31 ", "2026-12-31"},
        {"2026-02-28T10:00", "2026-02-28"},
        {"2026-12", nullptr},
        {"2026-12-", nullptr},
        {"2026-13-01", nullptr},
        {"2026-02-30", nullptr},
        {"2026-12-123", nullptr},
        {" 2026-12-05", nullptr},
        {"20261205", nullptr},
        {"2026/12/05", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TestProgramFolder folder;
        const QString stored = u(c.stored);
        for (const char* table : {"收入表", "支出表"})
            file().execute(
                u("insert into %1 (时间, 项目, 金额) values (?, '早餐', 12.5), ('2025-06-15', '早餐', 1)")
                    .arg(u(table)),
                {stored});
        file().execute(
            u("insert into 预算表 (日期, 项目大类, 项目小类, 预算金额) values (?, '餐饮', '早餐', 30)"),
            {stored});
        file().execute(u("insert into 借入表 (时间, 借款金额) values (?, 400)"), {stored});

        const std::optional<QDate> day =
            c.day == nullptr ? std::nullopt : std::optional(QDate::fromString(u(c.day), Qt::ISODate));
        // Each month of 2026 and its neighbours: only the day's month holds the record.
        for (int month = 0; month <= 13; ++month) {
            const QDate first = QDate(2026, 1, 1).addMonths(month - 1);
            const QString key = first.toString(u("yyyy-MM"));
            SCOPED_TRACE(key.toStdString());
            const bool holds = day && day->year() == first.year() && day->month() == first.month();
            EXPECT_EQ(centsOf(MonthAmountSum(database(), IncomeTable(), key)), holds ? 1250 : 0);
            const BudgetSums spending = MonthSpendingByItem(database(), key);
            EXPECT_EQ(spending.contains(u("早餐")) ? centsOf(spending.at(u("早餐"))) : 0, holds ? 1250 : 0);
            const BudgetSums budget = MonthBudgetBySubcategory(database(), key);
            EXPECT_EQ(budget.contains(u("早餐")) ? centsOf(budget.at(u("早餐"))) : 0, holds ? 3000 : 0);
            const QString monthStart = first.toString(Qt::ISODate);
            const QString monthEnd = first.addMonths(1).addDays(-1).toString(Qt::ISODate);
            EXPECT_EQ(centsOf(PlanProgress(database(), ExpenseTable(), monthStart, monthEnd)),
                      holds ? 1250 : 0);
            PlanSums sums(database(), IncomePlanTable(), IncomeTable());
            EXPECT_EQ(sums.Reached(monthStart, monthEnd).value_or(0), holds ? 12.5 : 0);
            EXPECT_EQ(
                centsOf(DebtReportTotals(database(), BorrowingTable(), period(monthStart, monthEnd)).amount),
                holds ? 40000 : 0);
            EXPECT_EQ(ExportPeriodHoldsEntries(database(), ExpenseTable(), period(monthStart, monthEnd)),
                      holds);
        }
        const std::vector<double> months = MonthlyAmounts(database(), IncomeTable(), 2026);
        for (int month = 1; month <= 12; ++month)
            EXPECT_EQ(months[size_t(month - 1)], day && day->month() == month ? 12.5 : 0) << month;
        // The day alone, and the days either side of it.
        if (day) {
            const QString text = day->toString(Qt::ISODate);
            EXPECT_EQ(centsOf(PlanProgress(database(), IncomeTable(), text, text)), 1250);
            EXPECT_EQ(centsOf(PlanProgress(database(), IncomeTable(), day->addDays(1).toString(Qt::ISODate),
                                           day->addDays(3).toString(Qt::ISODate))),
                      0);
            EXPECT_EQ(centsOf(PlanProgress(database(), IncomeTable(), day->addDays(-3).toString(Qt::ISODate),
                                           day->addDays(-1).toString(Qt::ISODate))),
                      0);
        }
    }
}
