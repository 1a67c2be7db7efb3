#pragma once

#include "bookkeeping/TransactionReportQueries.h"
#include "platform/ControlArray.h"
#include "services/CommandButtons.h"

#include <QObject>
#include <array>

class CaptionLabel;
class GridControl;
class ImageControl;
class PictureBox;
class QGroupBox;
class QLineEdit;
class RowChooser;
class SharedForm;

// The tab "流水报表" of the page "收支记账": every day of a date range that has income or expense entries,
// each with the sums of both, the totals of the range under that list, and the income and expense
// entries of one day. The tab only reads the database.
//
// The page switches to the tab and shows its view; this fills it. 刷新 in the bar is the page's command,
// which shows the view again once the report is rebuilt; the page hands its row to the tab's bar.
class TransactionReportTab : public QObject {
    Q_OBJECT
public:
    // Builds the tab's controls into its view, Picture1(44), and registers them with the shared form; the
    // caption of 刷新 goes into the page's Label24.
    TransactionReportTab(SharedForm& form, PictureBox* view, const BoundCommandButton& refresh,
                         ControlArray<CaptionLabel>& Label24);

    // The fill on opening: the date boxes back on this month up to today, and the report over them.
    void ShowTransactionReportTab();
    // 刷新: the report over the dates in the boxes. A box that names no day is refused with a message and
    // the report stays as it was; false then, or when the database could not be read.
    bool RefreshTransactionReport();
    // A day chosen in the day list, by a click or by the keys, shows its entries in the two detail
    // lists, their amounts as stored but each at the cent every figure counts it as. A click in a detail
    // list changes nothing.
    void ShowDayDetails();

    QGroupBox* DateRangeBar = nullptr;      // Frame1(0)
    QLineEdit* FromDateBox = nullptr;       // Text18(0)
    ImageControl* FromDateButton = nullptr; // Image8(0)
    QLineEdit* ToDateBox = nullptr;         // Text18(1)
    ImageControl* ToDateButton = nullptr;   // Image8(1)
    ImageControl* RefreshButton = nullptr;  // Image5(8)
    CaptionLabel* RefreshCaption = nullptr; // Label24(27)
    QGroupBox* IncomeFrame = nullptr;       // Frame1(3) "收入明细"
    QGroupBox* ExpenseFrame = nullptr;      // Frame1(52) "支出明细"
    // The day list, the day's income entries and its expense entries.
    std::array<GridControl*, 3> MS3{};
    GridControl* Totals = nullptr; // Msff1(2)

private:
    // Reads the days first, so that a failed read leaves the report as it was. False when it failed, the
    // user told.
    bool build(const ReportPeriod& period);
    // The entries of the day in the detail lists, laid out as money or as stored at the cent; no day
    // empties them.
    void showDay(const QString& day, bool asMoney);
    void fill(GridControl& grid, const QString& table, const QString& day);

    SharedForm& form_;
    // The user's choice of a day in the day list.
    RowChooser* dayChoice_ = nullptr;
};
