#pragma once

#include "data/Connection.h"
#include "support/TableRows.h"

#include <QString>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

// What a page is given to add up past what whole cents count: besides an entry of 10 on the first of
// December 2026, entries of one amount on its tenth, written as another program writes them.
struct PastCentsCase {
    const char* what;
    // The amount as SQL gives it.
    const char* amount;
    int copies;
    // What every figure of the entries reads; not a number for a sum that can't be counted.
    double sum;
    // One more entry on the tenth, of another amount.
    const char* another = nullptr;
    // The sum in cents, where 64-bit whole cents hold it: every figure reads it exactly, to the places it
    // shows.
    std::optional<qint64> exactCents = std::nullopt;

    int entryCount() const { return copies + 1 + (another != nullptr ? 1 : 0); }
};

inline const PastCentsCase PastCentsCases[] = {
    {"a sum past whole cents", "70368744177664", 1400, 1400 * 70368744177664.0 + 10},
    {"1e300", "1e300", 1, 1e300},
    // Stored as no finite number, an amount can't be counted: every sum holding it says so, never "inf".
    {"an infinite amount", "9e999", 1, NAN},
    // SQLite gives no value for their sum, which once read as 0.00, or "nan元" where the page added them.
    {"amounts beyond every number either way", "9e999", 1, NAN, "-9e999"},
    // Past the largest amount the program stores, a sum still keeps every cent.
    {"2^53 + 1 as a whole number, which no double holds", "9007199254740993", 1, 9007199254741003.0, nullptr,
     900719925474100300},
    {"1e15 beside a cent", "1e15", 1, 1000000000000010.01, "0.01", 100000000000001001},
    {"a whole number whose cents 64 bits hold, beside more", "92233720368547758", 1, 92233720368547768.0},
};

// The case's income entries, to 现金, by 妈妈.
inline void AddPastCentsEntries(const QString& databasePath, const PastCentsCase& c) {
    Connection& file = Connection::of(databasePath);
    file.execute(u("insert into 收入表 (时间, 项目, 收付款人, 金额, 账户) values ('2026-12-01', '工资', "
                   "'妈妈', 10, '现金')"));
    file.execute(u("insert into 收入表 (时间, 项目, 收付款人, 金额, 账户) "
                   "with recursive n(i) as (select 1 union all select i + 1 from n where i < ?) "
                   "select '2026-12-10', '奖金', '妈妈', %1, '现金' from n")
                     .arg(u(c.amount)),
                 {c.copies});
    if (c.another != nullptr)
        file.execute(
            u("insert into 收入表 (时间, 项目, 收付款人, 金额, 账户) values ('2026-12-10', '奖金', '妈妈', "
              "%1, '现金')")
                .arg(u(c.another)));
}

// The number a figure shows, whatever its separators, currency sign, unit and caption.
inline double FigureValue(QString text) {
    text.remove(u(",")).remove(u("￥")).remove(u("元")).remove(u("总额："));
    bool number = false;
    const double value = text.toDouble(&number);
    EXPECT_TRUE(number) << text.toStdString();
    return value;
}

// The figure reads exactly the cents, rounded half away from zero to the places it shows.
inline void ExpectExactFigure(QString text, qint64 cents) {
    SCOPED_TRACE(text.toStdString());
    text.remove(u(",")).remove(u("￥")).remove(u("元")).remove(u("总额："));
    const qsizetype point = text.indexOf(u'.');
    const int places = point < 0 ? 0 : int(text.size() - point - 1);
    ASSERT_LE(places, 2);
    bool number = false;
    const qint64 shown = text.remove(u'.').toLongLong(&number);
    ASSERT_TRUE(number);
    qint64 expected = cents;
    for (int p = places; p < 2; ++p)
        expected = expected / 10 + (std::abs(expected % 10) >= 5 ? (expected < 0 ? -1 : 1) : 0);
    EXPECT_EQ(shown, expected);
}

// The figure reads the sum, as near as a double holds it; a sum that can't be counted says so, with no
// unit after it.
inline void ExpectFigure(const QString& text, double expected) {
    SCOPED_TRACE(text.toStdString());
    if (std::isnan(expected)) {
        EXPECT_TRUE(text.endsWith(u("无法计算"))) << text.toStdString();
        return;
    }
    if (std::isinf(expected))
        EXPECT_EQ(FigureValue(text), expected);
    else
        EXPECT_NEAR(FigureValue(text), expected, std::fabs(expected) * 1e-12);
}

// The figure reads the case's sum, exactly where whole cents hold it.
inline void ExpectFigure(const QString& text, const PastCentsCase& c) {
    ExpectFigure(text, c.sum);
    if (c.exactCents) ExpectExactFigure(text, *c.exactCents);
}
