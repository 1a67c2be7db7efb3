/*
 * Builds the bookkeeping page from two entry tabs, income and expense, and the transaction report
 * tab, and routes the page's commands to them. The income and expense commands, the row clicks and
 * the tab fills only pass through to the EntryTab that owns the panel, and that tab does the work.
 * Each tab is given a view by index and a set of shared pieces: the form, the caption arrays, the
 * pickers and the category chooser. Whatever is being typed into either entry panel is dropped
 * whenever a tab fills and whenever the page itself is hidden.
 */
#include "bookkeeping/BookkeepingPage.h"

#include "data/FormatNumberText.h"
#include "services/CommandButtons.h"
#include "services/GridRoutines.h"
#include "services/OpenDataConnection.h"
#include "services/SharedForm.h"

#include <QHideEvent>

namespace {

// These indices are used both to choose each tab's view in the constructor and to choose the case
// in FillTab.
constexpr int IncomeTabIndex = 1;
constexpr int ExpenseTabIndex = 2;
constexpr int ReportTabIndex = 3;

// The command buttons stand in a row at the top of their entry panel.
constexpr int CommandLeft = 270;
constexpr int CommandTop = 150;
constexpr int CommandWidth = 840;
constexpr int CommandHeight = 420;
constexpr int CommandStep = 930;

// A button of an entry panel, fourth from the left at most.
constexpr QRect entryButton(int position) {
    // The buttons are spaced 930 apart but are only 840 wide, so neighbours have a gap of 90. For
    // example, position 2 gives left 270 + 2 × 930 = 2130, top 150, size 840 × 420.
    return {CommandLeft + position * CommandStep, CommandTop, CommandWidth, CommandHeight};
}
constexpr QRect entryCaption(int position) {
    // Each caption sits 120 in from its button's left edge and 90 below its top, and is 600 × 240.
    // For example, position 0 gives (390, 240, 600, 240).
    return {CommandLeft + position * CommandStep + 120, CommandTop + 90, CommandWidth - 240, 240};
}

// 增加, 编辑, 删除 and 保存 of the expense panel, then of the income panel. What each leaves the panel's
// buttons at is its editor's state, which the panel shows.
const CommandButtonRow<BookkeepingPage> EntryCommands[] = {
    {.family = CommandFamily::Image5,
     .picture = 0,
     .caption = 6,
     .text = "增加",
     .picturePlace = entryButton(0),
     .captionPlace = entryCaption(0),
     .states = {},
     .run = &BookkeepingPage::AddExpenseEntry},
    {.family = CommandFamily::Image5,
     .picture = 1,
     .caption = 7,
     .text = "编辑",
     .picturePlace = entryButton(1),
     .captionPlace = entryCaption(1),
     .states = {},
     .run = &BookkeepingPage::EditExpenseEntry},
    {.family = CommandFamily::Image5,
     .picture = 2,
     .caption = 8,
     .text = "删除",
     .picturePlace = entryButton(2),
     .captionPlace = entryCaption(2),
     .states = {},
     .run = &BookkeepingPage::DeleteExpenseEntry},
    {.family = CommandFamily::Image5,
     .picture = 3,
     .caption = 9,
     .text = "保存",
     .picturePlace = entryButton(3),
     .captionPlace = entryCaption(3),
     .states = {},
     .run = &BookkeepingPage::SaveExpenseEntry},
    {.family = CommandFamily::Image5,
     .picture = 4,
     .caption = 10,
     .text = "增加",
     .picturePlace = entryButton(0),
     .captionPlace = entryCaption(0),
     .states = {},
     .run = &BookkeepingPage::AddIncomeEntry},
    {.family = CommandFamily::Image5,
     .picture = 5,
     .caption = 11,
     .text = "编辑",
     .picturePlace = entryButton(1),
     .captionPlace = entryCaption(1),
     .states = {},
     .run = &BookkeepingPage::EditIncomeEntry},
    {.family = CommandFamily::Image5,
     .picture = 6,
     .caption = 12,
     .text = "删除",
     .picturePlace = entryButton(2),
     .captionPlace = entryCaption(2),
     .states = {},
     .run = &BookkeepingPage::DeleteIncomeEntry},
    {.family = CommandFamily::Image5,
     .picture = 7,
     .caption = 13,
     .text = "保存",
     .picturePlace = entryButton(3),
     .captionPlace = entryCaption(3),
     .states = {},
     .run = &BookkeepingPage::SaveIncomeEntry},
};

// EntryCommands already uses Image5 pictures 0 to 7, so the refresh button takes the next index.
constexpr int RefreshCommand = 8;

// 刷新 of the transaction report, in its date range bar.
const CommandButtonRow<BookkeepingPage> ReportCommands[] = {
    {.family = CommandFamily::Image5,
     .picture = RefreshCommand,
     .caption = 27,
     .text = "刷新",
     .picturePlace = {7410, 180, 870, 375},
     .captionPlace = {7650, 270, 435, 255},
     .states = {},
     .run = &BookkeepingPage::RefreshTransactionReport},
};

} // namespace

// Income and Expense are built from entryTabShared(), which reads Label15, Label24, Pickers and
// Chooser. Those members, and Adodc1 and Adodc2, are declared before Income and Expense in the
// header, so they exist by this point; moving them below would break that.
BookkeepingPage::BookkeepingPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent)
    : TabbedPage(entry, form, parent), Income(IncomeSide(), Adodc1, entryTabShared()),
      Expense(ExpenseSide(), Adodc2, entryTabShared()) {
    OpenDataConnection(Adodc1);
    OpenDataConnection(Adodc2);
    // Both tabs are given all eight rows of EntryCommands.
    Income.Build(tabView(IncomeTabIndex), *this, EntryCommands);
    Expense.Build(tabView(ExpenseTabIndex), *this, EntryCommands);
    RegisterTypedInput(IncomeTabIndex, Income, this);
    RegisterTypedInput(ExpenseTabIndex, Expense, this);
    Chooser.Build(form.CategoryChooserPanel);
    // Only the 刷新 row is bound to the page. Its run calls the page's RefreshTransactionReport,
    // which forwards the call to Report.
    Report = new TransactionReportTab(form, tabView(ReportTabIndex), BindCommandRow(ReportCommands[0], *this),
                                      Label24);
}

EntryTabShared BookkeepingPage::entryTabShared() {
    return {.form = form(), .Label15 = Label15, .Label24 = Label24, .pickers = Pickers, .chooser = Chooser};
}

void BookkeepingPage::ShowBookkeepingPage() {
    ShowPage();
}

void BookkeepingPage::ShowIncomeEntryTab() {
    ShowTab(IncomeTabIndex);
}

void BookkeepingPage::ShowExpenseEntryTab() {
    ShowTab(ExpenseTabIndex);
}

void BookkeepingPage::ShowTransactionReportTab() {
    ShowTab(ReportTabIndex);
}

void BookkeepingPage::RefreshTransactionReport() {
    if (Report->RefreshTransactionReport()) ShowTabView(ReportTabIndex);
}

void BookkeepingPage::dropEntries() {
    Income.Drop();
    Expense.Drop();
}

// k is a tab index. For any index other than the three handled below, the only effect is that the
// entries are dropped.
void BookkeepingPage::FillTab(int k) {
    // Leaving an entry tab, or opening it again, drops an entry being typed: nothing is stored that
    // 保存 did not store.
    dropEntries();
    SharedForm& shared = form();
    if (k == IncomeTabIndex) {
        Income.ClearPickerFlags();
        // The category chooser serves whichever tab this pointer names, through the page's
        // reference to it.
        ActiveEntryTab = &Income;
        // The income tab's arrow faces, its button faces and its fill happen only while the page
        // is opening. Reopening this tab later keeps its grid as it was.
        if (pageOpening()) {
            // Image1 slots 10 to 20 are eleven arrows; a null slot is skipped.
            for (int i = 10; i <= 20; ++i)
                if (ImageControl* arrow = shared.Image1[i]) arrow->setFace(QStringLiteral("arrow.dll"));
            for (int i = 0; i <= 3; ++i)
                if (ImageControl* button = shared.Image5[i]) button->setFace(QStringLiteral("dq.dll"));
            Income.Fill();
        }
    } else if (k == ExpenseTabIndex) {
        Expense.ClearPickerFlags();
        ActiveEntryTab = &Expense;
        // Unlike the income tab, the expense tab resets its button faces and fills again every
        // time it is opened.
        for (int i = 4; i <= 7; ++i)
            if (ImageControl* button = shared.Image5[i]) button->setFace(QStringLiteral("dq.dll"));
        Expense.Fill();
    } else if (k == ReportTabIndex) {
        Report->ShowTransactionReportTab();
    }
}

void BookkeepingPage::hideEvent(QHideEvent* event) {
    TabbedPage::hideEvent(event);
    // Only the page itself going away ends the entry: the main window hidden into the notification
    // area, or minimised, keeps it.
    if (event->spontaneous() || !isHidden()) return;
    dropEntries();
}

void BookkeepingPage::AddIncomeEntry() {
    Income.Add();
}

void BookkeepingPage::EditIncomeEntry() {
    Income.Edit();
}

bool BookkeepingPage::SaveIncomeEntry() {
    return Income.Save();
}

bool BookkeepingPage::DeleteIncomeEntry() {
    return Income.Delete();
}

void BookkeepingPage::AddExpenseEntry() {
    Expense.Add();
}

void BookkeepingPage::EditExpenseEntry() {
    Expense.Edit();
}

bool BookkeepingPage::SaveExpenseEntry() {
    return Expense.Save();
}

bool BookkeepingPage::DeleteExpenseEntry() {
    return Expense.Delete();
}

void BookkeepingPage::LayOutIncomeAmounts() {
    // Ms1 is a reference to Income.grid, so this formats column 5 of whatever grid the income tab
    // holds at the time of the call.
    FormatMoneyColumn(*Ms1, 5, MoneyFormat::Yuan2);
}

void BookkeepingPage::SelectIncomeRow() {
    Income.SelectRow();
}

void BookkeepingPage::SelectExpenseRow() {
    Expense.SelectRow();
}
