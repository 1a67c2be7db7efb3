// A file whose tables carry a column of their own after the program's fields, as a restore takes one
// in: every read of whole records gives the program's fields alone, and a record the program writes
// anew keeps what it held in that column.

#include "data/AccountQueries.h"
#include "data/AdjustAccountTotal.h"
#include "data/BudgetQueries.h"
#include "data/Connection.h"
#include "data/DataControl.h"
#include "data/Database.h"
#include "data/DebtReportQueries.h"
#include "data/EntryQueries.h"
#include "data/LoanQueries.h"
#include "data/LoanRepayments.h"
#include "data/LoanTables.h"
#include "data/OpenQuery.h"
#include "data/ProgramFolder.h"
#include "data/ProgramSchema.h"
#include "data/StoredRecord.h"
#include "data/TransactionScope.h"
#include "data/TransferQueries.h"
#include "data/ValueText.h"
#include "services/OpenDataConnection.h"
#include "support/PrintQString.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

QStringList namesOf(const Recordset& records) {
    QStringList names;
    for (int i = 0; i < records.FieldCount(); ++i)
        names << const_cast<Recordset&>(records).Fields(i).Name();
    return names;
}

void runSql(const QString& sql) {
    Database::ofProgramFolder().connection().execute(sql);
}

} // namespace

TEST(ExtraColumns, EveryReadOfWholeRecordsGivesTheProgramsFieldsAlone) {
    TestProgramFolder folder;
    AddExtraColumns(folder.path());
    const Database& database = Database::ofProgramFolder();
    for (const SchemaTable& table : DatabaseTables())
        runSql(QStringLiteral("insert into \"%1\" (备注2) values ('另记')").arg(table.name));
    const struct {
        const char* read;
        const SchemaTable& table;
        std::function<Recordset()> open;
    } cases[] = {
        {"a table bound to a data control", IncomeTable(),
         [] {
             DataControl control;
             OpenDataConnection(control);
             control.setRecordSource(IncomeTable().name);
             control.Refresh();
             return control.Recordset();
         }},
        {"one record", ExpenseTable(), [&] { return StoredRecord(database, ExpenseTable().name, 1); }},
        {"one entry", IncomeTable(), [&] { return EntryRecord(database, IncomeTable(), 1); }},
        {"the accounts", AccountTable(), [&] { return AccountRecords(database); }},
        {"the transfers", TransferTable(), [&] { return TransferRecords(database); }},
        {"the loans", BorrowingTable(), [&] { return LoanRecords(database, BorrowingTable()); }},
        {"the unpaid loans", LendingTable(), [&] { return LoanRecords(database, LendingTable(), true); }},
        {"one loan", LendingTable(), [&] { return LoanRecord(database, LendingTable(), 1); }},
        {"a loan's repayments", BorrowingRepaymentTable(),
         [&] { return RepaymentRecords(database, BorrowingRepaymentTable(), {}); }},
        {"the debt report", BorrowingTable(),
         [&] { return DebtReportRecords(database, BorrowingTable(), {}); }},
        {"a month's budget", BudgetTable(),
         [&] { return MonthBudgetRecords(database, QStringLiteral("2024-03"), QString()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        const Recordset records = c.open();
        EXPECT_EQ(namesOf(records), c.table.fieldNames());
    }
}

// The account's row is written anew by every change of a running total; the column of the file's own
// keeps its value, whatever its type, byte for byte.
TEST(ExtraColumns, ARewrittenRecordKeepsWhatItHeldInAColumnOfTheFilesOwn) {
    const struct {
        const char* held;
        const char* value; // as SQL
        QString stored;
    } cases[] = {
        {"a text", "'旧账号'", u("text:E697A7E8B4A6E58FB7")},
        {"a blob", "x'00FF10'", u("blob:00FF10")},
        {"a text that is not UTF-8", "cast(x'C328' as text)", u("text:C328")},
        {"a text with a NUL character", "cast(x'410042' as text)", u("text:410042")},
        {"nothing", "null", u("null:")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        TestProgramFolder folder;
        AddExtraColumns(folder.path());
        runSql(QStringLiteral("insert into 账户表 (账户名称, 收入金额, 备注2) values ('现金', 10, %1)")
                   .arg(QString::fromUtf8(c.value)));
        runSql(QStringLiteral("insert into 账户表 (账户名称, 备注2) values ('银行', 'b')"));
        AdjustAccountTotal(Database::ofProgramFolder(), u("现金"), AccountTotal::Income, 250);
        EXPECT_EQ(TableText(u("账户表")), (QStringList{u("银行||||||||"), u("现金||12.5||||||")}));
        EXPECT_EQ(ExtraColumnOfRows(u("账户表")), (QStringList{u("text:62"), c.stored}));
    }
}

// A loan is written anew with what it has repaid when a repayment is stored. The file's own key is the
// rowid under another name: the new record is the one with the new key, never back under the old one.
TEST(ExtraColumns, ALoanWrittenAnewWithItsRepaymentsKeepsTheColumnOfTheFilesOwn) {
    TestProgramFolder folder;
    AddExtraColumns(folder.path());
    runSql(u("insert into 借入表 (时间, 账户, 借款金额, 区别, 区别1, 备注2) values "
             "('2024-03-01', '现金', 100, 1, '2024-03-01 08:00:00', x'BEEF'), "
             "('2024-03-02', '银行', 50, 2, '2024-03-02 08:00:00', null)"));
    const Database& database = Database::ofProgramFolder();
    const auto stored = StoreRepayments(database, BorrowingTables(), 1, nullptr,
                                        {{u("2024-03-05"), u("现金"), 40, u("张三"), QVariant()}});
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(TableText(u("借入表")),
              (QStringList{u("2024-03-02|银行||50||||||2|2024-03-02 08:00:00"),
                           u("2024-03-01|现金||100|40|60||||1|2024-03-01 08:00:00")}));
    EXPECT_EQ(ExtraColumnOfRows(u("借入表")), (QStringList{u("null:"), u("blob:BEEF")}));
    EXPECT_EQ(ExtraColumnOfRows(u("借入还款表")), QStringList{u("null:")});
    const Recordset loan = LoanRecord(database, BorrowingTable(), stored->loan);
    ASSERT_EQ(loan.RecordCount(), 1);
    EXPECT_EQ(ValueText(loan.Value(u("已还款"))), u("40"));
    EXPECT_EQ(stored->loan, 3);
}
