/*
 * Defines the two sides, income and expense, and the captions of the six boxes. Each side is a
 * function-local static, built on the first call and then returned by reference. Members its
 * initializer leaves out, such as typedCaption, gridName and dateBoxClickOpensPicker, take their
 * empty or false value.
 */
#include "bookkeeping/EntrySide.h"

const EntrySide& IncomeSide() {
    // Designated initializers must name the members in the order the struct declares them, or the
    // code does not compile.
    static const EntrySide side{
        .table = IncomeTable(),
        .majorCategoryTable = IncomeMajorCategoryTable(),
        .subcategoryTable = IncomeCategoryTable(),
        .booking = AccountBooking::IncomeEntry,
        .payerCaption = QStringLiteral("收款人"),
        .monthFrameCaption = QStringLiteral("收入统计"),
        .lastMonthCaption = QStringLiteral("上月收入金额："),
        .thisMonthCaption = QStringLiteral("本月收入金额："),
        .chartFrameCaption = QStringLiteral("最近7次收入金额"),
        .itemCountCaption = QStringLiteral("收入项数："),
        .firstBox = 6,
        .pickers = {10, 11, 12, 13, 14},
        .firstCommand = 4,
        .firstPickerFlag = 0,
        .dateTarget = 1,
        .payerListMode = 3,
        .accountListMode = 4,
        .listsEmptyAccounts = true,
        .panelPicture = 20,
        .gridWidth = 12735,
        .chartPicture = 0,
        .totalsRow = 0,
        .chart = IncomeRecentAmounts,
        .dateCaption = QStringLiteral("日期"),
        .boxCaptionsInLabel24 = false,
        .boxCaptions = {0, 2, 3, 4, 5, 6},
        .monthFrame = 48,
        .chartFrame = 26,
        .monthCaptions = {52, 53, 54},
        .monthValues = {45, 46, 48},
        .deleteQuestion = QStringLiteral("是否删除当前记录？"),
        .showsFirstAfterDelete = false,
        .saveHidesChooser = false,
        .chooserEmptiesListFirst = false,
        .chooserTakesFocus = false,
    };
    return side;
}

const EntrySide& ExpenseSide() {
    // Expense uses picker flags 4 to 7, so the two panels never share a flag, and it drops
    // accounts without a name. A delete shows the first record and a save hides the chooser.
    // Opening the chooser empties the list first and takes the focus.
    static const EntrySide side{
        .table = ExpenseTable(),
        .majorCategoryTable = ExpenseMajorCategoryTable(),
        .subcategoryTable = ExpenseCategoryTable(),
        .booking = AccountBooking::ExpenseEntry,
        .payerCaption = QStringLiteral("付款人"),
        .monthFrameCaption = QStringLiteral("支出统计"),
        .lastMonthCaption = QStringLiteral("上月消费金额："),
        .thisMonthCaption = QStringLiteral("本月消费金额："),
        .chartFrameCaption = QStringLiteral("最近7次支出金额"),
        .itemCountCaption = QStringLiteral("支出项数："),
        .firstBox = 12,
        .pickers = {15, 19, 18, 17, 16},
        .firstCommand = 0,
        .firstPickerFlag = 4,
        .dateTarget = 2,
        .payerListMode = 12,
        .accountListMode = 11,
        .listsEmptyAccounts = false,
        .panelPicture = 22,
        .gridWidth = 12915,
        .chartPicture = 1,
        .totalsRow = 1,
        .chart = ExpenseRecentAmounts,
        .dateCaption = QStringLiteral("时间"),
        .boxCaptionsInLabel24 = true,
        .boxCaptions = {0, 1, 2, 3, 4, 5},
        .monthFrame = 50,
        .chartFrame = 49,
        .monthCaptions = {49, 50, 51},
        .monthValues = {42, 43, 44},
        .deleteQuestion = QStringLiteral("是否删除删除记录？"),
        .showsFirstAfterDelete = true,
        .saveHidesChooser = true,
        .chooserEmptiesListFirst = true,
        .chooserTakesFocus = true,
    };
    return side;
}

// The order follows EntryBox, so index DateBox is the date caption; only the date and payer
// captions differ between the sides.
std::array<QString, 6> EntryBoxCaptions(const EntrySide& side) {
    return {side.dateCaption,       QStringLiteral("分类"), side.payerCaption,
            QStringLiteral("金额"), QStringLiteral("账户"), QStringLiteral("备注")};
}
