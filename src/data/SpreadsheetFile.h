#pragma once

#include <QString>
#include <functional>
#include <optional>

// The cells of a sheet: `rows` rows of `columns` texts, the text of each given by `text(row, column)`,
// both counted from 0.
struct SheetCells {
    int rows = 0;
    int columns = 0;
    std::function<QString(int row, int column)> text;
};

// Writes the cells into the first sheet of a new workbook (the xlsx format) at the path, given as the
// user typed it. Every cell is written as text, so that a text that looks like a number, a date or a
// formula ("=1+1") stays the text it was. The file appears whole or not at all: it is written beside
// the target (beside the file a link leads to, the link staying) under a name of its own and put in
// the target's place only once complete, and a failure removes it, leaving an existing file at the path
// as it was. Copies that earlier exports to that name left when they were stopped are removed first.
// A path that TargetRefusal refuses (one of the program's own files in `folder`, a loop of links, a
// folder, a pipe or a device) is left as it is.
// What went wrong, as a sentence for the user; none when the file was written.
std::optional<QString> WriteSpreadsheetFile(const QString& folder, const QString& path,
                                            const SheetCells& cells);
