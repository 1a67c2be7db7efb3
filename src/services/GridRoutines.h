#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class DataControl;
class GridControl;
class Recordset;

// How the data columns of a list share its width.
struct ColumnWidths {
    // Every data column (Width - reserve) / n.
    static ColumnWidths Equal(int reserve) { return {reserve, {}}; }
    // Columns 1 .. n - 1 as listed, the last one Width - reserve.
    static ColumnWidths Listed(std::vector<int> widths, int reserve) { return {reserve, std::move(widths)}; }

    int reserve = 0;
    std::vector<int> listed;
};

// The layout of a list grid: its header texts give the number of data columns.
struct GridLayout {
    QStringList headers;
    // Column 0, the selector column.
    int selectorWidth = 200;
    ColumnWidths widths = ColumnWidths::Equal(300);
    // A header alignment for every data column, or none to leave the grid's own.
    int alignment = -1;
    // Whether the header row and row 1 are made 300 twips high; a grid whose rows keep the grid's
    // own height leaves them.
    bool rowHeights = true;
};

struct GridFillOptions {
    // How many fields at the end of each record are not shown.
    int hiddenFields = 0;
    // Column 1 shows the record's position, and the fields follow from column 2.
    bool positionColumn = false;
    // Each row added for a record is 300 twips high.
    bool rowHeights = true;
};

// Empties the grid and lays it out as one blank row 1 under the header row.
void SetupGrid(GridControl& grid, const GridLayout& layout);

// Fills a grid just set up: record i into row i, each shown field that holds a value into its column
// as text; a field without a value, or with the empty text, leaves its cell empty. Each row carries
// the identity of its record where the records can be changed, with the fingerprint of the values it
// read. An empty record set leaves row 1
// blank. The record set is left after its last record.
void FillGridFromRecordset(GridControl& grid, Recordset& records, const GridFillOptions& options = {});

// Removes the last row when it is wholly blank and shows no record, so that a row a fill or an
// input left empty goes while a record never does. At least keepRows data rows stay.
void TrimTrailingEmptyRow(GridControl& grid, int keepRows = 1);

// Lays out each plain number of the column by the pattern; empty cells and any other text, an amount
// laid out before among them, keep their text, so that running it again changes nothing.
void FormatMoneyColumn(GridControl& grid, int column, const QString& pattern);

// Lists each amount of the column as the cent every total counts it as, in plain decimals ("0.005"
// reads "0.01"), so that a total equals the sum of the amounts listed beside it; empty cells, other
// texts and amounts past whole cents keep their text.
void ListAmountColumnAsCents(GridControl& grid, int column);

// Lays the totals grid under the list, in the list's columns, as one fixed row: "总计:" in column 1
// and the texts from column 2 on, each given the room it needs (FitTotalsRow).
void TotalsRow(const GridControl& list, GridControl& totals, const GridLayout& listLayout,
               const QStringList& texts);

// Lays a totals grid of that many columns, the selector column included, under the list: two rows of
// 300 twips of which it shows the first, a 200-twip selector column and the list's left edge. The data
// columns' widths are the caller's.
void LayOutTotalsRowUnder(const GridControl& list, GridControl& totals, int columns);

// Makes the target's current record the one the grid's current row shows. Nothing changes when that
// row shows no record, or when the target's record set no longer holds it as the row was filled with it,
// so a grid left behind by a change of the table never selects another record. Whether the target moved.
bool SelectRecordAtGridRow(const GridControl& grid, DataControl& target);

// Rounded to the nearest whole twip, halves to the even one.
int RoundHalfEven(double twips);
