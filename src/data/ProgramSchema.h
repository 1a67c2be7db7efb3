#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

// A field with the type its table declares; the program reads the declared type back to know the
// field's kind (FieldKindOfDeclaredType).
struct SchemaField {
    QString name;
    QString declaredType;
};

struct SchemaTable {
    QString name;
    std::vector<SchemaField> fields; // in stored order

    // The name of the field at that place, for the enums below.
    const QString& field(int place) const { return fields[size_t(place)].name; }
    // The names of the fields at those places, joined by commas, for a select list.
    QString fieldList(std::initializer_list<int> places) const;
    // Every field's name in stored order, quoted and joined by commas: the select list of a read of
    // whole records. A file may carry columns of its own after the program's, which such a read must
    // never take for fields of the program.
    QString allFields() const;
    // Every field's name in stored order.
    QStringList fieldNames() const;
    // The field of that name, compared as SQLite compares column names (Latin letters in any case); none
    // for a column that is no field of the program's.
    const SchemaField* fieldNamed(const QString& name) const;
};

// The tables the queries name, as the list below holds them. The entry tables share one layout, and
// so do the two major category tables and the two category tables.
const SchemaTable& IncomeTable();
const SchemaTable& ExpenseTable();
const SchemaTable& AccountTable();
const SchemaTable& TransferTable();
const SchemaTable& IncomeMajorCategoryTable();
const SchemaTable& ExpenseMajorCategoryTable();
const SchemaTable& IncomeCategoryTable();
const SchemaTable& ExpenseCategoryTable();
const SchemaTable& MemberTable();
// The loans borrowed (借入表) and lent (借出表); the fields the queries name share their places.
const SchemaTable& BorrowingTable();
const SchemaTable& LendingTable();
// The repayments of the loans borrowed (借入还款表) and lent (借出还款表), one layout.
const SchemaTable& BorrowingRepaymentTable();
const SchemaTable& LendingRepaymentTable();
const SchemaTable& BudgetTable();
// The income plans (收入计划表) and the expense plans (支出计划表), one layout.
const SchemaTable& IncomePlanTable();
const SchemaTable& ExpensePlanTable();
const SchemaTable& DiaryTable();
const SchemaTable& ScheduleTable();
// The remembered sign-in (登录表) of the database file, and the signed-in member (用户信息) of the
// current-user file; they share the members' name and password fields.
const SchemaTable& RememberedLoginTable();
const SchemaTable& CurrentUserTable();

// The fields the queries name, by their place in their table.
enum AccountField {
    AccountNameField = 0,
    AccountOpeningField = 1,
    // The five running totals follow the opening amount in the order of AccountTotal.
    AccountIncomeField = 2,
    AccountExpenseField = 3,
    AccountTransferField = 4,
    AccountRepaymentField = 5,
    AccountLoanField = 6,
    AccountOrdinalField = 7,
    AccountStampField = 8,
};
enum EntryTableField {
    EntryDateField = 0,
    EntryItemField = 1,
    EntryPayeeField = 2,
    EntryAmountField = 3,
    EntryAccountField = 4,
    EntryNoteField = 5,
    EntryMajorCategoryField = 6,
    EntrySaveStampField = 7,
    EntryRowOrdinalField = 8,
};
enum TransferTableField {
    TransferFromField = 0,
    TransferToField = 1,
    TransferAmountField = 2,
    TransferDateField = 3,
    TransferNoteField = 4,
    TransferOrdinalField = 5,
    TransferStampField = 6,
};
enum MajorCategoryTableField { MajorCategoryNameField = 0 };
enum CategoryTableField { CategoryMajorField = 0, CategoryMinorField = 1, CategoryQuickCodeField = 2 };
// The members' table, the remembered sign-in and the signed-in member alike.
enum MemberTableField { MemberNameField = 0, MemberPasswordField = 1, MemberNoteField = 2 };
enum LoanTableField {
    LoanDateField = 0,
    LoanAccountField = 1,
    // The household member: 借款人 of a loan borrowed, 放款人 of a loan lent.
    LoanMemberField = 2,
    LoanAmountField = 3,
    LoanRepaidField = 4,
    LoanRemainderField = 5,
    LoanDueField = 6,
    // The outside party.
    LoanOutsiderField = 7,
    LoanNoteField = 8,
    LoanOrdinalField = 9,
    LoanStampField = 10,
};
enum RepaymentTableField {
    RepaymentDateField = 0,
    RepaymentAccountField = 1,
    RepaymentAmountField = 2,
    RepaymentPayerField = 3,
    RepaymentNoteField = 4,
    RepaymentSavedField = 5,
    // The keys of the repayment's loan, as text, and the repayment's own ordinal.
    RepaymentLoanOrdinalField = 6,
    RepaymentLoanStampField = 7,
    RepaymentOrdinalField = 8,
};
enum PlanTableField {
    PlanNameField = 0,
    PlanStartField = 1,
    PlanEndField = 2,
    PlanAmountField = 3,
    PlanNoteField = 4,
    PlanOrdinalField = 5,
    PlanStampField = 6,
};
enum DiaryTableField { DiaryDateField = 0, DiaryTitleField = 1, DiaryBodyField = 2, DiaryOrdinalField = 3 };
enum ScheduleTableField { ScheduleDateField = 0, ScheduleContentField = 1, ScheduleOrdinalField = 2 };
enum BudgetTableField {
    BudgetDateField = 0,
    BudgetMajorCategoryField = 1,
    BudgetSubcategoryField = 2,
    BudgetAmountField = 3,
    BudgetOrdinalField = 4,
    BudgetStampField = 5,
};

// The tables of "qsb.dll" in the order the preparation makes them. The preparation builds the files
// from these lists alone, so what the program expects and what a prepared file holds cannot drift.
const std::vector<SchemaTable>& DatabaseTables();
// The one table of "systempoint.dll", the signed-in member.
const std::vector<SchemaTable>& CurrentUserTables();
