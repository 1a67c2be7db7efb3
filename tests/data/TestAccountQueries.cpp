#include "data/AccountQueries.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "support/PrintQString.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <vector>

namespace {

// Stored as given, the empty text too, as another program may have stored it.
void addAccounts(const QString& databasePath, const std::vector<QVariant>& names) {
    for (const QVariant& name : names)
        Connection::of(databasePath).execute(u("insert into 账户表 (账户名称) values (?)"), {name});
}

struct NamesCase {
    const char* name;
    std::vector<QVariant> accounts;
    QStringList natural;
};

class AccountNamesRead : public ::testing::TestWithParam<NamesCase> {
protected:
    TestProgramFolder folder;
};

// The pop-up lists rely on natural order even where another tool's index on the name would give a
// read without an order the alphabetical one.
TEST_P(AccountNamesRead, GivesTheNamesInEachOrder) {
    Connection::of(folder.databasePath()).execute(u("create index 账户表_账户名称 on 账户表 (账户名称)"));
    addAccounts(folder.databasePath(), GetParam().accounts);
    EXPECT_EQ(AccountNames(Database::ofProgramFolder()), GetParam().natural);
}

INSTANTIATE_TEST_SUITE_P(Tables, AccountNamesRead,
                         ::testing::Values(NamesCase{"NoAccounts", {}, {}},
                                           NamesCase{"AddedOrderAgainstNameOrder",
                                                     {u("银行"), u("现金"), u("Bank"), u("工商")},
                                                     {u("银行"), u("现金"), u("Bank"), u("工商")}},
                                           // No name and the empty name both read as the empty text.
                                           NamesCase{"NoNameEmptyNameAndDuplicates",
                                                     {u("现金"), QVariant(), u("现金"), u(""), u("银行")},
                                                     {u("现金"), u(""), u("现金"), u(""), u("银行")}},
                                           NamesCase{"NamesThatDifferInCaseOnly",
                                                     {u("Cash"), u("bank"), u("CASH")},
                                                     {u("Cash"), u("bank"), u("CASH")}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The desktop's chart shows the first accounts in natural order, each with its balance from its
// opening amount and five totals, an empty one counting 0; its totals show what they hold together.
TEST(AccountBalancesRead, GivesTheFirstAccountsInNaturalOrderWithTheirBalances) {
    TestProgramFolder folder;
    Connection& database = Connection::of(folder.databasePath());
    database.execute(u("create index 账户表_账户名称 on 账户表 (账户名称)"));
    const auto add = [&](const QVariant& name, const QVariantList& amounts) {
        database.execute(u("insert into 账户表 (账户名称, 初始金额, 收入金额, 支出金额, 转账金额, 还款金额, "
                           "借款金额) values (?, ?, ?, ?, ?, ?, ?)"),
                         QVariantList{name} + amounts);
    };
    EXPECT_TRUE(AllAccountsBalance(Database::ofProgramFolder()).isEmpty());
    add(u("银行"), {100, 50.5, 20, -10, 3, 4});
    add(QVariant(), {QVariant(), QVariant(), 7, QVariant(), QVariant(), QVariant()});
    add(u("现金"), {1, 0, 0, 0, 0, 0});

    const AccountBalances two = FirstAccountBalances(Database::ofProgramFolder(), 2);
    EXPECT_EQ(two.names, QStringList({u("银行"), QString()}));
    EXPECT_EQ(two.balances, (std::vector<double>{127.5, -7}));
    EXPECT_EQ(FirstAccountBalances(Database::ofProgramFolder(), 7).names,
              QStringList({u("银行"), QString(), u("现金")}));
    EXPECT_EQ(AllAccountsBalance(Database::ofProgramFolder()).cents(), 12150);
    EXPECT_EQ(AccountRecords(Database::ofProgramFolder()).RecordCount(), 3);
}

TEST(AccountQueries, AReadWithoutADatabaseFileIsRefused) {
    TestProgramFolder folder;
    // A folder without the database file: every read is refused, and no file is made there.
    QTemporaryDir empty;
    const Database& nowhere = Database::of(empty.path());
    EXPECT_THROW(AccountNames(nowhere), DatabaseError);
    EXPECT_THROW(FirstAccountBalances(nowhere, 7), DatabaseError);
    EXPECT_THROW(AllAccountsBalance(nowhere), DatabaseError);
    EXPECT_THROW(AccountRecords(nowhere), DatabaseError);
    EXPECT_TRUE(QDir(empty.path()).isEmpty());
}

} // namespace
