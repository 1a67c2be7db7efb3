#pragma once

#include <xlsxwriter.h>

// The calls of the spreadsheet writer library. The library is loaded the first time a spreadsheet is
// written, not with the program: only an export needs it, and it brings a cryptography library with it
// that every start would otherwise load and relocate before the first window shows.
struct SpreadsheetLibrary {
    decltype(&workbook_new) workbookNew = nullptr;
    decltype(&workbook_add_worksheet) workbookAddWorksheet = nullptr;
    decltype(&worksheet_write_string) worksheetWriteString = nullptr;
    decltype(&workbook_close) workbookClose = nullptr;
};

// The library's calls, loaded at the first call and kept; null when the library or one of its calls
// can't be found.
const SpreadsheetLibrary* LoadSpreadsheetLibrary();
