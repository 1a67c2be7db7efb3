#pragma once

#include "data/ReportPeriod.h"
#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"
#include "services/CommandButtonRow.h"

#include <QObject>
#include <array>
#include <optional>
#include <span>

class ChartCanvas;
class GridControl;
class ImageControl;
class PictureBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class SharedForm;
struct LoanSide;

// The tab "债权报表" of the page "借入借出": the loans borrowed or lent in a list with what they add up
// to, and per member what is still owed either way in a chart. Opening the tab lists every loan
// borrowed whatever the date boxes say; 刷新 lists the loans of the table the options choose, dated
// within the boxes' range. The chart covers every loan of both tables, drawn as the tab opens. The tab
// only reads the database.
//
// The page switches to the tab, recolours the captions and swaps the tab pictures; this fills it, and
// registers 刷新 and the date buttons with their families.
class DebtReportTab : public QObject {
    Q_OBJECT
public:
    // Builds the tab's controls into its view, Picture1(38), and registers them with the shared form.
    // The caption of 刷新 goes into the page's Label24.
    DebtReportTab(SharedForm& form, PictureBox* view, ControlArray<CaptionLabel>& Label24);

    // The fill of the tab on opening: "借入" chosen, the date boxes back on this month up to today, every
    // loan borrowed in the list and the chart of every member.
    void ShowDebtReportTab();
    // 刷新: the loans of the chosen table dated within the boxes' range, both days included, and their
    // sums. A box that names no day is refused with a message, and the report stays as it was.
    void RefreshDebtReport();
    // Its button, which sets no states.
    static std::span<const CommandButtonRow<DebtReportTab>> CommandRows();

    QGroupBox* ChartFrame = nullptr;                  // Frame1(29)
    ChartCanvas* DebtChart = nullptr;                 // Picture1(13)
    ImageControl* Legend = nullptr;                   // Image11(1)
    QGroupBox* DateRangeBar = nullptr;                // Frame1(30)
    std::array<QRadioButton*, 2> Option1{};           // "借入", "借出"
    std::array<QLabel*, 2> Label1{};                  // "从", "到"
    std::array<QLineEdit*, 2> Text1{};                // the from-date and the to-date
    std::array<ImageControl*, 2> DatePickerButtons{}; // Image8(2), Image8(3)
    ImageControl* RefreshButton = nullptr;            // Image6(32)
    CaptionLabel* RefreshCaption = nullptr;           // Label24(41)
    GridControl* MS27 = nullptr;
    GridControl* totalsRow = nullptr; // Msff1(5)

private:
    // The list laid out afresh for the loans of that side and filled with them, over every date or the
    // period, and the sums of the same loans in the totals row.
    void fillReport(const LoanSide& side, const std::optional<ReportPeriod>& period);
    // The totals row laid under the list, its columns shared out of the width it had before.
    void setupTotalsRow();
    // The widths of the totals row's columns, out of the width it has now.
    void shareTotalsColumns();
    // The three sums, then the texts given the room they need out of the columns the row was laid
    // out with.
    void writeSums(const QStringList& sums);
    void drawChart();

    // The widths the opener gave the totals row's columns 1 to 9.
    std::array<int, 10> totalsWidths_{};
};
