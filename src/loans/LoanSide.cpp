#include "loans/LoanSide.h"

const LoanSide& BorrowingSide() {
    static const LoanSide side{
        .tables = BorrowingTables(),
        .tab = 1,
        .chartFrame = 24,
        .chartFramePlace = {60, 0, 3915, 6615},
        .gridFrame = 25,
        .gridFramePlace = {4050, 0, 9015, 6615},
        .checkBox = QStringLiteral("Check1"),
        .checkBoxPlace = {330, 270, 1815, 255},
        .loansGrid = QStringLiteral("MS23"),
        .loansGridPlace = {0, 630, 8985, 2355},
        .loanEditor = 26,
        .repaymentsGrid = QStringLiteral("MS24"),
        .repaymentsGridPlace = {0, 3570, 8985, 2925},
        .repaymentEditor = 27,
        // The expected date is headed "预计还款期" although its field is 预计还款日期.
        .loanHeaders = {QStringLiteral("时间"), QStringLiteral("账户"), QStringLiteral("借款人"),
                        QStringLiteral("借款金额"), QStringLiteral("已还款"), QStringLiteral("剩余金额"),
                        QStringLiteral("预计还款期"), QStringLiteral("放款人"), QStringLiteral("备注")},
        .filteredLoanHeaders = {QStringLiteral("时间"), QStringLiteral("账户"), QStringLiteral("进款人"),
                                QStringLiteral("借款金额"), QStringLiteral("已还款"),
                                QStringLiteral("剩余金额"), QStringLiteral("预计还款期"),
                                QStringLiteral("放款人"), QStringLiteral("备注")},
        .loanDateCode = 6,
        .repaymentDateCode = 7,
        .loanAccountList = 8,
        .repaymentAccountList = 9,
        .loanMemberList = 14,
        .repaymentPayerList = 15,
        .textColumnHidesPopups = false,
        .memberChart = 6,
        .memberChartField = LoanMemberField,
        .memberChartCall = {QColor(255, 0, 0), QStringLiteral("账户"), 6, std::pair{10, 12}},
        .outsiderChart = 7,
        .outsiderChartField = LoanOutsiderField,
        .outsiderChartCall = {QColor(0, 255, 0), QStringLiteral("账户"), 6, std::pair{10, 12}},
        .firstCommand = 20,
    };
    return side;
}
