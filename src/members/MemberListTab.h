#pragma once

#include "members/MemberPasswords.h"
#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"
#include "services/EditableGridPanel.h"
#include "services/GridSave.h"

#include <QObject>
#include <QStringList>
#include <array>
#include <vector>

class ChartCanvas;
class GridControl;
class ImageControl;
class PictureBox;
class QGroupBox;
class QLineEdit;
class RowChooser;
class SharedForm;
class TabbedPage;

// The tab "家庭成员": the members who sign in, their passwords masked, edited in place, and the chart
// of what each brought in and spent, with the buttons 增加, 删除, 保存.
class MemberListTab : public QObject {
    Q_OBJECT
public:
    MemberListTab(SharedForm& form, TabbedPage& page, int tab, PictureBox* view,
                  std::vector<BoundCommandButton> commands, ControlArray<CaptionLabel>& captions);

    // The tab as it opens: the list and the chart rebuilt from the tables, the box hidden.
    void ShowMemberListTab();
    // 保存 closed, as the tab's own switch leaves it.
    void CloseSave();

    // The click of the list: the box over the clicked cell, empty and masked over a password.
    void EditMemberCell();

    void AddMemberRow();
    bool DeleteMember();
    bool SaveMembers();

    GridControl* MSF4 = nullptr;
    RowChooser* Rows = nullptr;
    QLineEdit* Text31 = nullptr;
    GridEditing* Editing = nullptr;
    EditableGridPanel List;
    QGroupBox* ChartFrame = nullptr;
    ChartCanvas* Chart = nullptr;
    ImageControl* Legend = nullptr;
    std::array<CaptionLabel*, 2> LegendCaptions{};
    MemberPasswords Passwords;

private:
    // The save of the list, the passwords as the rows hold them.
    GridSave membersSave() const;
    void MemberListFill();
    // The chart of the members the rows show, as the fill or a save leaves them.
    void MemberTotalsChart();
    // The chart of the members as the table holds them now, read afresh: the rows keep what was typed.
    void memberTotalsChartOfTable();
    void drawChart(const QStringList& names);
    // What a cell takes for the box's text: over a password, the row's new password is kept out of the
    // grid and the cell shows the mask.
    QString ApplyMemberEdit(int column, const QString& text);
    bool refuseSave();
};
