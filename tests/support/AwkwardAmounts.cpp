/*
 * Writes records straight into the program folder's database and reads them back, with amounts
 * chosen so that adding the stored doubles disagrees with adding the cents they are shown as.
 * AddEntriesWithAwkwardAmounts and AddHalfCentRecords insert rows through parameter-bound
 * statements, so the values reach the file exactly as given. RaiseAmountsPastWholeCents works only
 * on rows already present, so it must come after AddHalfCentRecords. PerEntryCents reads a table
 * that has 时间 and 金额 columns and rounds each row on its own. Every function reaches the same file
 * through databasePath.
 */
#include "support/AwkwardAmounts.h"

#include "data/Connection.h"
#include "data/MoneyText.h"
#include "data/ProgramFolder.h"
#include "data/ProgramSchema.h"
#include "data/ProgramTables.h"
#include "data/Statement.h"
#include "data/ValueText.h"

#include <QVariantList>

namespace {

// The one database file that every function here writes to or reads from.
QString databasePath() {
    return ProgramFolder::file(DatabaseFileName);
}

} // namespace

void AddEntriesWithAwkwardAmounts(const QString& table) {
    // The amount is a QVariant so that one row can hold a double, an empty value or a text such as
    // "12元" in the same column.
    const struct {
        const char* day;
        const char* category;
        const char* item;
        const char* account;
        QVariant amount;
    } entries[] = {
        {"2026-12-01", "工资收入", "奖金", "现金", 0.1 + 0.2},
        {"2026-12-01", "工资收入", "工资", "ICBC", 2526456.95},
        {"2026-12-01", "工资收入", "工资", "icbc", 828535.68},
        {"2026-12-02", "投资收益", "利息", "现金", 0.7 + 0.1},
        {"2026-12-02", "投资收益", "利息", "ICBC", 829535.68},
        {"2026-12-02", "工资收入", "奖金", "现金", -1234567.89},
        {"2026-12-03", "投资收益", "基金收益", "ICBC", 8796093022207.91},
        {"2026-12-03", "投资收益", "基金收益", "现金", QVariant()},
        {"2026-12-03", "工资收入", "奖金", "现金", QStringLiteral("12元")},
        {"2026-12-03", "工资收入", "奖金", "icbc", 1000000 + 0.03},
    };
    // Each entry is bound as parameters, and the payee is 爸爸 for every row.
    Connection& connection = Connection::of(databasePath());
    for (const auto& entry : entries)
        connection.execute(
            QStringLiteral(
                "insert into %1 (时间, 项目大类, 项目, 收付款人, 账户, 金额) values (?, ?, ?, ?, ?, ?)")
                .arg(QuotedName(table)),
            {QString::fromUtf8(entry.day), QString::fromUtf8(entry.category), QString::fromUtf8(entry.item),
             QStringLiteral("爸爸"), QString::fromUtf8(entry.account), entry.amount});
}

namespace {

// Builds one "?" per field, so fields and values must match in count and order. The table name is
// quoted, but the field names are joined as given.
void insert(const QString& table, const QStringList& fields, const QVariantList& values) {
    QStringList places;
    for (qsizetype i = 0; i < fields.size(); ++i)
        places << QStringLiteral("?");
    Connection::of(databasePath())
        .execute(QStringLiteral("insert into %1 (%2) values (%3)")
                     .arg(QuotedName(table), fields.join(QLatin1Char(',')), places.join(QLatin1Char(','))),
                 values);
}

} // namespace

void AddHalfCentRecords() {
    const QString cash = QStringLiteral("现金");
    const QString bank = QStringLiteral("ICBC");
    // Nine amounts whose index i also picks the day, account and item below. They include a null
    // and the text "1.005" beside the double 1.005.
    const QVariantList amounts = {2.675,        1.005,        0.005,
                                  577272.915,   -0.005,       QStringLiteral("1.005"),
                                  qlonglong(3), 42709318.885, QVariant()};
    const QStringList entryFields = {QStringLiteral("时间"), QStringLiteral("项目大类"),
                                     QStringLiteral("项目"), QStringLiteral("收付款人"),
                                     QStringLiteral("账户"), QStringLiteral("金额")};
    for (const QString& table : {QStringLiteral("收入表"), QStringLiteral("支出表")}) {
        const bool income = table == QStringLiteral("收入表");
        // Example: i = 0 to 3 (2.675, 1.005, 0.005, 577272.915) fall on 2026-12-10 and the rest on
        // 2026-12-11. i % 3 == 0 (indices 0, 3, 6) files a row under ICBC and the others under 现金.
        // Income rows take 利息 on odd i and 分红 on even i.
        for (qsizetype i = 0; i < amounts.size(); ++i) {
            const QString major = income ? QStringLiteral("投资收益") : QStringLiteral("餐饮");
            const QString item =
                income ? (i % 2 ? QStringLiteral("利息") : QStringLiteral("分红")) : QStringLiteral("早餐");
            insert(table, entryFields,
                   {i < 4 ? QStringLiteral("2026-12-10") : QStringLiteral("2026-12-11"), major, item,
                    HalfCentMember, i % 3 ? cash : bank, amounts[i]});
        }
    }
    // Only the first four amounts become transfers. Even i moves money from ICBC to 现金, odd i from
    // 现金 to ICBC.
    for (qsizetype i = 0; i < 4; ++i)
        insert(QStringLiteral("转账表"),
               {QStringLiteral("转账时间"), QStringLiteral("转出账户"), QStringLiteral("转入账户"),
                QStringLiteral("转账金额")},
               {QStringLiteral("2026-12-10"), i % 2 ? cash : bank, i % 2 ? bank : cash, amounts[i]});
    // Lent or borrowed 2.675, 1.005 repaid, 1.67 left; 0.005 with no remainder stored yet; 1.005 wholly
    // repaid.
    for (const QString& table : {QStringLiteral("借入表"), QStringLiteral("借出表")}) {
        const QString member =
            table == QStringLiteral("借入表") ? QStringLiteral("借款人") : QStringLiteral("放款人");
        const QStringList fields = {
            QStringLiteral("时间"),     QStringLiteral("账户"),   member,
            QStringLiteral("借款金额"), QStringLiteral("已还款"), QStringLiteral("剩余金额")};
        insert(table, fields, {QStringLiteral("2026-12-10"), cash, HalfCentMember, 2.675, 1.005, 1.67});
        // Both the repaid and the remainder fields are left null, so this loan carries no stored
        // remainder at all.
        insert(table, fields,
               {QStringLiteral("2026-12-10"), cash, HalfCentMember, 0.005, QVariant(), QVariant()});
        // The remainder is stored as 0.0 rather than null, so this loan reads as wholly repaid.
        insert(table, fields, {QStringLiteral("2026-12-11"), bank, HalfCentMember, 1.005, 1.005, 0.0});
        // 2.675 lent with 2.67 repaid leaves a remainder of 0.005, a half cent.
        insert(table, fields, {QStringLiteral("2026-12-11"), bank, HalfCentMember, 2.675, 2.67, 0.005});
    }
    // One budget row and one plan row per amount, all dated in December, so each month total adds
    // three half-cent values.
    for (const QVariant& amount : {QVariant(2.675), QVariant(1.005), QVariant(0.005)}) {
        insert(QStringLiteral("预算表"),
               {QStringLiteral("日期"), QStringLiteral("项目大类"), QStringLiteral("项目小类"),
                QStringLiteral("预算金额")},
               {QStringLiteral("2026-12-01"), QStringLiteral("餐饮"), QStringLiteral("早餐"), amount});
        insert(QStringLiteral("收入计划表"),
               {QStringLiteral("计划名称"), QStringLiteral("开始时间"), QStringLiteral("结束时间"),
                QStringLiteral("计划金额")},
               {QStringLiteral("存钱"), QStringLiteral("2026-12-01"), QStringLiteral("2026-12-31"), amount});
    }
    const QStringList accountFields = {QStringLiteral("账户名称"), QStringLiteral("初始金额"),
                                       QStringLiteral("收入金额"), QStringLiteral("支出金额"),
                                       QStringLiteral("转账金额"), QStringLiteral("还款金额"),
                                       QStringLiteral("借款金额")};
    insert(QStringLiteral("账户表"), accountFields, {cash, 1.005, 2.675, 0.005, 1.005, 2.675, 0.005});
    // ICBC's 还款金额 is null and its 转账金额 is negative, so an account balance must handle both.
    insert(QStringLiteral("账户表"), accountFields, {bank, 2.675, 0.005, 1.005, -1.005, QVariant(), 1.005});
    insert(QStringLiteral("成员表"), {QStringLiteral("用户名")}, {HalfCentMember});
}

void RaiseAmountsPastWholeCents() {
    const std::pair<const char*, QStringList> amounts[] = {
        {"收入表", {"金额"}},
        {"支出表", {"金额"}},
        {"转账表", {"转账金额"}},
        {"借入表", {"借款金额", "已还款", "剩余金额"}},
        {"借出表", {"借款金额", "已还款", "剩余金额"}},
        {"预算表", {"预算金额"}},
        {"收入计划表", {"计划金额"}},
        {"账户表", {"初始金额", "收入金额", "支出金额", "转账金额", "还款金额", "借款金额"}},
    };
    Connection& connection = Connection::of(databasePath());
    // Every non-null amount is set to this one value, converted from the largest stored cents.
    const double largest = CentsToAmount(LargestAmountCents);
    // One transaction: one write of the file, not one for each statement.
    connection.execute(QStringLiteral("begin"));
    for (const auto& [table, fields] : amounts) {
        const QString name = QString::fromUtf8(table);
        for (const QString& field : fields)
            connection.execute(QStringLiteral("update %1 set %2 = ? where %2 is not null")
                                   .arg(QuotedName(name), QuotedName(field)),
                               {largest});
        // Each pass copies every row of the table onto itself, doubling it. After nine passes each
        // row exists 2^9 = 512 times, for example the three budget rows become 1536.
        for (int doubling = 0; doubling < 9; ++doubling)
            connection.execute(QStringLiteral("insert into %1 (%2) select %2 from %1")
                                   .arg(QuotedName(name), ProgramTable(name).allFields()));
    }
    // Nothing from the updates or copies reaches the file until this commit.
    connection.execute(QStringLiteral("commit"));
}

// Groups by the named field's text. Each amount is rounded to cents before it is added, unlike a
// SQL sum over the doubles.
std::map<QString, qint64> PerEntryCents(const QString& table, const QString& field, const QString& from,
                                        const QString& to) {
    Statement entries(Connection::of(databasePath()).handle(),
                      QStringLiteral("select %1, 金额 from %2 where 时间 between ? and ?")
                          .arg(QuotedName(field), QuotedName(table)));
    // Days are compared as text, and the default bounds 0000-00-00 and 9999-99-99 take in every
    // ISO-formatted day.
    entries.bindAll({from, to});
    std::map<QString, qint64> cents;
    while (entries.step())
        cents[ValueText(entries.value(0))] += RoundToCents(AmountValue(entries.value(1)));
    return cents;
}
