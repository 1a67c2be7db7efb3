#pragma once

#include "platform/ControlArray.h"
#include "services/CommandButtonRow.h"
#include "services/EditableGridPanel.h"

#include <QObject>
#include <QRect>
#include <array>
#include <span>
#include <utility>
#include <vector>

class CaptionLabel;
class ChartCanvas;
class GridControl;
class ImageControl;
class GridEditing;
class PictureBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class RowChooser;
class SharedForm;
class TabbedPage;

// The tab "账户转账" of the page "账户管理": the stored transfers between the household's accounts in one
// grid, with the charts of what left and what reached each account beside it. 增加 opens a row, whose
// accounts are chosen from the pop-up list, its date from the date picker, and its amount and note are
// typed over the cell; 保存 stores the new rows and moves the accounts' 转账金额; 删除 deletes the stored
// transfer of the chosen row and moves its amount back.
//
// The page switches to the tab, recolours the captions and swaps the tab pictures; this fills it.
class TransfersTab : public QObject {
    Q_OBJECT
public:
    // Builds the tab's controls into its view, Picture1(34), and registers them with the shared form: the
    // grid as the target of the pop-up list's mode 5 and of the date picker's code 3. The captions of the
    // buttons go into the page's Label24.
    TransfersTab(SharedForm& form, TabbedPage& page, PictureBox* view, ControlArray<CaptionLabel>& Label24);

    // The fill of the tab on opening: the grid laid out afresh and filled from 转账表, disabled, with
    // 保存 off; and both charts.
    void ShowTransfersTab();
    // The click of MS20: the account list, the date picker or the text box over the clicked cell.
    void EditTransferCell();

    void AddTransferRow();
    void DeleteTransfer();
    bool SaveNewTransfers();
    // Their buttons, with the states the commands set.
    static std::span<const CommandButtonRow<TransfersTab>> CommandRows();

    QGroupBox* ChartFrame = nullptr;     // Frame1(16) "资金流向分布图"
    ChartCanvas* OutflowChart = nullptr; // Picture1(3)
    QLabel* OutflowCaption = nullptr;    // Label15(21) "流出分布"
    ChartCanvas* InflowChart = nullptr;  // Picture1(4)
    QLabel* InflowCaption = nullptr;     // Label15(22) "流入分布"
    QGroupBox* GridFrame = nullptr;      // Frame1(17)
    GridControl* MS20 = nullptr;
    RowChooser* rows = nullptr;
    QLineEdit* Text36 = nullptr;
    GridEditing* Text36Editing = nullptr;
    // 增加, 删除 and 保存: Image6(16) to (18) with Label24(31) to (33).
    std::array<ImageControl*, 3> buttons{};
    std::array<CaptionLabel*, 3> captions{};

private:
    // How 保存 stores the rows added.
    GridSave transfersLayout() const;
    // What the command of that Image6 index does to the three buttons.
    void setButtonStates(int command);
    // 删除 open exactly while the user has chosen a row that shows a stored transfer: none after the fill,
    // a delete or a save that dropped it.
    void showDeleteState();
    // Both flow charts from 转账表: what left each account, then what reached it.
    void drawChart();
    bool listsStoredTransfers() const;
    // After a save: each stored row's amount as its record stores it (row, plain amount text), laid out
    // as money as the fill lays out every amount, and both charts with the new transfers.
    void showSaved(const std::vector<std::pair<int, QString>>& storedAmounts);

    EditableGridPanel panel_;
};
