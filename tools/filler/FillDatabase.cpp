/*
 * Fills a freshly prepared database with random records that can be made again. FillDatabase
 * checks the password and marks the header open. It then hands over to fillOpenFile, which inside
 * one transaction first refuses a file that already has records and then runs Filler. Filler draws
 * every value from one seeded generator in a fixed order, so one seed and one last day give the
 * same rows. It also sums each booking into cents per account, so the account rows written last
 * match the entries, transfers and loans. The header is closed again afterwards, on failure too,
 * but only if it was found closed.
 */
#include "FillDatabase.h"

#include "data/AccountBookingRules.h"
#include "data/AccountTotal.h"
#include "data/Clock.h"
#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/DateText.h"
#include "data/HeaderGuard.h"
#include "data/MoneyText.h"
#include "data/PasswordHash.h"
#include "data/Statement.h"
#include "data/TransactionScope.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <map>
#include <numeric>

namespace {

// One small category under its big one, with its quick code and the range its amounts are drawn
// in; cents() draws uniformly between low and high and rounds to whole cents.
struct Category {
    QString big;
    QString small;
    QString code;
    double low;
    double high;
};

// Each tree keeps a big category's small ones together; ensureTree inserts a big category the
// first time it meets it, so big rows follow this order.
const QList<Category> IncomeCategories = {
    {QStringLiteral("工资收入"), QStringLiteral("工资"), QStringLiteral("gz"), 3000, 12000},
    {QStringLiteral("工资收入"), QStringLiteral("奖金"), QStringLiteral("jj"), 200, 5000},
    {QStringLiteral("投资收益"), QStringLiteral("利息"), QStringLiteral("lx"), 5, 300},
    {QStringLiteral("投资收益"), QStringLiteral("基金收益"), QStringLiteral("jjsy"), 10, 2000},
    {QStringLiteral("其他收入"), QStringLiteral("礼金"), QStringLiteral("lj"), 100, 2000},
    {QStringLiteral("其他收入"), QStringLiteral("二手转让"), QStringLiteral("eszr"), 20, 800},
};

const QList<Category> ExpenseCategories = {
    {QStringLiteral("餐饮"), QStringLiteral("早餐"), QStringLiteral("zc"), 5, 30},
    {QStringLiteral("餐饮"), QStringLiteral("午餐"), QStringLiteral("wc"), 12, 60},
    {QStringLiteral("餐饮"), QStringLiteral("买菜"), QStringLiteral("mc"), 20, 200},
    {QStringLiteral("餐饮"), QStringLiteral("水果"), QStringLiteral("sg"), 8, 80},
    {QStringLiteral("交通"), QStringLiteral("公交地铁"), QStringLiteral("gj"), 2, 10},
    {QStringLiteral("交通"), QStringLiteral("打车"), QStringLiteral("dc"), 10, 80},
    {QStringLiteral("交通"), QStringLiteral("加油"), QStringLiteral("jy"), 150, 450},
    {QStringLiteral("居住"), QStringLiteral("水电燃气"), QStringLiteral("sd"), 50, 400},
    {QStringLiteral("居住"), QStringLiteral("物业费"), QStringLiteral("wy"), 100, 600},
    {QStringLiteral("购物"), QStringLiteral("服装"), QStringLiteral("fz"), 50, 800},
    {QStringLiteral("购物"), QStringLiteral("日用品"), QStringLiteral("ryp"), 10, 200},
    {QStringLiteral("医疗教育"), QStringLiteral("药品"), QStringLiteral("yp"), 10, 300},
    {QStringLiteral("医疗教育"), QStringLiteral("学费"), QStringLiteral("xf"), 500, 6000},
    {QStringLiteral("人情往来"), QStringLiteral("红包"), QStringLiteral("hb"), 100, 2000},
};

const QStringList Members = {QStringLiteral("爸爸"), QStringLiteral("妈妈"), QStringLiteral("小明")};
const QStringList Accounts = {QStringLiteral("现金"),     QStringLiteral("工商银行"),
                              QStringLiteral("建设银行"), QStringLiteral("支付宝"),
                              QStringLiteral("微信零钱"), QStringLiteral("信用卡")};
const QStringList Outsiders = {QStringLiteral("张叔叔"), QStringLiteral("李阿姨"), QStringLiteral("王同事"),
                               QStringLiteral("表哥")};
// Three of the seven notes are empty, so about three entries in seven are stored with a null note.
const QStringList Notes = {QString(),
                           QString(),
                           QString(),
                           QStringLiteral("周末"),
                           QStringLiteral("家庭聚餐"),
                           QStringLiteral("网购"),
                           QStringLiteral("月初")};

// Where money borrowed and money lent differ.
struct LoanSide {
    QString table;
    QString repaymentTable;
    QString memberField;   // the member of the household who borrowed or lent
    QString outsiderField; // the other party
    // The column for the expected repayment date, which is named differently in the two loan
    // tables.
    QString dueField;
    // These two bookings decide, through book(), which account total the loan and each repayment
    // go to and with what sign.
    AccountBooking loanBooking;
    AccountBooking repaymentBooking;
    bool membersRepay; // the household pays back what it borrowed; what it lent comes back from outside
};

// Borrowing puts the household member in 借款人 and the outsider in 放款人, and members make the
// repayments.
const LoanSide BorrowingSide{QStringLiteral("借入表"),       QStringLiteral("借入还款表"),
                             QStringLiteral("借款人"),       QStringLiteral("放款人"),
                             QStringLiteral("预计还款日期"), AccountBooking::LoanBorrowed,
                             AccountBooking::RepaymentMade,  true};
// Lending swaps those two columns, and its repayments come from outsiders.
const LoanSide LendingSide{QStringLiteral("借出表"),          QStringLiteral("借出还款表"),
                           QStringLiteral("放款人"),          QStringLiteral("借款人"),
                           QStringLiteral("预计还款期"),      AccountBooking::LoanLent,
                           AccountBooking::RepaymentReceived, false};

// Loans take turns at these, in this order.
enum class Repaid { Never, Partly, Wholly };

// Holds the generator, the last day and the running totals per account; one Filler fills once
// through run(), and its steps share the generator and totals_.
class Filler {
public:
    // An invalid lastDay falls back to today, so an unset option dates the entries up to the day
    // of the fill.
    Filler(Connection& db, const FillOptions& options)
        : db_(db), random_(options.seed),
          lastDay_(options.lastDay.isValid() ? options.lastDay : Clock::today()) {}

    // The order of the steps fixes the order of draws, so moving a step changes every later record
    // for the same seed. accounts() must come last, since it writes the totals_ that the entries,
    // transfers and loans filled. There are entries/50 transfers, at least one, and entries/100
    // notebook days, at least three: 100,000 entries give 2,000 and 1,000, and zero entries give 1
    // and 3.
    QStringList run(const FillOptions& options) {
        const int entries = options.entries;
        const QStringList added = members(options.memberPassword);
        ensureTree(QStringLiteral("收入大类"), QStringLiteral("收入分类表"), IncomeCategories);
        ensureTree(QStringLiteral("支出大类"), QStringLiteral("支出分类表"), ExpenseCategories);
        entriesOf(QStringLiteral("收入表"), IncomeCategories, entries, AccountBooking::IncomeEntry);
        entriesOf(QStringLiteral("支出表"), ExpenseCategories, entries, AccountBooking::ExpenseEntry);
        transfers(std::max(1, entries / 50));
        loans(BorrowingSide, options.loans);
        loans(LendingSide, options.loans);
        budgetsAndPlans();
        notebook(std::max(3, entries / 100));
        accounts();
        return added;
    }

private:
    // Example: low 5, high 30 and a draw of 0.5 give 17.5, which is 1750 cents.
    qint64 cents(double low, double high) {
        return RoundToCents(low + random_.generateDouble() * (high - low));
    }
    // The same draw as a stored amount; callers book RoundToCents of it to get the exact cents
    // back.
    double amount(double low, double high) { return CentsToAmount(cents(low, high)); }
    // bounded(n) gives 0 to n-1, so every element is equally likely.
    template <typename T> const T& pick(const QList<T>& list) {
        return list[random_.bounded(int(list.size()))];
    }
    // days_ is 1095, so bounded gives 0 to 1094 days back, and every date falls in the three years
    // that end on lastDay, lastDay included.
    QDate day() { return lastDay_.addDays(-random_.bounded(days_)); }
    // Drawn one by one: the order of a call's arguments is unspecified, and the same seed must give the
    // same records with every compiler.
    QTime timeOfDay() {
        // Hours run from 7 to 22, since bounded leaves out its upper end.
        const int hour = random_.bounded(7, 23);
        const int minute = random_.bounded(60);
        return QTime(hour, minute, random_.bounded(60));
    }

    // Each field gets one placeholder. For example, fields A and B give insert into the quoted
    // table (quoted A,quoted B) values (?,?), so the values must come in the order of the fields.
    static QString insertSql(const QString& table, const QStringList& fields) {
        QStringList quoted, marks;
        for (const QString& field : fields) {
            quoted << QuotedName(field);
            marks << QStringLiteral("?");
        }
        return QStringLiteral("insert into %1 (%2) values (%3)")
            .arg(QuotedName(table), quoted.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    }

    void insert(const QString& table, const QStringList& fields, const QVariantList& values) {
        db_.execute(insertSql(table, fields), values);
    }

    // For the tables that get many rows: the statement is prepared once and run for each row.
    Statement inserter(const QString& table, const QStringList& fields) {
        return Statement(db_.handle(), insertSql(table, fields));
    }

    // The reset after run lets the same prepared statement take the next row's bindings.
    static void insertRow(Statement& statement, const QVariantList& values) {
        statement.bindAll(values);
        statement.run();
        statement.reset();
    }

    // Counted in cents, so that the totals are exactly the sums of the amounts stored.
    void book(const QString& account, AccountBooking booking, qint64 amountCents) {
        // The booking's rule picks the account's total and the sign. A total that is never booked
        // stays absent from the map until accounts() reads it.
        const AccountBookingRule& rule = AccountBookingRuleOf(booking);
        totals_[account][rule.total] += rule.storeSign * amountCents;
    }

    // The prepared first member may already bear one of the names; a name is never there twice.
    QStringList members(const QString& password) {
        Statement existing(db_.handle(),
                           QStringLiteral("select count(*) from \"成员表\" where \"用户名\" = ?"));
        QStringList added;
        for (const QString& member : Members) {
            existing.bindAll({member});
            // A name counts as present only if the step yields a row whose count is above zero;
            // the reset lets the one prepared query be bound again for the next name.
            const bool there = existing.step() && existing.integer(0) > 0;
            existing.reset();
            if (there) continue;
            // Each stored hash gets a salt of its own.
            insert(QStringLiteral("成员表"), {QStringLiteral("用户名"), QStringLiteral("用户密码")},
                   {member, MakePasswordHashText(password)});
            // Only names that were actually inserted are returned, so run() reports nothing for a
            // member that was already there.
            added << member;
        }
        return added;
    }

    // A big category row is inserted once, the first time it appears, and every small category
    // gets its own row that names its big one. The income tree, for example, yields three big rows
    // and six small ones.
    void ensureTree(const QString& bigTable, const QString& smallTable, const QList<Category>& tree) {
        QStringList bigs;
        for (const Category& c : tree) {
            if (!bigs.contains(c.big)) {
                bigs << c.big;
                insert(bigTable, {QStringLiteral("类目")}, {c.big});
            }
            insert(smallTable,
                   {QStringLiteral("项目大类"), QStringLiteral("项目小类"), QStringLiteral("快速代码")},
                   {c.big, c.small, c.code});
        }
    }

    // Each entry draws its category, account, amount and note, then its date, member and time
    // inside the row in list order. 区别1 numbers the rows from 1 to count, and each amount is
    // booked to its account in cents.
    void entriesOf(const QString& table, const QList<Category>& tree, int count, AccountBooking booking) {
        Statement add =
            inserter(table, {QStringLiteral("时间"), QStringLiteral("项目"), QStringLiteral("收付款人"),
                             QStringLiteral("金额"), QStringLiteral("账户"), QStringLiteral("备注"),
                             QStringLiteral("项目大类"), QStringLiteral("区别"), QStringLiteral("区别1")});
        for (int i = 1; i <= count; ++i) {
            const Category& c = pick(tree);
            const QString account = pick(Accounts);
            const double value = amount(c.low, c.high);
            const QString note = pick(Notes);
            // An empty note is stored as null rather than as empty text.
            insertRow(add,
                      {StoredDateText(day()), c.small, pick(Members), value, account,
                       note.isEmpty() ? QVariant() : QVariant(note), c.big, StoredTimeText(timeOfDay()), i});
            book(account, booking, RoundToCents(value));
        }
    }

    void transfers(int count) {
        for (int i = 1; i <= count; ++i) {
            const QString from = pick(Accounts);
            QString to = pick(Accounts);
            // The six accounts are distinct, so a repeated pick moves on to the next account in
            // the list, wrapping from the last to the first; a transfer never goes from an account
            // back to itself.
            if (to == from) to = Accounts[(Accounts.indexOf(from) + 1) % Accounts.size()];
            const double value = amount(100, 5000);
            const QDate when = day();
            // 区别 numbers the transfers, and 区别1 holds the transfer day's midnight as date-time
            // text.
            insert(QStringLiteral("转账表"),
                   {QStringLiteral("转出账户"), QStringLiteral("转入账户"), QStringLiteral("转账金额"),
                    QStringLiteral("转账时间"), QStringLiteral("备注"), QStringLiteral("区别"),
                    QStringLiteral("区别1")},
                   {from, to, value, StoredDateText(when), QVariant(), i,
                    StoredDateTimeText(when.startOfDay())});
            // Each transfer is booked twice with the same cents: out of its source and into its
            // target.
            book(from, AccountBooking::TransferOut, RoundToCents(value));
            book(to, AccountBooking::TransferIn, RoundToCents(value));
        }
    }

    // The parts a loan is paid back in, none to three of them. No part is more than a quarter of the
    // loan, so that a partly repaid loan always owes something and a wholly repaid one ends on the rest.
    QList<qint64> repaymentParts(Repaid kind, qint64 lentCents) {
        QList<qint64> parts;
        if (kind == Repaid::Never) return parts;
        // One to three parts.
        const int count = 1 + random_.bounded(3);
        qint64 repaid = 0;
        for (int r = 0; r < count; ++r) {
            // Each part lies between a tenth and a quarter of the loan, both included, since
            // bounded leaves out its upper end; a loan of 10000 cents gives parts of 1000 to 2500.
            parts << random_.bounded(lentCents / 10, lentCents / 4 + 1);
            repaid += parts.last();
        }
        // Example: 10000 cents paid in parts of 2000 and 1500 leaves 6500, which the last part
        // takes, making it 8000, so the parts sum exactly to the loan.
        if (kind == Repaid::Wholly) parts.last() += lentCents - repaid;
        return parts;
    }

    // Keys as the program gives them: 区别 counts the loans, 区别1 is the moment the loan was saved,
    // and each repayment finds its loan by both, written as text; 区别2 counts the repayments stored.
    void loans(const LoanSide& side, int count) {
        Statement addLoan = inserter(
            side.table, {QStringLiteral("时间"), QStringLiteral("账户"), side.memberField,
                         QStringLiteral("借款金额"), QStringLiteral("已还款"), QStringLiteral("剩余金额"),
                         side.dueField, side.outsiderField, QStringLiteral("区别"), QStringLiteral("区别1")});
        Statement addRepayment =
            inserter(side.repaymentTable,
                     {QStringLiteral("还款日期"), QStringLiteral("还款账户"), QStringLiteral("还款金额"),
                      QStringLiteral("还款人"), QStringLiteral("保存"), QStringLiteral("区别"),
                      QStringLiteral("区别1"), QStringLiteral("区别2")});
        // This counts across all loans of one side, so 区别2 keeps rising over the side's repayments
        // and does not restart with each loan.
        int repaymentsStored = 0;
        for (int i = 1; i <= count; ++i) {
            const QString account = pick(Accounts);
            // The loan is drawn between 1000 and 50000 and kept in cents from here on, so its
            // booking and the stored amounts need no rounding.
            const qint64 lent = cents(1000, 50000);
            const QDate when = day();
            const QString stamp = StoredDateTimeText(QDateTime(when, timeOfDay()));
            // (i-1)%3 makes loan 1 never repaid, loan 2 partly and loan 3 wholly, then starts
            // again at never.
            const QList<qint64> parts = repaymentParts(Repaid((i - 1) % 3), lent);
            const qint64 repaid = std::accumulate(parts.begin(), parts.end(), qint64(0));
            // Members take turns, shifted by one after every round of kinds, so that the loans of one kind
            // are not all one member's.
            const int member = (i - 1 + (i - 1) / 3) % int(Members.size());
            // A loan that is never repaid stores null rather than zero for the repaid and
            // remaining amounts; the due date is six months after the loan.
            insertRow(addLoan, {StoredDateText(when), account, Members[member], CentsToAmount(lent),
                                parts.isEmpty() ? QVariant() : QVariant(CentsToAmount(repaid)),
                                parts.isEmpty() ? QVariant() : QVariant(CentsToAmount(lent - repaid)),
                                StoredDateText(when.addMonths(6)), pick(Outsiders), i, stamp});
            book(account, side.loanBooking, lent);
            for (int r = 0; r < parts.size(); ++r) {
                // Paid back from, or into, whichever account suits at the time.
                const QString repaymentAccount = pick(Accounts);
                insertRow(addRepayment,
                          {StoredDateText(std::min(lastDay_, when.addDays(30 * (r + 1)))), repaymentAccount,
                           CentsToAmount(parts[r]),
                           side.membersRepay ? Members[(member + r) % Members.size()] : pick(Outsiders), 1,
                           QString::number(i), stamp, ++repaymentsStored});
                book(repaymentAccount, side.repaymentBooking, parts[r]);
            }
        }
    }

    void budgetsAndPlans() {
        // Every budget and plan row shares one stamp, lastDay's midnight.
        const QString stamp = StoredDateTimeText(lastDay_.startOfDay());
        int ordinal = 0;
        for (const Category& c : ExpenseCategories)
            insert(QStringLiteral("预算表"),
                   {QStringLiteral("日期"), QStringLiteral("项目大类"), QStringLiteral("项目小类"),
                    QStringLiteral("预算金额"), QStringLiteral("区别1"), QStringLiteral("区别2")},
                   {StoredDateText(lastDay_), c.big, c.small, amount(c.high, c.high * 4), ++ordinal, stamp});
        const QStringList plans = {QStringLiteral("年度储蓄"), QStringLiteral("旅行基金"),
                                   QStringLiteral("教育基金")};
        // Both plan tables get the same three plan names, numbered from 1 in each table and
        // spanning the calendar year of lastDay, with each amount drawn anew.
        for (const QString& table : {QStringLiteral("收入计划表"), QStringLiteral("支出计划表")}) {
            int n = 0;
            for (const QString& plan : plans)
                insert(table,
                       {QStringLiteral("计划名称"), QStringLiteral("开始时间"), QStringLiteral("结束时间"),
                        QStringLiteral("计划金额"), QStringLiteral("备注"), QStringLiteral("区别1"),
                        QStringLiteral("区别2")},
                       {plan, StoredDateText(QDate(lastDay_.year(), 1, 1)),
                        StoredDateText(QDate(lastDay_.year(), 12, 31)), amount(5000, 50000),
                        QStringLiteral("备注"), ++n, stamp});
        }
    }

    void notebook(int count) {
        const QStringList titles = {QStringLiteral("家庭会议"), QStringLiteral("旅行计划"),
                                    QStringLiteral("读书笔记"), QStringLiteral("装修记录"),
                                    QStringLiteral("孩子成长")};
        for (int i = 1; i <= count; ++i) {
            const QDate when = day();
            // The date is written without zero padding, as in 2026-3-5; the diary row and the
            // schedule row for the same i share it and the number.
            const QString text =
                QStringLiteral("%1-%2-%3").arg(when.year()).arg(when.month()).arg(when.day());
            insert(QStringLiteral("日记表"),
                   {QStringLiteral("时间"), QStringLiteral("标题"), QStringLiteral("内容"),
                    QStringLiteral("区别")},
                   {text, QStringLiteral("%1 %2").arg(pick(titles)).arg(i),
                    QStringLiteral("今天记下的几件事。"), i});
            insert(QStringLiteral("日程表"),
                   {QStringLiteral("日期"), QStringLiteral("日程内容"), QStringLiteral("区别")},
                   {text, QStringLiteral("缴纳%1").arg(pick(ExpenseCategories).small), i});
        }
    }

    void accounts() {
        int ordinal = 0;
        const QString stamp = StoredDateTimeText(lastDay_.startOfDay());
        for (const QString& account : Accounts) {
            // Only the initial amount is drawn; the five totals come from totals_.
            QVariantList values = {account, amount(0, 20000)};
            for (AccountTotal total : {AccountTotal::Income, AccountTotal::Expense, AccountTotal::Transfer,
                                       AccountTotal::Repayment, AccountTotal::Loan})
                values << CentsToAmount(totals_[account][total]);
            values << ++ordinal << stamp;
            insert(QStringLiteral("账户表"),
                   {QStringLiteral("账户名称"), QStringLiteral("初始金额"), QStringLiteral("收入金额"),
                    QStringLiteral("支出金额"), QStringLiteral("转账金额"), QStringLiteral("还款金额"),
                    QStringLiteral("借款金额"), QStringLiteral("区别"), QStringLiteral("区别1")},
                   values);
        }
    }

    Connection& db_;
    QRandomGenerator random_;
    QDate lastDay_;
    int days_ = 3 * 365;
    // Cents per account and per kind of total, written by book() and read once by accounts().
    std::map<QString, std::map<AccountTotal, qint64>> totals_;
};

// What preparation puts into the file: the first member. A remembered sign-in is no record of the
// household and is left alone. Anything more means the file is in use or was filled before, and
// filling it would duplicate accounts, members and categories and break the account totals.
void refuseFileWithRecords(Connection& db) {
    // Lists the user tables in rowid order and leaves out SQLite's own tables, whose names begin
    // with sqlite_; the escape makes the underscore literal rather than a wildcard.
    Statement tables(db.handle(), QStringLiteral("select name from sqlite_master where type = 'table' and "
                                                 "name not like 'sqlite\\_%' escape '\\' order by rowid"));
    QStringList filled;
    while (tables.step()) {
        const QString table = tables.value(0).toString();
        if (table == QStringLiteral("登录表")) continue;
        Statement count(db.handle(), QStringLiteral("select count(*) from ") + QuotedName(table));
        // The member table may hold the one member that preparation adds; every other table must
        // be empty.
        const qint64 allowed = table == QStringLiteral("成员表") ? 1 : 0;
        if (count.step() && count.integer(0) > allowed) filled << table;
    }
    if (filled.isEmpty()) return;
    // The message names at most three tables and adds 等 when there are more.
    QString named = filled.mid(0, 3).join(QStringLiteral("、"));
    if (filled.size() > 3) named += QStringLiteral("等");
    throw DatabaseError(QStringLiteral("数据库文件“%1”里已经有记录（%2），没有改动它。"
                                       "只能填充刚准备好、还没有记录的数据库。")
                            .arg(QFileInfo(db.path()).fileName(), named));
}

// The transaction opens before the check, so the check and every insert work on the same state;
// commit is reached only if the check and the fill both succeed.
FillResult fillOpenFile(const QString& databasePath, const FillOptions& options) {
    Connection& db = Connection::of(databasePath);
    TransactionScope scope(databasePath);
    refuseFileWithRecords(db);
    FillResult result;
    result.addedMembers = Filler(db, options).run(options);
    scope.commit();
    return result;
}

// The program leaves the file closed, bytes 1 and 2 of its header zeroed, when it ends properly.
bool headerClosed(const QString& databasePath) {
    // A file that cannot be opened, or is shorter than three bytes, counts as not closed, so it is
    // not closed again after the fill.
    QFile file(databasePath);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(3);
    return head.size() == 3 && head[1] == 0 && head[2] == 0;
}

} // namespace

FillResult FillDatabase(const QString& databasePath, const FillOptions& options) {
    // Checked before the file is touched at all.
    if (options.memberPassword.isEmpty()) throw DatabaseError(QStringLiteral("新成员的密码不能为空。"));
    // Read before the header is marked open, since marking it open would hide the state to
    // restore.
    const bool wasClosed = headerClosed(databasePath);
    // Refuses a missing or foreign file without touching it.
    DatabaseHeaderGuard::SetDatabaseHeaderOpen(databasePath);
    FillResult result;
    try {
        result = fillOpenFile(databasePath, options);
    } catch (...) {
        // Only a file found closed is closed again; a file found open stays open.
        if (wasClosed) {
            try {
                DatabaseHeaderGuard::SetDatabaseHeaderClosed(databasePath);
            } catch (const DatabaseError&) {
                // The first failure is the one to report; the file is then left open, as after a
                // program that did not end properly, which the program opens all the same.
            }
        }
        // Rethrows the original failure, not any failure from closing.
        throw;
    }
    if (wasClosed) DatabaseHeaderGuard::SetDatabaseHeaderClosed(databasePath);
    return result;
}
