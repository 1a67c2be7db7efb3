#pragma once

#include "bookkeeping/EntryEditor.h"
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

// The page "收支记账": the income entry tab with its panel over 收入表, its list and totals row, this
// and last month's figures and the chart of the last amounts. The commands' clicks leave as signals; the
// command family's dispatch runs the bodies below.
class BookkeepingPage : public TabbedPage {
    Q_OBJECT
public:
    BookkeepingPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent);

    void ShowBookkeepingPage();
    void ShowIncomeEntryTab();

    // The opening step of every command: the borrowed query control points at the database file.
    void OpenCommandConnection();
    void AddIncomeEntry();
    void EditIncomeEntry();
    // False when the save ends the command early: an empty date box, or a refusal the user was told of.
    bool SaveIncomeEntry();
    // The closing step of every command: plain amounts of the income list laid out as money.
    void LayOutIncomeAmounts();
    // The click of a row of the income list.
    void SelectIncomeRow();

    // Which entry tab is the active one, for the category chooser.
    bool IncomePageActive = false;
    bool ExpensePageActive = false;

    DataControl Adodc1;
    EntryEditor Income;

    PictureBox* IncomePanel;               // Picture1(20)
    std::array<QLineEdit*, 6> IncomeBoxes; // Text6 .. Text11
    GridControl* Ms1;
    GridControl* IncomeTotals;   // Msff1(0)
    QGroupBox* IncomeMonthFrame; // Frame1(48)
    QGroupBox* IncomeChartFrame; // Frame1(26)
    ChartCanvas* IncomeChart;    // Picture1(0)
    ControlArray<CaptionLabel> Label15;
    ControlArray<CaptionLabel> Label24;

signals:
    // A click on a command picture Image5 or on a caption Label24, with its own index.
    void commandClicked(int index);
    void captionClicked(int index);

protected:
    void FillTab(int k) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildIncomeTab(PictureBox* view);
    // Leaves the panel in the state its editor holds, the boxes showing what it shows.
    void showIncomePanel();
    void fillIncomeTab();
    // Puts the list's highlight on the row of the record in the boxes.
    void keepIncomeRow();

    bool fillingBoxes_ = false;
};
