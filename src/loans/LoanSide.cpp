/*
 * Holds the two fixed descriptions of a loans tab, one for borrowing and one for lending, that the
 * shared tab code reads. Each is a function-local static that is built on the first call and
 * returned by reference, so all callers share one instance for the rest of the run. The two differ
 * in tables, control names and places, date codes and list modes, header labels, chart order and
 * the checks a new repayment must pass.
 */
#include "loans/LoanSide.h"

// On both sides the first repayment check pairs column 2 (the account) with this text, so a
// missing account is reported before anything else on either tab.
const QString SetRepaymentAccount = QStringLiteral("请设置还款账户。");

namespace {

// The loans grid's headers with the household member in column 3 and the outside party in column 8.
QStringList loanHeaders(const QString& member, const QString& outsider) {
    // The expected date is headed "预计还款期" whatever its field is called.
    return {QStringLiteral("时间"),
            QStringLiteral("账户"),
            member,
            QStringLiteral("借款金额"),
            QStringLiteral("已还款"),
            QStringLiteral("剩余金额"),
            QStringLiteral("预计还款期"),
            outsider,
            QStringLiteral("备注")};
}

} // namespace

// On borrowing, the member column is headed 借款人 until the unpaid-only box refills the grid as 进款人.
// A repayment's payer comes from members list 15. 增加 for a repayment needs only the account, and
// its empty refusal means it opens no row silently. Commands start at 20.
const LoanSide& BorrowingSide() {
    // The static is initialised once, and C++ makes that first call thread-safe. The LoanTables
    // reference it holds must outlive it.
    static const LoanSide side{
        .tables = BorrowingTables(),
        .tab = 1,
        .chartFrame = 24,
        .chartFramePlace = {60, 0, 3915, 6615},
        .gridFrame = 25,
        .gridFramePlace = {4050, 0, 9015, 6615},
        .gridFrameReset = {.buttons = LeaveReset::Buttons::Image6, .pressedNeedsHoveredIndex = true},
        .checkBox = QStringLiteral("Check1"),
        .checkBoxPlace = {330, 270, 1815, 255},
        .loansGrid = QStringLiteral("MS23"),
        .loansGridPlace = {0, 630, 8985, 2355},
        .loanEditor = 26,
        .repaymentsGrid = QStringLiteral("MS24"),
        .repaymentsGridPlace = {0, 3570, 8985, 2925},
        .repaymentEditor = 27,
        .loansCaption = QStringLiteral("借入记录"),
        .repaymentsCaption = QStringLiteral("借入还款"),
        .loanHeaders = loanHeaders(QStringLiteral("借款人"), QStringLiteral("放款人")),
        .filteredLoanHeaders = loanHeaders(QStringLiteral("进款人"), QStringLiteral("放款人")),
        .loanDateCode = 6,
        .repaymentDateCode = 7,
        .loanAccountList = 8,
        .repaymentAccountList = 9,
        .loanMemberList = 14,
        .repaymentPayerList = 15,
        .textColumnHidesPopups = false,
        .charts = {{{6,
                     {90, 360, 3735, 2775},
                     LoanMemberField,
                     {QColor(255, 0, 0), QStringLiteral("账户"), 6, std::pair{10, 12}}},
                    {7,
                     {90, 3420, 3735, 2865},
                     LoanOutsiderField,
                     {QColor(0, 255, 0), QStringLiteral("账户"), 6, std::pair{10, 12}}}}},
        .repaymentChecks = {{{2}, SetRepaymentAccount}},
        .repaymentAddColumns = {2},
        .repaymentAddRefusal = {},
        .firstCommand = 20,
    };
    return side;
}

// On lending, the member is 放款人 in both header sets. The charts list the outside party first
// (picture 8), and its names take no size of their own. Commands start at 0.
const LoanSide& LendingSide() {
    static const LoanSide side{
        .tables = LendingTables(),
        .tab = 2,
        .chartFrame = 27,
        .chartFramePlace = {30, 30, 3975, 6615},
        .gridFrame = 28,
        .gridFramePlace = {4050, 30, 8955, 6615},
        .gridFrameReset = {.buttons = LeaveReset::Buttons::Image7},
        .checkBox = QStringLiteral("Check2"),
        .checkBoxPlace = {270, 330, 1695, 255},
        .loansGrid = QStringLiteral("MS25"),
        .loansGridPlace = {0, 630, 8925, 2355},
        .loanEditor = 28,
        .repaymentsGrid = QStringLiteral("MS26"),
        .repaymentsGridPlace = {0, 3570, 8925, 2925},
        .repaymentEditor = 29,
        .loansCaption = QStringLiteral("借出记录"),
        .repaymentsCaption = QStringLiteral("借出还款"),
        .loanHeaders = loanHeaders(QStringLiteral("放款人"), QStringLiteral("借款人")),
        .filteredLoanHeaders = loanHeaders(QStringLiteral("放款人"), QStringLiteral("借款人")),
        .loanDateCode = 4,
        .repaymentDateCode = 5,
        .loanAccountList = 6,
        .repaymentAccountList = 7,
        .loanMemberList = 16,
        // Who repaid money lent is an outside party, typed as it comes.
        .repaymentPayerList = 0,
        .textColumnHidesPopups = true,
        // The borrowers' chart sets no size for its names: they take the size the box was left with.
        .charts = {{{8,
                     {60, 210, 3825, 3045},
                     LoanOutsiderField,
                     {QColor(255, 0, 0), QStringLiteral("借款人"), 5, std::nullopt}},
                    {9,
                     {60, 3420, 3825, 3135},
                     LoanMemberField,
                     {QColor(0, 255, 0), QStringLiteral("放款人"), 5, std::pair{10, 12}}}}},
        .repaymentChecks = {{{2}, SetRepaymentAccount},
                            {{1, 3, 4}, QStringLiteral("请完整录入还款信息（除备注）。")}},
        .repaymentAddColumns = {1, 2, 3, 4},
        .repaymentAddRefusal = QStringLiteral("信息不完整。"),
        .firstCommand = 0,
    };
    return side;
}
