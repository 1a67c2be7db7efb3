#pragma once

#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"

#include <QObject>

class QGroupBox;
class QWidget;
class SharedForm;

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

    bool QueryExportRows();
    bool ExportGridToSpreadsheet();

    QGroupBox* Frame = nullptr; // Frame9(0)
};
