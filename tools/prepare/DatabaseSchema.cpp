#include "DatabaseSchema.h"

namespace {

const QString Text = QStringLiteral("TEXT COLLATE NOCASE");

struct FieldSpec {
    const char* name;
    const char* type;
};

QString table(const QString& name, std::initializer_list<FieldSpec> fields) {
    QStringList columns;
    for (const auto& field : fields) {
        const QString type = QString::fromUtf8(field.type);
        columns << QStringLiteral("\"%1\" %2")
                       .arg(QString::fromUtf8(field.name), type == QLatin1String("TEXT") ? Text : type);
    }
    return QStringLiteral("create table \"%1\" (%2)").arg(name, columns.join(QStringLiteral(", ")));
}

QString entryTable(const QString& name) {
    return table(name, {{"时间", "DATE"},
                        {"项目", "TEXT"},
                        {"收付款人", "TEXT"},
                        {"金额", "MONEY"},
                        {"账户", "TEXT"},
                        {"备注", "TEXT"},
                        {"项目大类", "TEXT"},
                        {"区别", "TIME"},
                        {"区别1", "INTEGER"}});
}

QString repaymentTable(const QString& name) {
    return table(name, {{"还款日期", "DATE"},
                        {"还款账户", "TEXT"},
                        {"还款金额", "MONEY"},
                        {"还款人", "TEXT"},
                        {"备注", "TEXT"},
                        {"保存", "BOOLEAN"},
                        {"区别", "TEXT"},
                        {"区别1", "TEXT"},
                        {"区别2", "INTEGER"}});
}

QString planTable(const QString& name) {
    return table(name, {{"计划名称", "TEXT"},
                        {"开始时间", "DATE"},
                        {"结束时间", "DATE"},
                        {"计划金额", "MONEY"},
                        {"备注", "TEXT"},
                        {"区别1", "INTEGER"},
                        {"区别2", "DATETIME"}});
}

} // namespace

QStringList DatabaseTableStatements() {
    return {
        entryTable(QStringLiteral("收入表")),
        entryTable(QStringLiteral("支出表")),
        table(QStringLiteral("账户表"), {{"账户名称", "TEXT"},
                                         {"初始金额", "MONEY"},
                                         {"收入金额", "MONEY"},
                                         {"支出金额", "MONEY"},
                                         {"转账金额", "MONEY"},
                                         {"还款金额", "MONEY"},
                                         {"借款金额", "MONEY"},
                                         {"区别", "INTEGER"},
                                         {"区别1", "DATETIME"}}),
        table(QStringLiteral("转账表"), {{"转出账户", "TEXT"},
                                         {"转入账户", "TEXT"},
                                         {"转账金额", "MONEY"},
                                         {"转账时间", "DATE"},
                                         {"备注", "TEXT"},
                                         {"区别", "INTEGER"},
                                         {"区别1", "DATETIME"}}),
        table(QStringLiteral("借入表"), {{"时间", "DATE"},
                                         {"账户", "TEXT"},
                                         {"借款人", "TEXT"},
                                         {"借款金额", "MONEY"},
                                         {"已还款", "MONEY"},
                                         {"剩余金额", "MONEY"},
                                         {"预计还款日期", "DATE"},
                                         {"放款人", "TEXT"},
                                         {"备注", "TEXT"},
                                         {"区别", "INTEGER"},
                                         {"区别1", "DATETIME"}}),
        table(QStringLiteral("借出表"), {{"时间", "DATE"},
                                         {"账户", "TEXT"},
                                         {"放款人", "TEXT"},
                                         {"借款金额", "MONEY"},
                                         {"已还款", "MONEY"},
                                         {"剩余金额", "MONEY"},
                                         {"预计还款期", "DATE"},
                                         {"借款人", "TEXT"},
                                         {"备注", "TEXT"},
                                         {"区别", "INTEGER"},
                                         {"区别1", "DATETIME"}}),
        repaymentTable(QStringLiteral("借入还款表")),
        repaymentTable(QStringLiteral("借出还款表")),
        table(QStringLiteral("收入大类"), {{"类目", "TEXT"}}),
        table(QStringLiteral("支出大类"), {{"类目", "TEXT"}}),
        table(QStringLiteral("收入分类表"),
              {{"项目大类", "TEXT"}, {"项目小类", "TEXT"}, {"快速代码", "TEXT"}}),
        table(QStringLiteral("支出分类表"),
              {{"项目大类", "TEXT"}, {"项目小类", "TEXT"}, {"快速代码", "TEXT"}}),
        table(QStringLiteral("预算表"), {{"日期", "DATE"},
                                         {"项目大类", "TEXT"},
                                         {"项目小类", "TEXT"},
                                         {"预算金额", "MONEY"},
                                         {"区别1", "INTEGER"},
                                         {"区别2", "DATETIME"}}),
        planTable(QStringLiteral("收入计划表")),
        planTable(QStringLiteral("支出计划表")),
        table(QStringLiteral("成员表"), {{"用户名", "TEXT"}, {"用户密码", "TEXT"}, {"备注", "TEXT"}}),
        table(QStringLiteral("日记表"),
              {{"时间", "TEXT"}, {"标题", "TEXT"}, {"内容", "TEXT"}, {"区别", "INTEGER"}}),
        table(QStringLiteral("日程表"), {{"日期", "TEXT"}, {"日程内容", "TEXT"}, {"区别", "INTEGER"}}),
        table(QStringLiteral("登录表"), {{"用户名", "TEXT"}, {"用户密码", "TEXT"}}),
        // Month and period totals select by date range; these keep them fast with years of entries.
        QStringLiteral("create index \"收入表_时间\" on \"收入表\" (\"时间\")"),
        QStringLiteral("create index \"支出表_时间\" on \"支出表\" (\"时间\")"),
    };
}

QStringList CurrentUserTableStatements() {
    return {table(QStringLiteral("用户信息"), {{"用户名", "TEXT"}, {"用户密码", "TEXT"}})};
}
