#include "support/AwkwardAmounts.h"

#include "data/Connection.h"
#include "data/MoneyText.h"
#include "data/ProgramFolder.h"
#include "data/Statement.h"
#include "data/ValueText.h"

#include <QVariantList>

namespace {

QString databasePath() {
    return ProgramFolder::file(DatabaseFileName);
}

} // namespace

void AddEntriesWithAwkwardAmounts(const QString& table) {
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
    Connection& connection = Connection::of(databasePath());
    for (const auto& entry : entries)
        connection.execute(
            QStringLiteral(
                "insert into %1 (时间, 项目大类, 项目, 收付款人, 账户, 金额) values (?, ?, ?, ?, ?, ?)")
                .arg(QuotedName(table)),
            {QString::fromUtf8(entry.day), QString::fromUtf8(entry.category), QString::fromUtf8(entry.item),
             QStringLiteral("爸爸"), QString::fromUtf8(entry.account), entry.amount});
}

std::map<QString, qint64> PerEntryCents(const QString& table, const QString& field, const QString& from,
                                        const QString& to) {
    Statement entries(Connection::of(databasePath()).handle(),
                      QStringLiteral("select %1, 金额 from %2 where 时间 between ? and ?")
                          .arg(QuotedName(field), QuotedName(table)));
    entries.bindAll({from, to});
    std::map<QString, qint64> cents;
    while (entries.step())
        cents[ValueText(entries.value(0))] += RoundToCents(AmountValue(entries.value(1)));
    return cents;
}
