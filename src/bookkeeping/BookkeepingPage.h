#pragma once

#include "bookkeeping/CategoryChooser.h"
#include "bookkeeping/EntryEditor.h"
#include "bookkeeping/EntryPickers.h"
#include "bookkeeping/EntryTab.h"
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

// The page "收支记账": the income and expense entry tabs, twins over 收入表 and 支出表, each with its
// panel, its list and totals row, this and last month's figures and the chart of the last amounts, and
// the transaction report of both. Each entry tab builds and registers its own controls; the page declares
// the rows of its commands, whose families' common steps run around the bodies below.
class BookkeepingPage : public TabbedPage {
    Q_OBJECT
public:
    BookkeepingPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent);

    void ShowBookkeepingPage();
    void ShowIncomeEntryTab();
    void ShowExpenseEntryTab();
    void ShowTransactionReportTab();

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
    // The closing step of every command that ran to its end: plain amounts of the income list laid out as
    // money.
    void LayOutIncomeAmounts();
    // The clicks of a row of the lists.
    void SelectIncomeRow();
    void SelectExpenseRow();

    // The entry panels' bound controls over 收入表 and 支出表, whose record sets the panels show.
    DataControl Adodc1;
    DataControl Adodc2;
    ControlArray<CaptionLabel> Label15;
    ControlArray<CaptionLabel> Label24;
    EntryPickers Pickers{form(), Chooser};
    // Built into the shared form's panel Picture1(17) when the page is built.
    CategoryChooser Chooser{form(), Pickers, ActiveEntryTab};
    EntryTab Income;
    EntryTab Expense;
    // The entry tab last opened, which the category chooser serves; none before the page first opens.
    EntryTab* ActiveEntryTab = nullptr;
    GridControl*& Ms1 = Income.grid;
    GridControl*& MS2 = Expense.grid;
    // The tab "流水报表", built into its view Picture1(44).
    TransactionReportTab* Report = nullptr;

protected:
    void FillTab(int k) override;
    void hideEvent(QHideEvent* event) override;

private:
    // What both entry tabs build on and register with.
    EntryTabShared entryTabShared();
    // An entry being typed on either tab is dropped; nothing is stored that 保存 did not store.
    void dropEntries();
};
