#pragma once

#include "accounts/AccountReportPickers.h"
#include "accounts/AccountReportQueries.h"
#include "platform/ControlArray.h"
#include "services/CommandButtonRow.h"

#include <QObject>
#include <array>
#include <span>

class CaptionLabel;
class ChartCanvas;
class GridControl;
class ImageControl;
class PictureBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class SharedForm;

// The tab "账户报表" of the accounts page: the income or expense entries of one account or of all in a
// list with its totals row, the account's all-time amount beside, and the daily totals as a line chart.
// Opening the tab shows the income of every account over every date; 查询 shows what the query bar
// names, the list kept to its dates. The tab only reads the database.
//
// The page switches to the tab, recolours the captions and swaps the tab pictures; this fills it, and
// registers 查询 and the arrows with their families.
class AccountReportTab : public QObject {
    Q_OBJECT
public:
    // Builds the tab's controls into its view, Picture1(35), and registers them with the shared form: the
    // account box as the pop-up list's target, the date boxes as the date picker's. The caption of 查询
    // goes into the page's Label24.
    AccountReportTab(SharedForm& form, PictureBox* view, ControlArray<CaptionLabel>& Label24);

    // The fill of the tab on opening: the date boxes back on this month up to today, "收入" chosen, the
    // account box left as it is, and the report of the income of every account over every date.
    void ShowAccountReportTab();
    // 查询: the report of the account, dates and kind the bar names. A date box that names no day is
    // refused with a message, and the report stays as it was.
    void QueryAccountReport();
    // Its button, which sets no states.
    static std::span<const CommandButtonRow<AccountReportTab>> CommandRows();

    // The table 查询 reads with the choice made now.
    QString ReportTable() const;

    QGroupBox* SummaryFrame = nullptr;   // Frame1(18)
    ImageControl* SummaryBack = nullptr; // Image4(11)
    QLabel* AccountCaption = nullptr;    // Label15(17) "当前账户："
    QLabel* AccountLabel = nullptr;      // Label15(15)
    QLabel* AmountCaption = nullptr;     // Label15(18)
    QLabel* AmountLabel = nullptr;       // Label15(16)
    ChartCanvas* LineChart = nullptr;    // Picture1(45)
    QGroupBox* DateRangeBar = nullptr;   // Frame1(22)
    // The account, from-date and to-date boxes and their arrows: Text25(0) to (2), Image1(21) to (23).
    std::array<QLineEdit*, 3> Text25{};
    std::array<ImageControl*, 3> Arrows{};
    QRadioButton* IncomeOption = nullptr;  // Option5(0) "收入"
    QRadioButton* ExpenseOption = nullptr; // Option5(1) "支出"
    ImageControl* QueryButton = nullptr;   // Image6(19)
    CaptionLabel* QueryCaption = nullptr;  // Label24(34) "查询"
    GridControl* MS21 = nullptr;
    GridControl* totalsRow = nullptr; // Msff1(4)

    AccountReportPickers Pickers;

private:
    void buildSummary(PictureBox* view);
    void buildQueryBar(PictureBox* view, ControlArray<CaptionLabel>& Label24);
    void setupTotalsRow();
    // The list, its totals, the summary and the chart of the daily totals (a red line through one point
    // a day, into Picture1(45)) of the scope, the chart's scale topping at `chartTop` times its largest
    // day.
    void fillReport(const AccountReportScope& scope, double chartTop);

    SharedForm& form_;
};
