/*
 * Tests LoanTotalsSeries, which totals a loans table's 借款金额 for each value of a chosen name field
 * and returns the names and totals as a BarSeries. The loan helper adds rows through AddRow to the
 * database of a fresh TestProgramFolder, and each series is then read through
 * Database::ofProgramFolder().
 */
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/LoanTotalsSeries.h"
#include "data/ProgramSchema.h"
#include "support/PrintQString.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

namespace {

void loan(const SchemaTable& table, const QVariant& borrower, const QVariant& lender,
          const QVariant& amount) {
    // Any of the three values may be a null QVariant, standing for a loan with no name or no
    // amount.
    AddRow(table.name, {{"借款人", borrower}, {"放款人", lender}, {"借款金额", amount}});
}

// The totals come to the cent, in the order of the people's names, whichever loans table and side.
TEST(LoanTotalsSeries, SumEachPersonsLoansToTheCent) {
    TestProgramFolder folder;
    const SchemaTable& borrowing = BorrowingTable();
    loan(borrowing, u("张三"), u("银行"), 0.1);
    loan(borrowing, u("李四"), u("银行"), QVariant());
    loan(borrowing, u("张三"), u("朋友"), 0.2);
    loan(borrowing, QVariant(), u("朋友"), 1000000.01);
    loan(borrowing, u("李四"), u("银行"), QVariant());
    loan(borrowing, QVariant(), u("银行"), 2000000.02);
    loan(LendingTable(), u("王五"), u("张三"), 75.5);

    const BarSeries borrowers = LoanTotalsSeries(Database::ofProgramFolder(), borrowing, u("借款人"));
    // Rows with a null borrower form their own bar, and it comes first, before the named people.
    EXPECT_EQ(borrowers.names, QStringList({QString(), u("张三"), u("李四")}));
    // Worked totals: the unnamed borrower has 1000000.01 + 2000000.02 = 3000000.03, 张三 has 0.1 +
    // 0.2 = 0.3 to the cent, and 李四, whose loans all lack an amount, has 0.
    EXPECT_EQ(borrowers.values, (std::vector<double>{3000000.03, 0.3, 0}));

    const BarSeries lenders = LoanTotalsSeries(Database::ofProgramFolder(), borrowing, u("放款人"));
    EXPECT_EQ(lenders.names, QStringList({u("朋友"), u("银行")}));
    // 朋友 totals 0.2 + 1000000.01 = 1000000.21, and 银行 totals 0.1 + 2000000.02 = 2000000.12.
    EXPECT_EQ(lenders.values, (std::vector<double>{1000000.21, 2000000.12}));

    const BarSeries lent = LoanTotalsSeries(Database::ofProgramFolder(), LendingTable(), u("借款人"));
    EXPECT_EQ(lent.names, QStringList({u("王五")}));
    EXPECT_EQ(lent.values, (std::vector<double>{75.5}));
}

TEST(LoanTotalsSeries, NoLoansGiveNoBarsAndAFieldTheTableLacksIsRefused) {
    TestProgramFolder folder;
    EXPECT_TRUE(LoanTotalsSeries(Database::ofProgramFolder(), BorrowingTable(), u("借款人")).values.empty());
    // The field is text shaped like a query fragment rather than a column of the table, and it
    // throws DatabaseError.
    EXPECT_THROW(LoanTotalsSeries(Database::ofProgramFolder(), BorrowingTable(), u("1) from 借入表; --")),
                 DatabaseError);
}

} // namespace
