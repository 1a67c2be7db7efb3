// A file whose tables carry a column of their own after the program's fields, as a restore takes one
// in: every read of whole records gives the program's fields alone.

#include "data/AccountQueries.h"
#include "data/BudgetQueries.h"
#include "data/Connection.h"
#include "data/DataControl.h"
#include "data/Database.h"
#include "data/DebtReportQueries.h"
#include "data/EntryQueries.h"
#include "data/LoanQueries.h"
#include "data/OpenQuery.h"
#include "data/ProgramFolder.h"
#include "data/ProgramSchema.h"
#include "data/StoredRecord.h"
#include "data/TransferQueries.h"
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

QStringList namesOf(const SchemaTable& table) {
    QStringList names;
    for (const SchemaField& field : table.fields)
        names << field.name;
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
        EXPECT_EQ(namesOf(records), namesOf(c.table));
    }
}
