#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What the first sheet of an xlsx workbook holds, read back as a spreadsheet reader would: the text of
// every cell, row by row from row 1 and column A, a cell the file leaves out read as empty.
struct SheetContents {
    std::vector<QStringList> rows;
    // Cells that hold something other than text: a number, a formula, a boolean, an error.
    int cellsNotText = 0;
};

// The workbook's first sheet; none when the file is no xlsx workbook.
std::optional<SheetContents> ReadFirstSheet(const QString& path);
