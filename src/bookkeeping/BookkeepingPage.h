#pragma once

#include "bookkeeping/CategoryChooser.h"
#include "bookkeeping/EntryEditor.h"
#include "bookkeeping/EntryPickers.h"
#include "bookkeeping/TransactionReportTab.h"
#include "data/DataControl.h"
#include "platform/CaptionLabel.h"
#include "platform/ChartCanvas.h"
#include "platform/ControlArray.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/PictureBox.h"
#include "services/TabbedPage.h"

#include <QGroupBox>
#include <QLineEdit>
#include <array>

// The controls of one entry tab: the panel with its six boxes, the list with its totals row, the month
// figures and the chart of the last amounts.
struct EntryTabControls {
    PictureBox* panel = nullptr;
    std::array<QLineEdit*, 6> boxes{};
    GridControl* grid = nullptr;
    GridControl* totals = nullptr;
    QGroupBox* monthFrame = nullptr;
    QGroupBox* chartFrame = nullptr;
    ChartCanvas* chart = nullptr;
};

// The page "收支记账": the income and expense entry tabs, twins over 收入表 and 支出表, each with its
// panel, its list and totals row, this and last month's figures and the chart of the last amounts, and
// the transaction report of both. The
// commands' clicks leave as signals; the command family's dispatch runs the bodies below.
class BookkeepingPage : public TabbedPage {
    Q_OBJECT
public:
    BookkeepingPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent);

    void ShowBookkeepingPage();
    void ShowIncomeEntryTab();
    void ShowExpenseEntryTab();
    void ShowTransactionReportTab();

    // The opening step of every command: the page's own query control points at the database file.
    void OpenCommandConnection();
    void AddIncomeEntry();
    void EditIncomeEntry();
    // False when the save ends the command early: an empty date box, or a refusal the user was told of.
    bool SaveIncomeEntry();
    // False when the delete ends the command early: answered 否, no record in the boxes, or a refusal
    // the user was told of.
    bool DeleteIncomeEntry();
    void AddExpenseEntry();
    void EditExpenseEntry();
    bool SaveExpenseEntry();
    bool DeleteExpenseEntry();
    // 刷新 of the transaction report; its view is shown again only when the report was rebuilt.
    void RefreshTransactionReport();
    // The closing step of every command: plain amounts of the income list laid out as money.
    void LayOutIncomeAmounts();
    // The clicks of a row of the lists.
    void SelectIncomeRow();
    void SelectExpenseRow();

    // Which entry tab is the active one, for the category chooser.
    bool IncomePageActive = false;
    bool ExpensePageActive = false;

    DataControl Adodc1;
    DataControl Adodc2;
    // The page's own query control: its month figures, its pickers and its chooser read through it,
    // and the commands' first step connects it.
    DataControl Adodc3;
    EntryEditor Income;
    EntryEditor Expense;

    EntryTabControls IncomeTab;
    EntryTabControls ExpenseTab;
    PictureBox*& IncomePanel = IncomeTab.panel;               // Picture1(20)
    std::array<QLineEdit*, 6>& IncomeBoxes = IncomeTab.boxes; // Text6 .. Text11
    GridControl*& Ms1 = IncomeTab.grid;
    GridControl*& IncomeTotals = IncomeTab.totals;              // Msff1(0)
    QGroupBox*& IncomeMonthFrame = IncomeTab.monthFrame;        // Frame1(48)
    QGroupBox*& IncomeChartFrame = IncomeTab.chartFrame;        // Frame1(26)
    ChartCanvas*& IncomeChart = IncomeTab.chart;                // Picture1(0)
    PictureBox*& ExpensePanel = ExpenseTab.panel;               // Picture1(22)
    std::array<QLineEdit*, 6>& ExpenseBoxes = ExpenseTab.boxes; // Text12 .. Text17
    GridControl*& MS2 = ExpenseTab.grid;
    GridControl*& ExpenseTotals = ExpenseTab.totals; // Msff1(1)
    ChartCanvas*& ExpenseChart = ExpenseTab.chart;   // Picture1(1)
    ControlArray<CaptionLabel> Label15;
    ControlArray<CaptionLabel> Label24;
    EntryPickers Pickers{*this, form()};
    // Built into the main window's panel Picture1(17) when the page is built.
    CategoryChooser Chooser{*this, form()};
    // The tab "流水报表", built into its view Picture1(44).
    TransactionReportTab* Report = nullptr;

signals:
    // A click on a command picture Image5 or on a caption Label24, with its own index.
    void commandClicked(int index);
    void captionClicked(int index);
    // A click on a picker picture Image1, with its own index.
    void pickerClicked(int index);

protected:
    void FillTab(int k) override;
    void hideEvent(QHideEvent* event) override;
    // A click in the income date box opens the date picker under it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildEntryTab(EntryEditor& editor, EntryTabControls& tab, PictureBox* view);
    // Leaves the panel in the state its editor holds, the boxes showing what it shows.
    void showPanel(EntryEditor& editor, EntryTabControls& tab);
    void fillEntryTab(EntryEditor& editor, EntryTabControls& tab);
    // Puts the list's highlight on the row of the record in the boxes.
    void keepRow(EntryEditor& editor, EntryTabControls& tab);
    // An entry being typed on either tab is dropped; nothing is stored that 保存 did not store.
    void dropEntries();
    void clearPickerFlags(const EntrySide& side);
    void addEntry(EntryEditor& editor, EntryTabControls& tab);
    void editEntry(EntryEditor& editor, EntryTabControls& tab);
    bool saveEntry(EntryEditor& editor, EntryTabControls& tab);
    bool deleteEntry(EntryEditor& editor, EntryTabControls& tab);
    void selectRow(EntryEditor& editor, EntryTabControls& tab);
    // The list after a save, from the records held with the stored one among them, or after a delete,
    // from the table read again.
    enum class ListRows { Held, Table };
    void rebuildGrid(EntryEditor& editor, EntryTabControls& tab, ListRows rows);

    bool fillingBoxes_ = false;
};
