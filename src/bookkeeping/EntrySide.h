#pragma once

#include "charts/RecentAmounts.h"
#include "data/AccountBooking.h"

#include <QString>
#include <array>

// What tells the income panel from its expense twin: the tables, the total it books to, and the indexes
// of its controls in the shared arrays. Everything the two panels do is written once over this.
struct EntrySide {
    QString table;
    QString subcategoryTable;
    AccountBooking booking;
    // The header of the payer column and the caption of its box.
    QString payerCaption;
    // The frame of the month figures and the caption of the chart frame.
    QString monthFrameCaption;
    QString lastMonthCaption;
    QString thisMonthCaption;
    QString chartFrameCaption;
    // What the totals row writes before the number of distinct items.
    QString itemCountCaption;
    // The first of the six boxes: Text6 or Text12.
    int firstBox;
    // Image1 of the date, category, payer, calculator and account pickers.
    std::array<int, 5> pickers;
    // Image5 of 增加, 编辑, 删除, 保存; the captions Label24 are these plus 6.
    int firstCommand;
    // The first of the four PickerOpenFlags of the panel's date, category, payer and account pickers.
    int firstPickerFlag;
    // DatePickerTarget of the date box.
    int dateTarget;
    // Picture1 of the entry panel and of the chart box; Msff1 of the totals row.
    int panelPicture;
    int chartPicture;
    int totalsRow;
    const RecentAmountsTwin& chart;
};

const EntrySide& IncomeSide();

// The six bound fields of an entry, in the order of the boxes.
inline const std::array<QString, 6> EntryBoxFields{QStringLiteral("时间"),     QStringLiteral("项目"),
                                                   QStringLiteral("收付款人"), QStringLiteral("金额"),
                                                   QStringLiteral("账户"),     QStringLiteral("备注")};

enum EntryBox { DateBox, ItemBox, PayerBox, AmountBox, AccountBox, NoteBox };
