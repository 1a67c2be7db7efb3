/*
 * Describes every table the program prepares and queries as a name plus its fields in stored
 * order, each with the declared type text written into the file. Tables that share a layout come
 * from one helper given different names. Each accessor builds its table in a function-local static
 * on its first call and returns that same object for the rest of the process. The header's field
 * enums index fields by place, so moving a field here moves what every query reads. The two lists
 * at the end are what the preparation creates.
 */
#include "data/ProgramSchema.h"

#include <QStringList>

namespace {

// Declared types exactly as the prepared files hold them: the stored table definitions must stay
// byte for byte what earlier preparations wrote. Functions rather than constants, because the tables
// are also read while other files' constants are being made, before these would be.
QString Text() {
    // By SQLite's affinity rules this gives TEXT affinity. NOCASE makes comparing, sorting and
    // grouping on these fields ignore the case of Latin letters, which the plan sums' grouping by
    // name relies on.
    return QStringLiteral("TEXT COLLATE NOCASE");
}

QString Money() {
    // MONEY is no SQLite type keyword: holding none of INT, CHAR, CLOB, TEXT, BLOB, REAL, FLOA or
    // DOUB, it gets NUMERIC affinity, as do DATE, DATETIME, TIME and BOOLEAN below.
    return QStringLiteral("MONEY");
}

QString Date() {
    return QStringLiteral("DATE");
}

QString DateTime() {
    return QStringLiteral("DATETIME");
}

QString Time() {
    return QStringLiteral("TIME");
}

QString Integer() {
    // Holding INT, this gets INTEGER affinity.
    return QStringLiteral("INTEGER");
}

QString Boolean() {
    return QStringLiteral("BOOLEAN");
}

SchemaTable entryTable(const QString& name) {
    // Income and expense entries share this layout in the order of EntryTableField, with 区别 as the
    // save stamp declared TIME and 区别1 as the row ordinal.
    return {name,
            {{QStringLiteral("时间"), Date()},
             {QStringLiteral("项目"), Text()},
             {QStringLiteral("收付款人"), Text()},
             {QStringLiteral("金额"), Money()},
             {QStringLiteral("账户"), Text()},
             {QStringLiteral("备注"), Text()},
             {QStringLiteral("项目大类"), Text()},
             {QStringLiteral("区别"), Time()},
             {QStringLiteral("区别1"), Integer()}}};
}

SchemaTable repaymentTable(const QString& name) {
    // Here 区别 and 区别1 are declared TEXT, where the loan tables declare their ordinal and stamp
    // INTEGER and DATETIME; 区别2 is the INTEGER field.
    return {name,
            {{QStringLiteral("还款日期"), Date()},
             {QStringLiteral("还款账户"), Text()},
             {QStringLiteral("还款金额"), Money()},
             {QStringLiteral("还款人"), Text()},
             {QStringLiteral("备注"), Text()},
             {QStringLiteral("保存"), Boolean()},
             {QStringLiteral("区别"), Text()},
             {QStringLiteral("区别1"), Text()},
             {QStringLiteral("区别2"), Integer()}}};
}

SchemaTable majorCategoryTable(const QString& name) {
    // A single field, so MajorCategoryNameField is its only place.
    return {name, {{QStringLiteral("类目"), Text()}}};
}

SchemaTable categoryTable(const QString& name) {
    // The order is that of CategoryTableField: major category, minor category, quick code.
    return {name,
            {{QStringLiteral("项目大类"), Text()},
             {QStringLiteral("项目小类"), Text()},
             {QStringLiteral("快速代码"), Text()}}};
}

SchemaTable planTable(const QString& name) {
    // Seven fields, of which PlanRecords reads the first five; the name field's NOCASE matters to
    // Planned's grouping.
    return {name,
            {{QStringLiteral("计划名称"), Text()},
             {QStringLiteral("开始时间"), Date()},
             {QStringLiteral("结束时间"), Date()},
             {QStringLiteral("计划金额"), Money()},
             {QStringLiteral("备注"), Text()},
             {QStringLiteral("区别1"), Integer()},
             {QStringLiteral("区别2"), DateTime()}}};
}

// A member's name and password: the members' sign-in list, the remembered sign-in and the signed-in
// member share them.
SchemaTable signInTable(const QString& name) {
    // Only two fields: MemberNameField and MemberPasswordField reach them as in the members'
    // table, but MemberNoteField lies past the end.
    return {name, {{QStringLiteral("用户名"), Text()}, {QStringLiteral("用户密码"), Text()}}};
}

} // namespace

// Names come unquoted, in the order the places are given: {EntryDateField, EntryAmountField} on an
// entry table gives 时间,金额. field() does not check a place, so each must lie inside the table.
QString SchemaTable::fieldList(std::initializer_list<int> places) const {
    QStringList names;
    for (int place : places)
        names << field(place);
    return names.join(QLatin1Char(','));
}

// Unlike fieldList, each name is wrapped in double quotes, for example "日期","日程内容","区别" for the
// schedule table.
QString SchemaTable::allFields() const {
    QStringList names;
    for (const QString& name : fieldNames())
        names << QLatin1Char('"') + name + QLatin1Char('"');
    return names.join(QLatin1Char(','));
}

QStringList SchemaTable::fieldNames() const {
    QStringList names;
    for (const SchemaField& field : fields)
        names << field.name;
    return names;
}

// The first match wins. The pointer points into this table's vector, so it stays valid as long as
// the table does, which for the accessors below is the whole process.
const SchemaField* SchemaTable::fieldNamed(const QString& name) const {
    for (const SchemaField& field : fields)
        if (field.name.compare(name, Qt::CaseInsensitive) == 0) return &field;
    return nullptr;
}

const SchemaTable& IncomeTable() {
    // Built on the first call; every later call returns that same object, so references to it stay
    // valid.
    static const SchemaTable table = entryTable(QStringLiteral("收入表"));
    return table;
}

const SchemaTable& ExpenseTable() {
    static const SchemaTable table = entryTable(QStringLiteral("支出表"));
    return table;
}

const SchemaTable& AccountTable() {
    // The order is that of AccountField: name, opening amount, the five running totals, ordinal
    // and stamp.
    static const SchemaTable table{QStringLiteral("账户表"),
                                   {{QStringLiteral("账户名称"), Text()},
                                    {QStringLiteral("初始金额"), Money()},
                                    {QStringLiteral("收入金额"), Money()},
                                    {QStringLiteral("支出金额"), Money()},
                                    {QStringLiteral("转账金额"), Money()},
                                    {QStringLiteral("还款金额"), Money()},
                                    {QStringLiteral("借款金额"), Money()},
                                    {QStringLiteral("区别"), Integer()},
                                    {QStringLiteral("区别1"), DateTime()}}};
    return table;
}

const SchemaTable& TransferTable() {
    // Here the date is the fourth field, not the first as in the entry tables; TransferDateField
    // names it by that place.
    static const SchemaTable table{QStringLiteral("转账表"),
                                   {{QStringLiteral("转出账户"), Text()},
                                    {QStringLiteral("转入账户"), Text()},
                                    {QStringLiteral("转账金额"), Money()},
                                    {QStringLiteral("转账时间"), Date()},
                                    {QStringLiteral("备注"), Text()},
                                    {QStringLiteral("区别"), Integer()},
                                    {QStringLiteral("区别1"), DateTime()}}};
    return table;
}

const SchemaTable& IncomeMajorCategoryTable() {
    static const SchemaTable table = majorCategoryTable(QStringLiteral("收入大类"));
    return table;
}

const SchemaTable& ExpenseMajorCategoryTable() {
    static const SchemaTable table = majorCategoryTable(QStringLiteral("支出大类"));
    return table;
}

const SchemaTable& IncomeCategoryTable() {
    static const SchemaTable table = categoryTable(QStringLiteral("收入分类表"));
    return table;
}

const SchemaTable& ExpenseCategoryTable() {
    static const SchemaTable table = categoryTable(QStringLiteral("支出分类表"));
    return table;
}

const SchemaTable& BorrowingTable() {
    // The household member 借款人 is at place 2 and the outside party 放款人 at place 7.
    static const SchemaTable table{QStringLiteral("借入表"),
                                   {{QStringLiteral("时间"), Date()},
                                    {QStringLiteral("账户"), Text()},
                                    {QStringLiteral("借款人"), Text()},
                                    {QStringLiteral("借款金额"), Money()},
                                    {QStringLiteral("已还款"), Money()},
                                    {QStringLiteral("剩余金额"), Money()},
                                    {QStringLiteral("预计还款日期"), Date()},
                                    {QStringLiteral("放款人"), Text()},
                                    {QStringLiteral("备注"), Text()},
                                    {QStringLiteral("区别"), Integer()},
                                    {QStringLiteral("区别1"), DateTime()}}};
    return table;
}

const SchemaTable& LendingTable() {
    // The lent loans swap the two parties, 放款人 at 2 and 借款人 at 7, so LoanMemberField reaches the
    // household member of either table. The due date is named 预计还款期 here, at the same place 6.
    static const SchemaTable table{QStringLiteral("借出表"),
                                   {{QStringLiteral("时间"), Date()},
                                    {QStringLiteral("账户"), Text()},
                                    {QStringLiteral("放款人"), Text()},
                                    {QStringLiteral("借款金额"), Money()},
                                    {QStringLiteral("已还款"), Money()},
                                    {QStringLiteral("剩余金额"), Money()},
                                    {QStringLiteral("预计还款期"), Date()},
                                    {QStringLiteral("借款人"), Text()},
                                    {QStringLiteral("备注"), Text()},
                                    {QStringLiteral("区别"), Integer()},
                                    {QStringLiteral("区别1"), DateTime()}}};
    return table;
}

const SchemaTable& MemberTable() {
    // The sign-in tables repeat its first two fields with the same declared types.
    static const SchemaTable table{QStringLiteral("成员表"),
                                   {{QStringLiteral("用户名"), Text()},
                                    {QStringLiteral("用户密码"), Text()},
                                    {QStringLiteral("备注"), Text()}}};
    return table;
}

const SchemaTable& BorrowingRepaymentTable() {
    static const SchemaTable table = repaymentTable(QStringLiteral("借入还款表"));
    return table;
}

const SchemaTable& LendingRepaymentTable() {
    static const SchemaTable table = repaymentTable(QStringLiteral("借出还款表"));
    return table;
}

const SchemaTable& IncomePlanTable() {
    static const SchemaTable table = planTable(QStringLiteral("收入计划表"));
    return table;
}

const SchemaTable& ExpensePlanTable() {
    static const SchemaTable table = planTable(QStringLiteral("支出计划表"));
    return table;
}

const SchemaTable& BudgetTable() {
    // Unlike the entry tables, the budget's ordinal is 区别1 and its stamp 区别2, at places 4 and 5.
    static const SchemaTable table{QStringLiteral("预算表"),
                                   {{QStringLiteral("日期"), Date()},
                                    {QStringLiteral("项目大类"), Text()},
                                    {QStringLiteral("项目小类"), Text()},
                                    {QStringLiteral("预算金额"), Money()},
                                    {QStringLiteral("区别1"), Integer()},
                                    {QStringLiteral("区别2"), DateTime()}}};
    return table;
}

// The diary's date is stored as the user picked or typed it, hence text.
const SchemaTable& DiaryTable() {
    // Declared as text with NOCASE, its dates sort and compare as text, not as days.
    static const SchemaTable table{QStringLiteral("日记表"),
                                   {{QStringLiteral("时间"), Text()},
                                    {QStringLiteral("标题"), Text()},
                                    {QStringLiteral("内容"), Text()},
                                    {QStringLiteral("区别"), Integer()}}};
    return table;
}

// The schedule's date is stored as the user typed it, hence text.
const SchemaTable& ScheduleTable() {
    static const SchemaTable table{QStringLiteral("日程表"),
                                   {{QStringLiteral("日期"), Text()},
                                    {QStringLiteral("日程内容"), Text()},
                                    {QStringLiteral("区别"), Integer()}}};
    return table;
}

const SchemaTable& RememberedLoginTable() {
    static const SchemaTable table = signInTable(QStringLiteral("登录表"));
    return table;
}

const SchemaTable& CurrentUserTable() {
    static const SchemaTable table = signInTable(QStringLiteral("用户信息"));
    return table;
}

const std::vector<SchemaTable>& DatabaseTables() {
    // The order here, not the accessors' order in the header, is the order in which the
    // preparation creates the tables. The vector holds copies, so its entries are not the objects
    // the accessors return.
    static const std::vector<SchemaTable> tables{
        IncomeTable(),
        ExpenseTable(),
        AccountTable(),
        TransferTable(),
        BorrowingTable(),
        LendingTable(),
        BorrowingRepaymentTable(),
        LendingRepaymentTable(),
        IncomeMajorCategoryTable(),
        ExpenseMajorCategoryTable(),
        IncomeCategoryTable(),
        ExpenseCategoryTable(),
        BudgetTable(),
        IncomePlanTable(),
        ExpensePlanTable(),
        MemberTable(),
        DiaryTable(),
        ScheduleTable(),
        RememberedLoginTable(),
    };
    return tables;
}

const std::vector<SchemaTable>& CurrentUserTables() {
    // CurrentUserTable alone, held as a copy like the list above.
    static const std::vector<SchemaTable> tables{CurrentUserTable()};
    return tables;
}
