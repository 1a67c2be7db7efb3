#pragma once

#include "data/Recordset.h"
#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"
#include "services/CommandButtonRow.h"

#include <QObject>
#include <array>
#include <functional>
#include <span>

class GridControl;
class ImageControl;
class PictureBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class RowChooser;
class SharedForm;

// The tab "人员报表" of the page "家庭成员": for one member and a date range, the days on which the member
// received income and paid expenses, each with its sum, and beside each list the entries of one day of
// every member. The tab only reads the database.
//
// The page switches to the tab, recolours the captions and swaps the tab pictures; this fills it, and
// registers 刷新, the boxes and their arrows with the shared form.
class MemberReportTab : public QObject {
    Q_OBJECT
public:
    // Builds the tab's controls into its view, Picture1(43). The caption of 刷新 goes into the page's
    // Label17.
    MemberReportTab(SharedForm& form, PictureBox* view, ControlArray<CaptionLabel>& Label17);

    // The range back on this month up to today, the first member in the box and every member in the
    // pop-up list, and the report of them.
    void ShowMemberReportTab();
    // The four grids laid out afresh and filled for the member and the range. A date box that names no
    // day is refused with a message, and the grids stay as they were.
    void MemberReportFill(const QString& member, const QString& fromText, const QString& toText);
    // 刷新: the report for what the three boxes hold now.
    void RefreshMemberReport();
    // The choice of a day, by a click or a key move: the entries of that day, of every member.
    void ShowDayIncomeRows();
    void ShowDayExpenseRows();

    // The release of an arrow: 0 the member list, 1 and 2 the date picker under the from and to box.
    void ToggleMemberReportPicker(int index);
    // A click into a box: the date picker for a date box, nothing for the member box.
    void OpenMemberReportDatePicker(int index);

    static std::span<const CommandButtonRow<MemberReportTab>> CommandRows();

    // What a choice in the pop-up list fills, the toggles among the picker flags, and the date picker's
    // codes of the from and to boxes, through the arrows and through a click into the box.
    static constexpr int MemberListMode = 10;
    static constexpr int MemberListFlag = 11;
    static constexpr int FromDateFlag = 12;
    static constexpr int ToDateFlag = 13;
    static constexpr int FromArrowTarget = 17;
    static constexpr int ToArrowTarget = 18;
    static constexpr int FromBoxTarget = 10;
    static constexpr int ToBoxTarget = 11;

    QGroupBox* DaysFrame = nullptr;    // Frame1(39)
    QGroupBox* EntriesFrame = nullptr; // Frame1(40)
    QGroupBox* DateRangeBar = nullptr; // Frame1(41)
    // Text32(0) from, Text32(1) to, Text32(2) the member; each lies in front of its picker frame with its
    // arrow Image2 of the same place in the bar: the member's first, then from, then to.
    std::array<QLineEdit*, 3> Text32{};
    std::array<QGroupBox*, 3> PickerFrames{}; // Frame1(42), Frame1(43), Frame1(44)
    std::array<ImageControl*, 3> Image2{};
    std::array<QLabel*, 2> Captions{}; // "从", "到"
    ImageControl* RefreshButton = nullptr;
    CaptionLabel* RefreshCaption = nullptr;
    GridControl* MSF7 = nullptr; // income per day
    GridControl* MSF8 = nullptr; // expense per day
    GridControl* MSF5 = nullptr; // income entries of one day
    GridControl* MSF6 = nullptr; // expense entries of one day

private:
    void buildQueryBar(PictureBox* view, ControlArray<CaptionLabel>& Label17);
    // Fills the grid, which holds its header and one blank row, from the records `read` gives, then drops a
    // blank last row; the sums or amounts in `moneyColumn` become money texts.
    void fill(GridControl& grid, int moneyColumn, const std::function<Recordset()>& read);
    // The entries grid emptied to its blank row, then the entries of the day chosen in the days grid.
    void showDayRows(const RowChooser& days, GridControl& entries, bool income);
    // The member list and the date picker show one at a time: before the one for the box opens, the
    // other is hidden, and the arrows of the other boxes closed.
    void closeOtherPopup(int box);

    SharedForm& form_;
    RowChooser* incomeDays_ = nullptr;
    RowChooser* expenseDays_ = nullptr;
};
