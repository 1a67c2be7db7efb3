#pragma once

#include "charts/RecentAmounts.h"
#include "data/AccountBookingRules.h"
#include "data/ProgramSchema.h"

#include <QString>
#include <array>

// What tells the income panel from its expense twin: the tables, the total it books to, and the indexes
// of its controls in the shared arrays. Everything the two panels do is written once over this.
struct EntrySide {
    const SchemaTable& table;
    const SchemaTable& majorCategoryTable;
    const SchemaTable& subcategoryTable;
    AccountBooking booking;
    // What a question about an entry typed and not saved calls the panel: its tab's name.
    QString typedCaption;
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
    // A click into the date box opens the date picker under it, as its arrow does.
    bool dateBoxClickOpensPicker;
    // ListMode of the payer and account lists; whether the account list keeps accounts without a name.
    int payerListMode;
    int accountListMode;
    bool listsEmptyAccounts;
    // Picture1 of the entry panel and of the chart box; Msff1 of the totals row.
    int panelPicture;
    // The list's name, and the width of the list and its totals row, in twips.
    QString gridName;
    int gridWidth;
    int chartPicture;
    int totalsRow;
    const RecentAmountsTwin& chart;
    // The caption of the date box; the captions of the six boxes are members of Label24 on one side and
    // of Label15 on the other.
    QString dateCaption;
    bool boxCaptionsInLabel24;
    std::array<int, 6> boxCaptions;
    // Frame1 of the month figures and of the chart; Label24 of the figures' captions and values.
    int monthFrame;
    int chartFrame;
    std::array<int, 3> monthCaptions;
    std::array<int, 3> monthValues;
    // The question 删除 asks before it deletes.
    QString deleteQuestion;
    // After a delete the boxes show the table's first record rather than none.
    bool showsFirstAfterDelete;
    // A save closes the category chooser.
    bool saveHidesChooser;
    // Opening the category chooser empties the pop-up list even when there are no major categories to
    // put in it, and gives the panel the keyboard focus.
    bool chooserEmptiesListFirst;
    bool chooserTakesFocus;
};

const EntrySide& IncomeSide();
const EntrySide& ExpenseSide();

// The six bound fields of an entry, in the order of the boxes; both entry tables name them alike.
inline const std::array<QString, 6> EntryBoxFields{
    IncomeTable().field(EntryDateField),    IncomeTable().field(EntryItemField),
    IncomeTable().field(EntryPayeeField),   IncomeTable().field(EntryAmountField),
    IncomeTable().field(EntryAccountField), IncomeTable().field(EntryNoteField)};

enum EntryBox { DateBox, ItemBox, PayerBox, AmountBox, AccountBox, NoteBox };

// The captions of the six boxes as the panel shows them, in the order of the boxes: what a message about
// a box calls it.
std::array<QString, 6> EntryBoxCaptions(const EntrySide& side);
