#pragma once

#include "services/CommandButtonRow.h"
#include "services/TypedInput.h"

#include <QObject>
#include <array>

class CaptionLabel;
class GridControl;
class ImageControl;
class PictureBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class SharedForm;
class TabbedPage;

// The tab "事务安排" of the page "实用工具": every item of the schedule in the order it was stored, and two
// boxes with 保存 to add one more. Items are never changed or deleted here. The boxes keep what the user
// typed or picked across tab and page changes; what differs there from what the last save stored (or
// from the empty boxes before any) is typed input, which closing the program asks about.
class ScheduleTab : public QObject, public TypedInput {
    Q_OBJECT
public:
    // Builds the tab's controls into its view, the frame Frame51, and registers the boxes with tab `tab`
    // of the page as kept across switches.
    ScheduleTab(SharedForm& form, TabbedPage& page, int tab, PictureBox* view);

    // The list read afresh under the headers "日程日期" and "日程内容"; the boxes are left alone.
    void ShowScheduleTab();
    // A click into a box: the date picker under the date box, nothing for the content box. A further
    // click shows the same picker again.
    void OpenScheduleDatePicker(int index);
    // 保存: the item of the two boxes added, the list read again. A box left empty is named in a
    // message and nothing is stored.
    bool SaveScheduleItem();

    // The date picker's code of the date box.
    static constexpr int DateBoxTarget = 12;
    static constexpr int ContentBox = 0;
    static constexpr int DateBox = 1;

    QGroupBox* Frame = nullptr; // the frame's caption "日程" drawn behind the controls
    GridControl* MSF9 = nullptr;
    QLabel* Label8 = nullptr; // "时   间"
    QLabel* Label7 = nullptr; // "日程内容"
    // Text5(0) the content, Text5(1) the date.
    std::array<QLineEdit*, 2> Text5{};
    ImageControl* SaveButton = nullptr;  // Image7(20)
    CaptionLabel* SaveCaption = nullptr; // Label17(20)

    bool HoldsTypedInput() const override;
    bool SaveTypedInput() override;
    QString TypedInputCaption() const override { return QStringLiteral("事务安排"); }

private:
    // The list laid out under the headers given and filled with every item.
    void fillList(const QString& dateHeader, const QString& contentHeader);

    SharedForm& form_;
    // The boxes as the last save left them.
    QString shownDate_;
    QString shownContent_;
};
