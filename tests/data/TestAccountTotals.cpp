/*
 * Tests that moving an account's totals in 账户表 changes only the named total, in whole cents, and
 * rewrites that account's row as the table's last row. tableRows reads a table back as text rows,
 * and addAccounts stores rows from that same text, so a case's accounts and its expected table are
 * written alike. Each check opens a fresh TestProgramFolder first, because the helpers and the
 * adjustments all use the program folder's database. The tests also cover how each booking and
 * each edit moves a total, how a failure undoes the whole action, and how RewriteRecord carries
 * fields to a new row.
 */
#include "data/AccountBooking.h"
#include "data/AdjustAccountTotal.h"
#include "data/Connection.h"
#include "data/DataControl.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/MoneyText.h"
#include "data/ProgramFolder.h"
#include "data/RewriteRecord.h"
#include "data/TransactionScope.h"
#include "data/ValueText.h"
#include "services/OpenDataConnection.h"
#include "support/PrintQString.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A table's rows in natural order, each as its fields' plain texts joined by "|"; no value reads "∅"
// so that an empty total can be told from 0.
QStringList tableRows(const QString& table) {
    DataControl control;
    OpenDataConnection(control);
    control.setRecordSource(table);
    control.Refresh();
    QStringList rows;
    for (Recordset& rs = control.Recordset(); !rs.IsEOF(); rs.MoveNext()) {
        QStringList fields;
        // Every field is read in stored order, so each expected text lists its values in 账户表's
        // field order, as the column line above Cash gives them.
        for (int f = 0; f < rs.FieldCount(); ++f)
            fields << (rs.Value(f).isNull() ? QStringLiteral("∅") : ValueText(rs.Value(f)));
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

// 账户名称|初始金额|收入金额|支出金额|转账金额|还款金额|借款金额|区别|区别1
const QString Cash = QStringLiteral("现金|100|500|0|∅|∅|-20.5|1|2026-01-02 03:04:05");
// Bank's opening amount and income are empty, which lets a case show an empty total counting as 0
// while the empty opening amount stays empty.
const QString Bank = QStringLiteral("银行|∅|∅|200|10|∅|∅|2|2026-02-03 04:05:06");
// Wallet's income of 0.1 plus 20 cents reads 0.3, and its repayment of -5 plus 3 cents reads
// -4.97.
const QString Wallet = QStringLiteral("钱包|0|0.1|∅|∅|-5|∅|3|2026-03-04 05:06:07");
// SecondBank shares the name 银行 with Bank, for the case where two accounts have one name.
const QString SecondBank = QStringLiteral("银行|50|7|∅|∅|∅|∅|4|2026-04-05 06:07:08");

// Turns each row text back into values: "∅" becomes a null value and every other field stays a
// text, added in the table's field order, so the rows tableRows reads back match these texts.
void addAccounts(const QStringList& rows) {
    for (const QString& row : rows) {
        QVariantList values;
        for (const QString& text : row.split(QLatin1Char('|')))
            values << (text == QStringLiteral("∅") ? QVariant() : QVariant(text));
        AddRowInFieldOrder(QStringLiteral("账户表"), values);
    }
}

// changeCents counts cents: 8000 on 现金's income of 500 gives 580, and -60000 gives -100.
void adjust(const QString& account, AccountTotal total, qint64 changeCents) {
    AdjustAccountTotal(Database::ofProgramFolder(), account, total, changeCents);
}

struct Adjustment {
    QString account;
    AccountTotal total;
    qint64 changeCents;
};

// what labels the case in failure output; accounts are added and adjustments made in list order,
// and expected is the whole table afterwards.
struct AdjustCase {
    const char* what;
    QStringList accounts;
    std::vector<Adjustment> adjustments;
    QStringList expected;
};

} // namespace

TEST(AccountTotals, AdjustingMovesOneTotalOfTheFirstAccountOfThatNameAndRewritesItsRowLast) {
    // In the last case the first 银行 row gets 100 cents, going from empty to 1, and moves last. The
    // second adjustment then finds SecondBank as the first of that name and takes it from 7 to 9.
    // In the five-totals case 钱包 gains 1, 2, 3 and 4 cents on four fields, so its repayment reads
    // -5 + 0.03 = -4.97.
    const std::vector<AdjustCase> cases = {
        {"a raise; the row moves last, keeping 0, a negative total, empty totals and its stamps",
         {Cash, Bank, Wallet},
         {{QStringLiteral("现金"), AccountTotal::Income, 8000}},
         {Bank, Wallet, QStringLiteral("现金|100|580|0|∅|∅|-20.5|1|2026-01-02 03:04:05")}},
        {"a total may go negative",
         {Cash, Bank, Wallet},
         {{QStringLiteral("现金"), AccountTotal::Income, -60000}},
         {Bank, Wallet, QStringLiteral("现金|100|-100|0|∅|∅|-20.5|1|2026-01-02 03:04:05")}},
        {"an empty total counts 0 and the empty opening amount stays empty",
         {Cash, Bank, Wallet},
         {{QStringLiteral("银行"), AccountTotal::Income, -3000}},
         {Cash, Wallet, QStringLiteral("银行|∅|-30|200|10|∅|∅|2|2026-02-03 04:05:06")}},
        {"a change of 0 still rewrites the row last",
         {Cash, Bank, Wallet},
         {{QStringLiteral("现金"), AccountTotal::Expense, 0}},
         {Bank, Wallet, Cash}},
        {"each of the five totals is its own field",
         {Cash, Bank, Wallet},
         {{QStringLiteral("钱包"), AccountTotal::Expense, 1},
          {QStringLiteral("钱包"), AccountTotal::Transfer, 2},
          {QStringLiteral("钱包"), AccountTotal::Repayment, 3},
          {QStringLiteral("钱包"), AccountTotal::Loan, 4}},
         {Cash, Bank, QStringLiteral("钱包|0|0.1|0.01|0.02|-4.97|0.04|3|2026-03-04 05:06:07")}},
        {"amounts add in cents, not in binary fractions",
         {Cash, Bank, Wallet},
         {{QStringLiteral("钱包"), AccountTotal::Income, 20}},
         {Cash, Bank, QStringLiteral("钱包|0|0.3|∅|∅|-5|∅|3|2026-03-04 05:06:07")}},
        {"a transfer's two accounts carry nothing from one row into the other",
         {Cash, Bank, Wallet},
         {{QStringLiteral("现金"), AccountTotal::Transfer, -2500},
          {QStringLiteral("银行"), AccountTotal::Transfer, 2500}},
         {Wallet, QStringLiteral("现金|100|500|0|-25|∅|-20.5|1|2026-01-02 03:04:05"),
          QStringLiteral("银行|∅|∅|200|35|∅|∅|2|2026-02-03 04:05:06")}},
        {"an unknown account changes nothing, not even the order",
         {Cash, Bank, Wallet},
         {{QStringLiteral("存折"), AccountTotal::Income, 100}, {QString(), AccountTotal::Income, 100}},
         {Cash, Bank, Wallet}},
        {"of two accounts of one name the first changes; the next adjustment finds the other",
         {Bank, Cash, SecondBank},
         {{QStringLiteral("银行"), AccountTotal::Income, 100},
          {QStringLiteral("银行"), AccountTotal::Income, 200}},
         {Cash, QStringLiteral("银行|∅|1|200|10|∅|∅|2|2026-02-03 04:05:06"),
          QStringLiteral("银行|50|9|∅|∅|∅|∅|4|2026-04-05 06:07:08")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder per case, so each case begins with only the accounts it adds and no row of
        // an earlier case remains.
        TestProgramFolder folder;
        addAccounts(c.accounts);
        for (const auto& a : c.adjustments)
            adjust(a.account, a.total, a.changeCents);
        EXPECT_EQ(tableRows(QStringLiteral("账户表")), c.expected);
    }
}

TEST(AccountTotals, AFailedRewriteLosesNoAccountAndTheActionIsUndoneWhole) {
    TestProgramFolder folder;
    addAccounts({Cash, Bank, Wallet});
    // Both tables are read before the trigger exists, so each can be compared afterwards, order
    // included.
    const QStringList accountsBefore = tableRows(QStringLiteral("账户表"));
    const QStringList entriesBefore = tableRows(QStringLiteral("收入表"));
    // The delete goes through; the new row can't be stored.
    Connection::of(folder.databasePath())
        .execute(QStringLiteral(
            "create trigger refuse before insert on 账户表 begin select raise(abort, 'full'); end"));

    // The trigger refuses the insert; equal rows afterwards, with 现金 still first, show that its
    // removal was undone along with the refused insert.
    EXPECT_THROW(adjust(QStringLiteral("现金"), AccountTotal::Income, 100), DatabaseError);
    EXPECT_EQ(tableRows(QStringLiteral("账户表")), accountsBefore);

    // Inside an outer TransactionScope the adjustment throws before commit, so the scope ends
    // without committing; FAIL is reached only if no error came.
    try {
        TransactionScope save;
        AddRow(QStringLiteral("收入表"),
               {{"时间", QStringLiteral("2026-5-1")}, {"金额", 10}, {"账户", "银行"}});
        adjust(QStringLiteral("银行"), AccountTotal::Income, 1000);
        save.commit();
        FAIL() << "the account was rewritten";
    } catch (const DatabaseError&) {
    }
    // The 收入表 row added in the same scope is gone as well, so the whole action was undone, not
    // just the account's rewrite.
    EXPECT_EQ(tableRows(QStringLiteral("账户表")), accountsBefore);
    EXPECT_EQ(tableRows(QStringLiteral("收入表")), entriesBefore);
}

TEST(AccountTotals, ATotalBeyondWhatIsHeldToTheCentIsRefusedBeforeAnyWrite) {
    TestProgramFolder folder;
    addAccounts({Cash, Bank});
    DataControl accounts;
    OpenDataConnection(accounts);
    accounts.setRecordSource(QStringLiteral("账户表"));
    accounts.Refresh();
    // 现金's income is set to the largest amount held to the cent, so raising it by one cent goes
    // past it.
    accounts.Recordset().Fields(QStringLiteral("收入金额")).setValue(CentsToAmount(LargestAmountCents));
    accounts.Recordset().Update();

    // The message names the account and the total, whatever the length of the account's name.
    const QString longName = QString(20000, QChar(u'长'));
    // The same limit on the negative side: a loan total at minus the largest amount, which -1 cent
    // passes. The name of 20000 characters checks that the message shortens it.
    AddRow(QStringLiteral("账户表"),
           {{"账户名称", longName}, {"借款金额", CentsToAmount(-LargestAmountCents)}});
    const QStringList before = tableRows(QStringLiteral("账户表"));
    // named is the text the error message must start with; for the long name only its first 40
    // characters and an ellipsis appear. 银行's expense of 200 plus LargestAmountCents + 1 cents is
    // past the largest.
    const struct {
        QString account;
        AccountTotal total;
        qint64 change;
        QString named;
    } cases[] = {
        {QStringLiteral("现金"), AccountTotal::Income, 1, QStringLiteral("账户“现金”的收入金额")},
        {QStringLiteral("银行"), AccountTotal::Expense, LargestAmountCents + 1,
         QStringLiteral("账户“银行”的支出金额")},
        {longName, AccountTotal::Loan, -1,
         QStringLiteral("账户“%1…”的借款金额").arg(QString(40, QChar(u'长')))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named.toStdString());
        try {
            adjust(c.account, c.total, c.change);
            ADD_FAILURE() << "adjusted";
        } catch (const DatabaseError& error) {
            EXPECT_TRUE(error.message().startsWith(c.named)) << error.message().toStdString();
            // However long the account name, the message stays under 120 characters.
            EXPECT_LT(error.message().size(), 120);
            // Only the cause: a save and a delete meet it alike, and each tells its own outcome.
            EXPECT_TRUE(error.message().endsWith(QStringLiteral("（最大 70,368,744,177,664.00）。")))
                << error.message().toStdString();
        }
    }
    // No refused case changed any row or the order of the rows, so each was refused before its row
    // was removed.
    EXPECT_EQ(tableRows(QStringLiteral("账户表")), before);
    // One cent down is allowed; the rewritten 现金 row is now last, and its third field, 收入金额, holds
    // the largest amount less a cent.
    adjust(QStringLiteral("现金"), AccountTotal::Income, -1);
    EXPECT_EQ(tableRows(QStringLiteral("账户表")).last().section(QLatin1Char('|'), 2, 2),
              ValueText(CentsToAmount(LargestAmountCents - 1)));
}

TEST(AccountTotals, EachBookingMovesItsTotalItsWayAndADeleteMovesItBack) {
    struct BookingCase {
        AccountBooking booking;
        int field; // in 账户表's stored order
        QString stored;
    };
    const std::vector<BookingCase> cases = {
        {AccountBooking::IncomeEntry, 2, QStringLiteral("12.34")},
        {AccountBooking::ExpenseEntry, 3, QStringLiteral("12.34")},
        {AccountBooking::TransferOut, 4, QStringLiteral("-12.34")},
        {AccountBooking::TransferIn, 4, QStringLiteral("12.34")},
        {AccountBooking::LoanBorrowed, 6, QStringLiteral("12.34")},
        {AccountBooking::LoanLent, 6, QStringLiteral("-12.34")},
        {AccountBooking::RepaymentMade, 5, QStringLiteral("-12.34")},
        {AccountBooking::RepaymentReceived, 5, QStringLiteral("12.34")},
    };
    // The case list must have as many entries as AccountBookingRules, so a booking rule added
    // without a case here fails the test.
    ASSERT_EQ(AccountBookingRules().size(), cases.size());
    // Every total starts empty, so after storing, the field holds just the signed 12.34 the
    // booking gives it.
    const QString empty = QStringLiteral("卡|∅|∅|∅|∅|∅|∅|9|2026-06-07 08:09:10");
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.booking));
        TestProgramFolder folder;
        addAccounts({empty});
        const Database& database = Database::ofProgramFolder();
        // Storing moves the case's field in the booking's direction: an outgoing transfer, a lent
        // loan and a repayment made each store -12.34.
        BookAccountAmount(database, c.booking, BookingMove::Store, QStringLiteral("卡"), 12.34);
        QStringList expected = empty.split(QLatin1Char('|'));
        expected[c.field] = c.stored;
        EXPECT_EQ(tableRows(QStringLiteral("账户表")), QStringList{expected.join(QLatin1Char('|'))});

        BookAccountAmount(database, c.booking, BookingMove::Delete, QStringLiteral("卡"), 12.34);
        // Deleting moves the field back by the same amount, leaving 0 rather than an empty total.
        expected[c.field] = QStringLiteral("0");
        EXPECT_EQ(tableRows(QStringLiteral("账户表")), QStringList{expected.join(QLatin1Char('|'))});
        // No amount books nothing.
        BookAccountAmount(database, c.booking, BookingMove::Store, QStringLiteral("卡"), QVariant());
        EXPECT_EQ(tableRows(QStringLiteral("账户表")), QStringList{expected.join(QLatin1Char('|'))});
    }
}

TEST(AccountTotals, AnEditBooksTheChangeOrMovesTheWholeAmountToTheOtherAccount) {
    struct EditCase {
        const char* what;
        AccountBooking booking;
        QString oldAccount;
        QVariant oldAmount;
        QString newAccount;
        QVariant newAmount;
        QStringList expected;
    };
    // 甲 holds 1000 of income and 1000 of expense; 乙 holds 300 of expense.
    const QString a = QStringLiteral("甲|∅|1000|1000|∅|∅|∅|1|2026-01-01 00:00:00");
    const QString b = QStringLiteral("乙|∅|∅|300|∅|∅|∅|2|2026-01-01 00:00:00");
    // On one account only the difference is booked: 1000 - 100 + 150 = 1050 income. Moved to 乙,
    // 甲's expense loses the old 100 (900), 乙's gains the new 40 (340), and 甲 is rewritten before
    // 乙. With no row for 丙, only 乙 changes and 甲 keeps its place.
    const std::vector<EditCase> cases = {
        {"a raise on one account",
         AccountBooking::IncomeEntry,
         QStringLiteral("甲"),
         100,
         QStringLiteral("甲"),
         150,
         {b, QStringLiteral("甲|∅|1050|1000|∅|∅|∅|1|2026-01-01 00:00:00")}},
        {"a cut on one account",
         AccountBooking::ExpenseEntry,
         QStringLiteral("甲"),
         150,
         QStringLiteral("甲"),
         100,
         {b, QStringLiteral("甲|∅|1000|950|∅|∅|∅|1|2026-01-01 00:00:00")}},
        {"an amount left empty before",
         AccountBooking::IncomeEntry,
         QStringLiteral("甲"),
         QVariant(),
         QStringLiteral("甲"),
         12.34,
         {b, QStringLiteral("甲|∅|1012.34|1000|∅|∅|∅|1|2026-01-01 00:00:00")}},
        {"moved to another account with a new amount",
         AccountBooking::ExpenseEntry,
         QStringLiteral("甲"),
         100,
         QStringLiteral("乙"),
         40,
         {QStringLiteral("甲|∅|1000|900|∅|∅|∅|1|2026-01-01 00:00:00"),
          QStringLiteral("乙|∅|∅|340|∅|∅|∅|2|2026-01-01 00:00:00")}},
        {"moved away from an account that has no row",
         AccountBooking::IncomeEntry,
         QStringLiteral("丙"),
         100,
         QStringLiteral("乙"),
         100,
         {a, QStringLiteral("乙|∅|100|300|∅|∅|∅|2|2026-01-01 00:00:00")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        addAccounts({a, b});
        BookAccountEdit(Database::ofProgramFolder(), c.booking, c.oldAccount, c.oldAmount, c.newAccount,
                        c.newAmount);
        EXPECT_EQ(tableRows(QStringLiteral("账户表")), c.expected);
    }
}

TEST(AccountTotals, RewriteRecordCarriesTheListedFieldsAndLeavesTheNewRowCurrent) {
    TestProgramFolder folder;
    // The first row holds every listed field and also 备注; the second holds only account, amount
    // and 区别.
    AddRow(QStringLiteral("借出表"), {{"时间", QStringLiteral("2026-1-5")},
                                      {"账户", "现金"},
                                      {"借款金额", 2000},
                                      {"备注", "旧"},
                                      {"区别", 1},
                                      {"区别1", QStringLiteral("2026-01-05 10:00:00")}});
    AddRow(QStringLiteral("借出表"), {{"账户", "银行"}, {"借款金额", 50}, {"区别", 2}});
    // After Refresh the current record is the first row, which is the one RewriteRecord rewrites.
    DataControl adodc3;
    OpenDataConnection(adodc3);
    adodc3.setRecordSource(QStringLiteral("借出表"));
    adodc3.Refresh();
    Recordset& rs = adodc3.Recordset();
    // The field list names which stored values move to the new row, and the last argument sets 已还款
    // and 剩余金额 on it instead.
    RewriteRecord(rs,
                  {QStringLiteral("时间"), QStringLiteral("账户"), QStringLiteral("借款金额"),
                   QStringLiteral("已还款"), QStringLiteral("剩余金额"), QStringLiteral("区别"),
                   QStringLiteral("区别1")},
                  {{QStringLiteral("已还款"), 500}, {QStringLiteral("剩余金额"), 1500}});
    EXPECT_EQ(rs.Value(QStringLiteral("已还款")).toDouble(), 500);
    // Position 2 is the new row, now last in natural order, so the record set is left on it.
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    // 备注 is not in the list, so the new record goes without it.
    EXPECT_EQ(tableRows(QStringLiteral("借出表")),
              (QStringList{QStringLiteral("∅|银行|∅|50|∅|∅|∅|∅|∅|2|∅"),
                           QStringLiteral("2026-01-05|现金|∅|2000|500|1500|∅|∅|∅|1|2026-01-05 10:00:00")}));
}

// Another program stored an account's opening amount and its stamp as no cell of the program would (a
// text that is not UTF-8, a blob holding a NUL, a text that names no amount, ±∞, a whole number past the
// cents): a booking rewrites the row with each of them as it was stored, never refusing it.
TEST(AccountTotals, ABookingKeepsTheBytesTheAccountsOtherFieldsHold) {
    // Each case stores an opening amount and a stamp as SQL expressions, written into the insert
    // as they stand.
    const struct {
        const char* opening;
        const char* stamp;
    } cases[] = {
        {"cast(x'C328' as text)", "x'00FF'"},
        {"'12,5'", "'1e3'"},
        {"9e999", "-9e999"},
        {"9007199254740993", "9007199254740993"},
    };
    // Each field's kind and its bytes, a real's as SQLite writes it back exactly.
    const auto exactly = [](const char* field) {
        // Each field is read as its storage type joined to its bytes, or to SQLite's quote of a
        // real, so a change of type or of a single byte shows in the comparison where toString
        // could hide it.
        return QStringLiteral(
                   "typeof(%1) || ':' || case typeof(%1) when 'real' then quote(%1) else hex(%1) end")
            .arg(QString::fromUtf8(field));
    };
    const QString read =
        QStringLiteral("select %1, %2, 收入金额 from 账户表").arg(exactly("初始金额"), exactly("区别1"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opening);
        TestProgramFolder folder;
        // The insert goes through a plain connection to the database file, so the values are
        // stored as SQLite makes them, not as the program would.
        Connection::of(ProgramFolder::file(DatabaseFileName))
            .execute(QStringLiteral("insert into 账户表 (账户名称, 初始金额, 收入金额, 区别1) values "
                                    "('现金', %1, 10, %2)")
                         .arg(QLatin1String(c.opening), QLatin1String(c.stamp)));
        // The fields' kinds and bytes before the booking, for comparison with those after it.
        Recordset before = Recordset::Open(ProgramFolder::file(DatabaseFileName), read);
        ASSERT_EQ(before.RecordCount(), 1);
        BookAccountAmount(Database::ofProgramFolder(), AccountBooking::IncomeEntry, BookingMove::Store,
                          QStringLiteral("现金"), 5);
        Recordset row = Recordset::Open(ProgramFolder::file(DatabaseFileName), read);
        ASSERT_EQ(row.RecordCount(), 1);
        EXPECT_EQ(row.Value(0).toString(), before.Value(0).toString());
        EXPECT_EQ(row.Value(1).toString(), before.Value(1).toString());
        // The booking itself still acts: income of 10 plus 5 reads 15.
        EXPECT_EQ(ValueText(row.Value(2)), QStringLiteral("15"));
    }
}
