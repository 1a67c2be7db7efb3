#include "settings/ExportQueryFrame.h"

#include <QGroupBox>

ExportQueryFrame::ExportQueryFrame(SharedForm&, QWidget* view, ControlArray<CaptionLabel>&)
    : QObject(view), Frame(new QGroupBox(view)) {
    Frame->setObjectName(QStringLiteral("Frame9(0)"));
}

void ExportQueryFrame::LoadExportQueryFrame(bool makeVisible) {
    if (makeVisible) Frame->show();
}

bool ExportQueryFrame::QueryExportRows() {
    return true;
}

bool ExportQueryFrame::ExportGridToSpreadsheet() {
    return true;
}
