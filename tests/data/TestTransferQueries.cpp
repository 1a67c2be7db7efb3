#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/ProgramSchema.h"
#include "data/TransferQueries.h"
#include "support/PrintQString.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void transfer(const QVariant& from, const QVariant& to, const QVariant& amount) {
    AddRow(TransferTable().name, {{"转出账户", from}, {"转入账户", to}, {"转账金额", amount}});
}

// The transfers grid shows every field in the order of the table, every transfer in natural order; the
// save books the accounts and the amount the table holds for the record it stored.
TEST(TransferQueries, ReadEveryTransferAndOneByItsRecord) {
    TestProgramFolder folder;
    transfer(u("银行"), u("现金"), 50);
    transfer(u("现金"), QVariant(), 12.5);
    transfer(u("钱包"), u("银行"), 3);

    Recordset all = TransferRecords(Database::ofProgramFolder());
    EXPECT_EQ(all.FieldCount(), int(TransferTable().fields.size()));
    QStringList sources;
    for (; !all.IsEOF(); all.MoveNext())
        sources << all.Value(0).toString();
    EXPECT_EQ(sources, QStringList({u("银行"), u("现金"), u("钱包")}));

    Recordset second = StoredTransfer(Database::ofProgramFolder(), 2);
    ASSERT_EQ(second.RecordCount(), 1);
    EXPECT_EQ(second.FieldCount(), 3);
    EXPECT_EQ(second.Value(u("转出账户")).toString(), u("现金"));
    EXPECT_TRUE(second.Value(u("转入账户")).isNull());
    EXPECT_EQ(second.Value(u("转账金额")).toDouble(), 12.5);
    EXPECT_EQ(StoredTransfer(Database::ofProgramFolder(), 4).RecordCount(), 0);
}

TEST(TransferQueries, AReadWithoutADatabaseFileIsRefused) {
    TestProgramFolder folder;
    // A folder without the database file: every read is refused, and no file is made there.
    QTemporaryDir empty;
    const Database& nowhere = Database::of(empty.path());
    EXPECT_THROW(TransferRecords(nowhere), DatabaseError);
    EXPECT_THROW(StoredTransfer(nowhere, 1), DatabaseError);
    EXPECT_TRUE(QDir(empty.path()).isEmpty());
}

} // namespace
