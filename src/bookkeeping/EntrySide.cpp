#include "bookkeeping/EntrySide.h"

const EntrySide& IncomeSide() {
    static const EntrySide side{
        .table = QStringLiteral("收入表"),
        .subcategoryTable = QStringLiteral("收入分类表"),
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
        .panelPicture = 20,
        .chartPicture = 0,
        .totalsRow = 0,
        .chart = IncomeRecentAmounts,
    };
    return side;
}
