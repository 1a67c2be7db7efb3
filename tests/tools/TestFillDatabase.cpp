/*
 * Tests FillDatabase on freshly prepared test folders. The account totals must agree with the
 * booked records, and loans on both sides must be never, partly or wholly repaid, with each
 * repayment keyed to its loan. The fill must keep the header's closed or open state and refuse a
 * second fill without changing a byte. A file that is not freshly prepared, or a fill without a
 * password, must be refused with nothing changed. The helpers read query values, raw bytes and the
 * header bytes directly, so each test can check the file from outside the filler.
 */
#include "FillDatabase.h"
#include "data/AccountBalance.h"
#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/HeaderGuard.h"
#include "data/MoneyText.h"
#include "data/PasswordHash.h"
#include "data/Recordset.h"
#include "support/TestProgramFolder.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Passed as the fill's password; the members the fill adds must match it.
const QString FamilyPassword = QStringLiteral("家里的密码");

// Returns the first column of the first row. It serves both sum(...) and count(*) queries.
double sumOf(const QString& path, const QString& sql, const QVariantList& parameters) {
    Recordset rs = Recordset::Open(path, sql, parameters);
    return rs.Value(0).toDouble();
}

// Raw bytes, so a test can compare a file before and after a call; a file that cannot be opened
// gives an empty array.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Compares the file's first three bytes with a fixed pattern, which these tests take as the closed
// header state.
bool headerClosed(const QString& path) {
    const QByteArray head = contents(path).left(3);
    return head == QByteArray("S\0\0", 3);
}

// Runs one statement on the file through the connection Connection::of gives for that path.
void execute(const QString& path, const QString& sql) {
    Connection::of(path).execute(sql);
}

} // namespace

TEST(FillDatabase, AccountTotalsAgreeWithWhatWasBooked) {
    TestProgramFolder folder;
    // The first option is the record count, checked below for both income and expense; entries may
    // go up to 2026-12-14.
    FillDatabase(folder.databasePath(), {300, 7, QDate(2026, 12, 14), FamilyPassword, 9});
    const QString db = folder.databasePath();
    EXPECT_EQ(Recordset::Open(db, QStringLiteral("收入表")).RecordCount(), 300);
    EXPECT_EQ(Recordset::Open(db, QStringLiteral("支出表")).RecordCount(), 300);

    // Each total is what the records that come into the account bring, less what leaves it: borrowed
    // money and repayments received come in; money lent and repayments made go out.
    struct Total {
        QString field;
        QString in;  // the sum of what comes in, by account
        QString out; // the sum of what leaves, or none
    };
    // Each row pairs an account field with the query summing what comes in and, where money can
    // leave, what goes out. For transfers, in is 转入账户 and out is 转出账户. For loans, in is 借入表 and
    // out is 借出表. For repayments, in is 借出还款表 and out is 借入还款表.
    const QList<Total> totals = {
        {QStringLiteral("收入金额"), QStringLiteral("select sum(金额) from 收入表 where 账户 = ?"),
         QString()},
        {QStringLiteral("支出金额"), QStringLiteral("select sum(金额) from 支出表 where 账户 = ?"),
         QString()},
        {QStringLiteral("转账金额"), QStringLiteral("select sum(转账金额) from 转账表 where 转入账户 = ?"),
         QStringLiteral("select sum(转账金额) from 转账表 where 转出账户 = ?")},
        {QStringLiteral("借款金额"), QStringLiteral("select sum(借款金额) from 借入表 where 账户 = ?"),
         QStringLiteral("select sum(借款金额) from 借出表 where 账户 = ?")},
        {QStringLiteral("还款金额"),
         QStringLiteral("select sum(还款金额) from 借出还款表 where 还款账户 = ?"),
         QStringLiteral("select sum(还款金额) from 借入还款表 where 还款账户 = ?")},
    };
    // An empty query stands for nothing leaving, so income and expense fields are compared with
    // the incoming sum alone.
    const auto booked = [&](const QString& sql, const QVariant& account) {
        return sql.isEmpty() ? 0.0 : sumOf(db, sql, {account});
    };
    Recordset accounts = Recordset::Open(db, QStringLiteral("账户表"));
    ASSERT_GT(accounts.RecordCount(), 0);
    for (; !accounts.IsEOF(); accounts.MoveNext()) {
        const QVariant name = accounts.Value(QStringLiteral("账户名称"));
        // Each account's stored field must equal in less out within 0.005, half a cent, which
        // absorbs floating-point error in the sums.
        for (const Total& total : totals)
            EXPECT_NEAR(accounts.Value(total.field).toDouble(),
                        booked(total.in, name) - booked(total.out, name), 0.005)
                << name.toString().toStdString() << " " << total.field.toStdString();
    }
    // Every entry falls on a real day no later than the last one asked for.
    Recordset late = Recordset::Open(db, QStringLiteral("select * from 收入表 where 时间 > '2026-12-14'"));
    // 时间 is compared as text, which orders year-month-day dates as the days themselves.
    EXPECT_EQ(late.RecordCount(), 0);
}

// Loans take turns at being never, partly and wholly repaid, on each side, by different members; each
// repayment finds its loan by the loan's keys written as text, and each loan's repaid and remaining
// amounts are exactly what its repayments leave.
TEST(FillDatabase, LoansAreNeverPartlyAndWhollyRepaidOnEachSide) {
    // One loan table with its repayment table, the field that names the loan's member, and whether
    // the repayers must be family members.
    struct Side {
        QString loans;
        QString repayments;
        QString member;
        bool membersRepay;
    };
    const QList<Side> sides = {
        {QStringLiteral("借入表"), QStringLiteral("借入还款表"), QStringLiteral("借款人"), true},
        {QStringLiteral("借出表"), QStringLiteral("借出还款表"), QStringLiteral("放款人"), false},
    };
    // The count of loans asked for and how many must end never, partly and wholly repaid. With 0
    // the filler's own count is used, which must give one never and one partly repaid loan.
    struct Case {
        const char* what;
        int loans; // 0: as many as the filler gives unless told
        int never, partly, wholly;
    };
    const QList<Case> cases = {
        {"the default count", 0, 1, 1, 0},
        {"three loans", 3, 1, 1, 1},
        {"seven loans", 7, 3, 2, 2},
    };
    // The three family member names, as an SQL list for the 还款人 check below.
    const QString members = QStringLiteral("('爸爸', '妈妈', '小明')");
    // A loan's 区别1 must be a full date-time written as text, seconds included.
    const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
    for (const Case& c : cases) {
        TestProgramFolder folder;
        const QString db = folder.databasePath();
        // Each case gets a new folder, so the counts of one case never mix with another's.
        FillOptions options{40, 5, QDate(2026, 12, 14), FamilyPassword};
        if (c.loans > 0) options.loans = c.loans;
        FillDatabase(db, options);
        for (const Side& side : sides) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(QString::fromUtf8(c.what), side.loans).toStdString());
            // The shared tail of the count and sum subqueries. A repayment belongs to a loan when
            // its 区别 equals the loan's integer 区别 cast to text and its 区别1 equals the loan's; the
            // closing parenthesis ends the subquery.
            const QString ofLoan =
                QStringLiteral(" from %1 r where r.区别 = cast(l.区别 as text) and r.区别1 = l.区别1)")
                    .arg(side.repayments);
            // It reads, for example, "(select count(*) from 借入还款表 r where r.区别 = cast(l.区别 as
            // text) and r.区别1 = l.区别1) as count", and the same with sum(还款金额) as repaid.
            Recordset loans = Recordset::Open(
                db, QStringLiteral(
                        "select l.区别, typeof(l.区别) as keyType, l.区别1, l.借款金额, l.已还款, "
                        "l.剩余金额, l.%1 as member, (select count(*)%2 as count, (select sum(还款金额)%2 "
                        "as repaid from %3 l order by l._rowid_")
                        .arg(side.member, ofLoan, side.loans));
            int never = 0, partly = 0, wholly = 0;
            QSet<QString> membersOfLoans;
            // key follows rowid order, so the loans must be numbered 1, 2, 3 in the order stored,
            // and 区别 must be stored as an integer, not as text.
            for (int key = 1; !loans.IsEOF(); loans.MoveNext(), ++key) {
                EXPECT_EQ(loans.Value(QStringLiteral("区别")).toInt(), key);
                EXPECT_EQ(loans.Value(QStringLiteral("keyType")).toString(), QStringLiteral("integer"));
                EXPECT_TRUE(stamp.match(loans.Value(QStringLiteral("区别1")).toString()).hasMatch());
                membersOfLoans.insert(loans.Value(QStringLiteral("member")).toString());
                const QVariant repaid = loans.Value(QStringLiteral("已还款"));
                const QVariant remaining = loans.Value(QStringLiteral("剩余金额"));
                // A loan with no repayments must have both 已还款 and 剩余金额 null, not 0 and the full
                // amount.
                if (loans.Value(QStringLiteral("count")).toInt() == 0) {
                    EXPECT_TRUE(repaid.isNull() && remaining.isNull()) << "loan " << key;
                    ++never;
                    continue;
                }
                // Amounts are compared in whole cents so rounding of floating sums cannot differ.
                // For example, 1000.00 lent and 250.50 repaid must leave 74950 cents.
                const qint64 repaidCents = RoundToCents(repaid.toDouble());
                const qint64 remainingCents = RoundToCents(remaining.toDouble());
                EXPECT_EQ(repaidCents, RoundToCents(loans.Value(QStringLiteral("repaid")).toDouble()))
                    << "loan " << key;
                EXPECT_EQ(remainingCents,
                          RoundToCents(loans.Value(QStringLiteral("借款金额")).toDouble()) - repaidCents)
                    << "loan " << key;
                EXPECT_GE(remainingCents, 0) << "loan " << key;
                // Something left means partly repaid; nothing left means wholly repaid.
                ++(remainingCents > 0 ? partly : wholly);
            }
            EXPECT_EQ(never, c.never);
            EXPECT_EQ(partly, c.partly);
            EXPECT_EQ(wholly, c.wholly);
            // Loans go to different members, up to three distinct names: the default count gives
            // 2, three loans give 3, and seven loans still give 3.
            EXPECT_EQ(membersOfLoans.size(), std::min(never + partly + wholly, 3));

            const QString repaymentCount = QStringLiteral("select count(*) from %1 r").arg(side.repayments);
            // The number of repayments stored, read through sumOf as a count; the counts below
            // must equal it.
            const double stored = sumOf(db, repaymentCount, {});
            // Every repayment must have text keys and find a loan of its own side by them.
            EXPECT_EQ(sumOf(db,
                            repaymentCount +
                                QStringLiteral(" where typeof(r.区别) = 'text' and typeof(r.区别1) = 'text' "
                                               "and exists (select 1 from %1 l where r.区别 = cast(l.区别 "
                                               "as text) and r.区别1 = l.区别1)")
                                    .arg(side.loans),
                            {}),
                      stored);
            // On the borrowing side every repayer must be one of the three members; on the lending
            // side none may be.
            EXPECT_EQ(sumOf(db, repaymentCount + QStringLiteral(" where 还款人 in ") + members, {}),
                      side.membersRepay ? stored : 0);
            // 区别2 counts the repayments stored so far, in the order they were stored.
            Recordset repayments = Recordset::Open(
                db, QStringLiteral("select 保存, 区别2 from %1 order by _rowid_").arg(side.repayments));
            // Every repayment must have 保存 1, and 区别2 must run 1, 2, 3 in rowid order.
            for (int count = 1; !repayments.IsEOF(); repayments.MoveNext(), ++count) {
                EXPECT_EQ(repayments.Value(QStringLiteral("保存")).toInt(), 1);
                EXPECT_EQ(repayments.Value(QStringLiteral("区别2")).toInt(), count);
            }
        }
    }
}

// A file the program closed properly is filled and closed again; an open one stays open. A second
// fill finds records and is refused without changing a byte, in either state.
TEST(FillDatabase, LeavesTheHeaderAsFoundAndFillsAFileOnlyOnce) {
    // The header state before the fill, an optional new name for the prepared member, whether a
    // sign-in row is left, and the members the fill must add, in order.
    struct Case {
        const char* what;
        bool closed;
        QString firstMember; // the prepared member, renamed; never a second member of that name
        bool rememberedSignIn;
        QStringList added;
    };
    const QList<Case> cases = {
        {"closed by the program",
         true,
         QString(),
         false,
         {QStringLiteral("爸爸"), QStringLiteral("妈妈"), QStringLiteral("小明")}},
        {"open, first member 爸爸, a remembered sign-in",
         false,
         QStringLiteral("爸爸"),
         true,
         {QStringLiteral("妈妈"), QStringLiteral("小明")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        const QString db = folder.databasePath();
        // Renaming the prepared member to 爸爸 means the fill must not add a second 爸爸, so only two
        // members are expected.
        if (!c.firstMember.isEmpty())
            execute(db, QStringLiteral("update 成员表 set 用户名 = '%1'").arg(c.firstMember));
        // A row in 登录表 does not stop the file from counting as freshly prepared.
        if (c.rememberedSignIn)
            execute(db, QStringLiteral("insert into 登录表 (用户名, 用户密码) values ('测试员', 'x')"));
        // The header is closed last, after the other changes.
        if (c.closed) DatabaseHeaderGuard::SetDatabaseHeaderClosed(db);

        // The fill must leave the header as found: closed stays closed, open stays open.
        const FillResult result = FillDatabase(db, {40, 5, QDate(2026, 12, 14), FamilyPassword});
        EXPECT_EQ(result.addedMembers, c.added);
        EXPECT_EQ(headerClosed(db), c.closed);

        const QByteArray filled = contents(db);
        // A second fill, with a different second option, must throw a DatabaseError naming 已经有记录
        // and leave every byte as the first fill left it.
        try {
            FillDatabase(db, {40, 6, QDate(2026, 12, 14), FamilyPassword});
            ADD_FAILURE() << "a filled file was filled again";
        } catch (const DatabaseError& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("已经有记录")))
                << error.message().toStdString();
        }
        EXPECT_EQ(contents(db), filled);

        // Set open before the records are read back, whichever state the case left.
        DatabaseHeaderGuard::SetDatabaseHeaderOpen(db);
        EXPECT_EQ(Recordset::Open(db, QStringLiteral("收入表")).RecordCount(), 40);
        Recordset members = Recordset::Open(db, QStringLiteral("成员表"));
        ASSERT_EQ(members.RecordCount(), 1 + c.added.size());
        members.MoveNext(); // the prepared member keeps its own password
        // Checking one password is as slow as making it; one check stands for all, and the salts differ.
        EXPECT_TRUE(PasswordMatches(FamilyPassword, members.Value(QStringLiteral("用户密码"))));
        // The set holds as many hashes as there are added members only when no two stored hashes
        // are equal.
        QSet<QString> hashes;
        for (; !members.IsEOF(); members.MoveNext()) {
            const QString stored = members.Value(QStringLiteral("用户密码")).toString();
            EXPECT_TRUE(stored.startsWith(QStringLiteral("$argon2id$"))) << stored.toStdString();
            hashes.insert(stored);
        }
        EXPECT_EQ(hashes.size(), c.added.size());
    }
}

TEST(FillDatabase, RefusesAFileThatIsNotFreshlyPreparedAndChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(const QString&)> setUp;
        bool closed;
        const char* named; // what the message names
    };
    // Makes a set-up step that runs one fixed statement on the file.
    const auto add = [](const char* sql) {
        return [sql](const QString& db) { execute(db, QString::fromUtf8(sql)); };
    };
    // Each case leaves one table no longer fresh, or the file no database at all, and some close
    // the header too. The error message must name what was found.
    const QList<Case> cases = {
        {"an income entry", add("insert into 收入表 (时间, 金额) values ('2026-01-05', 12)"), false,
         "收入表"},
        {"an account, closed", add("insert into 账户表 (账户名称, 初始金额) values ('现金', 0)"), true,
         "账户表"},
        {"a second member", add("insert into 成员表 (用户名) values ('客人')"), false, "成员表"},
        {"a category", add("insert into 支出大类 (类目) values ('餐饮')"), true, "支出大类"},
        {"a text file under the database's name",
         [](const QString& db) {
             // Every connection is closed before the file is overwritten with plain text, so no
             // open handle is left on it.
             Connection::closeAll();
             QFile file(db);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write("not a database\n");
         },
         false, "qsb.dll"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        const QString db = folder.databasePath();
        c.setUp(db);
        // The header is closed after the change, so refusal must not depend on the header state.
        if (c.closed) DatabaseHeaderGuard::SetDatabaseHeaderClosed(db);
        const QByteArray before = contents(db);
        try {
            FillDatabase(db, {40, 5, QDate(2026, 12, 14), FamilyPassword});
            ADD_FAILURE() << "the file was filled";
        } catch (const DatabaseError& error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.named)))
                << error.message().toStdString();
        }
        // Refusal must come before any write: the file must be byte for byte as before.
        EXPECT_EQ(contents(db), before);
    }
}

TEST(FillDatabase, NeedsAPasswordForTheMembersItAdds) {
    TestProgramFolder folder;
    const QByteArray before = contents(folder.databasePath());
    // An empty password must throw before anything is written, since the fill would add members
    // with it.
    EXPECT_THROW(FillDatabase(folder.databasePath(), {40, 5, QDate(2026, 12, 14), QString()}), DatabaseError);
    EXPECT_EQ(contents(folder.databasePath()), before);
}
