#include "ExportRun.h"

#include "BenchAnswers.h"
#include "BenchOutput.h"
#include "BenchTimer.h"
#include "platform/GridControl.h"
#include "services/SharedForm.h"
#include "settings/ExportQueryFrame.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <xlsxwriter.h>

namespace {

constexpr int Runs = 3;

// The grid's cells, headers first and the selector column left out, as a plain writer would put them.
void writeDirectly(const GridControl& grid, const QString& path) {
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 1; c < grid.Cols(); ++c)
            worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c - 1),
                                   grid.TextMatrix(r, c).toUtf8().constData(), nullptr);
    workbook_close(workbook);
}

} // namespace

void RunExportBench(QTextStream& out) {
    QTemporaryDir folder;
    // The export asks no question; its file is the bench's.
    const BenchAnswers chosen(false, folder.filePath(QStringLiteral("导出.xlsx")));

    SharedForm form(nullptr);
    QWidget view;
    ControlArray<CaptionLabel> Label17;
    ExportQueryFrame frame(form, &view, Label17);
    frame.LoadExportQueryFrame(false);
    // Every income entry the filler wrote, up to its last day.
    frame.Text34[0]->setText(QStringLiteral("1900-1-1"));
    frame.Text34[1]->setText(QStringLiteral("2026-12-14"));
    frame.QueryExportRows();
    const GridControl& grid = *frame.MSF11;
    const QString direct = folder.filePath(QStringLiteral("直接.xlsx"));
    const Timing exported = LeastByTurns([&] { Keep(frame.ExportGridToSpreadsheet()); },
                                         [&] { writeDirectly(grid, direct); }, Runs);
    PrintTiming(out, QStringLiteral("导出 %1 行到 Excel 文件").arg(grid.Rows() - 1),
                QStringLiteral("libxlsxwriter 直接写同样的单元格"), exported, 2.0);
    if (!chosen.lastText.startsWith(QStringLiteral("数据已经导出")))
        out << "导出失败：" << chosen.lastText << '\n';
}
