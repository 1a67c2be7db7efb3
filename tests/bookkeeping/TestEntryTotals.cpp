/*
 * Checks EntryTotalsTexts on the income side against small 收入表 contents. The texts cover the
 * record count, the distinct items, members and accounts, and the sum of 金额. totalsOf builds each
 * case in a fresh program folder and reads the table back through OpenQuery before formatting.
 */
#include "BookkeepingFixture.h"
#include "bookkeeping/EntrySide.h"
#include "bookkeeping/EntryTotals.h"
#include "data/Connection.h"
#include "support/PrintQString.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

namespace {

QStringList totalsOf(const std::vector<std::array<QVariant, 4>>& rows) {
    TestProgramFolder folder;
    for (const auto& row : rows) {
        // An amount given as text is one the program would refuse: stored as another program stores it.
        const bool text = row[2].typeId() == QMetaType::QString;
        AddRow(QStringLiteral("收入表"), {{"时间", u("2024-3-1")},
                                          {"项目", row[0]},
                                          {"收付款人", row[1]},
                                          {"金额", text ? QVariant() : row[2]},
                                          {"账户", row[3]}});
        // The row just added is found as the one with the largest _rowid_.
        if (text)
            Connection::of(folder.databasePath())
                .execute(
                    QStringLiteral("update 收入表 set 金额 = ? where _rowid_ = (select max(_rowid_) from "
                                   "收入表)"),
                    {row[2]});
    }
    Recordset entries = OpenQuery(Database::ofProgramFolder(), QStringLiteral("收入表"));
    return EntryTotalsTexts(IncomeSide(), entries);
}

} // namespace

TEST(EntryTotals, CountsNamesAsTheTableTellsThemApartAndSumsToTheCent) {
    struct Case {
        const char* what;
        std::vector<std::array<QVariant, 4>> rows;
        QStringList expected;
    };
    const QVariant none;
    // Each expected list has six slots: the fourth holds the sum and is empty when no amount is
    // present, and the sixth is empty in every case.
    const std::vector<Case> cases = {
        {"no records",
         {},
         {u("0天(次)记录"), u("收入项数：0"), u("成员总数：0"), QString(), u("账户总数：0"), QString()}},
        {"no amounts",
         {{u("工资"), none, none, none}},
         {u("1天(次)记录"), u("收入项数：1"), u("成员总数：1"), QString(), u("账户总数：1"), QString()}},
        {"a sum of millions rounds its tenth in decimal",
         {{u("工资"), u("张三"), 9999999.9, u("现金")}, {u("工资"), u("张三"), 0.05, u("现金")}},
         {u("2天(次)记录"), u("收入项数：1"), u("成员总数：1"), u("￥10,000,000.0元"), u("账户总数：1"),
          QString()}},
        {"Latin letters without their case, no value a group of its own",
         {{u("Gift"), u("Tom"), 0.1, u("A")}, {u("gift"), u("TOM"), 0.2, u("a")}, {none, none, none, none}},
         {u("3天(次)记录"), u("收入项数：2"), u("成员总数：2"), u("￥.3元"), u("账户总数：2"), QString()}},
        {"whole numbers, and a text another program stored counts its leading number",
         {{u("工资"), u("张三"), qlonglong(1000), u("现金")}, {u("工资"), u("张三"), u("12.5元"), u("现金")}},
         {u("2天(次)记录"), u("收入项数：1"), u("成员总数：1"), u("￥1,012.5元"), u("账户总数：1"),
          QString()}},
        {"other letters keep their case",
         {{u("Ä"), u("张三"), 1000, u("现金")}, {u("ä"), u("张三"), 2500.55, u("现金")}},
         {u("2天(次)记录"), u("收入项数：2"), u("成员总数：1"), u("￥3,500.6元"), u("账户总数：1"),
          QString()}},
    };
    // Each case runs in its own folder, so no rows carry over. For example, 9999999.9 + 0.05 =
    // 9,999,999.95 must show as ￥10,000,000.0元. Gift, gift and a null row make 2 items: the two
    // spellings count as one and the null counts as another.
    for (const Case& c : cases)
        EXPECT_EQ(totalsOf(c.rows), c.expected) << c.what;
}
