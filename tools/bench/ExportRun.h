#pragma once

#include <QString>
#include <QTextStream>

// The export of every income entry to a spreadsheet file, from the grid the export query filled,
// against writing the same cells with libxlsxwriter directly.
void RunExportBench(QTextStream& out);
