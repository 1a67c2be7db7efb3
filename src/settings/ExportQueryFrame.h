#pragma once

#include "data/ReportPeriod.h"
#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"
#include "services/CommandButtonRow.h"

#include <QObject>
#include <array>
#include <optional>
#include <span>

class GridControl;
class ImageControl;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
class SharedForm;
struct SchemaTable;

// The frame "Excel" of the tab 数据安全: a period's income or expenses listed, then written to a
// spreadsheet file, with the buttons 查询 and 导出.
class ExportQueryFrame : public QObject {
    Q_OBJECT
public:
    // The frame is built in the tab's view; its buttons' captions go into `Label17`.
    ExportQueryFrame(SharedForm& form, QWidget* view, ControlArray<CaptionLabel>& Label17);

    // This month's income listed afresh, the frame placed; shown only when told, as only the
    // label "导出到excel" shows it.
    void LoadExportQueryFrame(bool makeVisible);

    // 查询: the entries of the chosen table over the range the boxes name. A box that names no day is
    // refused with a message, and the grid stays as it was.
    bool QueryExportRows();
    // 导出: what the grid shows, headers first, into a spreadsheet file the user names, once the
    // boxes' range still holds an entry of the chosen table.
    bool ExportGridToSpreadsheet();

    static std::span<const CommandButtonRow<ExportQueryFrame>> CommandRows();

    QGroupBox* Frame = nullptr;             // Frame9(0)
    std::array<QRadioButton*, 2> Option9{}; // 收入, 支出
    std::array<QLabel*, 2> Label9{};        // 从, 到
    std::array<QLineEdit*, 2> Text34{};     // first and last day
    std::array<QGroupBox*, 2> DateFrames{}; // Frame1(23), Frame1(47)
    std::array<ImageControl*, 2> Image8{};  // the date buttons 4 and 5
    ImageControl* QueryButton = nullptr;    // Image7(21)
    CaptionLabel* QueryCaption = nullptr;   // Label17(21)
    ImageControl* ExportButton = nullptr;   // Image7(22)
    CaptionLabel* ExportCaption = nullptr;  // Label17(22)
    GridControl* MSF11 = nullptr;

private:
    // The grid laid out afresh and filled with the period's entries of the chosen table; on a failure of
    // the database the grid keeps what it showed.
    bool fill(const ReportPeriod& period);
    // The range the boxes name, or none once the user was told which box names no day.
    std::optional<ReportPeriod> boxesPeriod() const;
    const SchemaTable& chosenEntries() const;

    SharedForm& form_;
};
