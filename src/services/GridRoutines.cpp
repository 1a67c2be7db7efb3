#include "services/GridRoutines.h"

#include "data/AmountSum.h"
#include "data/DataControl.h"
#include "data/FormatNumberText.h"
#include "data/MoneyText.h"
#include "data/Recordset.h"
#include "data/ValueText.h"
#include "platform/GridControl.h"
#include "services/FitTotalsRow.h"
#include "services/RecordFingerprint.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

constexpr int ListRowHeight = 300;

void setColumnWidths(GridControl& grid, int columns, const ColumnWidths& widths) {
    if (widths.listed.empty()) {
        const int width = RoundHalfEven(double(grid.Width() - widths.reserve) / columns);
        for (int j = 1; j <= columns; ++j)
            grid.setColWidth(j, width);
        return;
    }
    for (int j = 1; j < columns; ++j)
        grid.setColWidth(j, j - 1 < int(widths.listed.size()) ? widths.listed[size_t(j) - 1] : 0);
    grid.setColWidth(columns, grid.Width() - widths.reserve);
}

void layOutTotalsColumns(const GridControl& list, GridControl& totals, const GridLayout& listLayout) {
    const int columns = int(listLayout.headers.size());
    LayOutTotalsRowUnder(list, totals, columns + 1);
    totals.setColWidth(0, listLayout.selectorWidth);
    setColumnWidths(totals, columns, listLayout.widths);
    for (int j = 1; j <= columns; ++j)
        totals.setFixedAlignment(j, GridControl::CenterCenter);
    totals.setWidth(list.Width());
}

// The row's number written into `text`, in the room it already has: a list of a million rows numbers
// every row, and a new text for each cost an allocation. A text the grid kept of an earlier row is
// shared with it, and the write leaves that one as it was.
void writePosition(QString& text, int position) {
    if (position < 0) {
        text = QString::number(position);
        return;
    }
    char16_t digits[12];
    char16_t* start = std::end(digits);
    do {
        *--start = char16_t(u'0' + position % 10);
        position /= 10;
    } while (position != 0);
    text.resize(std::end(digits) - start);
    std::copy(start, std::end(digits), reinterpret_cast<char16_t*>(text.data()));
}

} // namespace

int RoundHalfEven(double twips) {
    const double lower = std::floor(twips);
    const double fraction = twips - lower;
    if (fraction > 0.5) return int(lower) + 1;
    if (fraction < 0.5) return int(lower);
    return std::fmod(lower, 2.0) == 0 ? int(lower) : int(lower) + 1;
}

void SetupGrid(GridControl& grid, const GridLayout& layout) {
    const int columns = int(layout.headers.size());
    // Dropping the rows before emptying the cells leaves the same grid without emptying every cell
    // of a long list first.
    grid.setRows(2);
    grid.Clear();
    grid.setCols(columns + 1);
    if (layout.rowHeights) {
        grid.setRowHeight(0, ListRowHeight);
        grid.setRowHeight(1, ListRowHeight);
    }
    grid.setColWidth(0, layout.selectorWidth);
    setColumnWidths(grid, columns, layout.widths);
    if (layout.alignment >= 0)
        for (int j = 1; j <= columns; ++j)
            grid.setFixedAlignment(j, layout.alignment);
    for (int j = 1; j <= columns; ++j)
        grid.setTextMatrix(0, j, layout.headers[j - 1]);
}

void FillGridFromRecordset(GridControl& grid, Recordset& records, const GridFillOptions& options) {
    const int count = records.RecordCount();
    const int shown = records.FieldCount() - options.hiddenFields;
    const int firstColumn = options.positionColumn ? 2 : 1;
    const QStringList readFields = FingerprintFields(records, shown);
    grid.setRecordSource(
        {records.IsUpdatable() ? records.TableName() : QString(), firstColumn, shown, readFields});
    if (count == 0) return;
    // Every row at once: growing the grid a row at a time costs more than filling the row.
    grid.setRows(grid.Rows() + count - 1);
    records.MoveFirst();
    // The grid shows the texts the records keep from where they are kept: a long list then holds each
    // text once, not once in the records and again in the grid.
    const auto kept = records.Texts();
    // A kept text is met on many rows; its hash is taken once. 0 is a hash not taken yet.
    std::vector<quint64> keptHashes(kept->size(), 0);
    QString position;
    for (int i = 1; i <= count; ++i) {
        // The fingerprint stands for the values the row shows, as they are stored.
        FingerprintOfValues fingerprint;
        for (int j = 0; j < shown; ++j) {
            if (const qsizetype index = records.KeptTextIndex(j); index >= 0) {
                const QString& text = (*kept)[size_t(index)];
                quint64& hash = keptHashes[size_t(index)];
                if (hash == 0) hash = FingerprintOfValues::hashOf(text);
                fingerprint.addHashOf(hash);
                if (!text.isEmpty()) grid.setTextMatrixFrom(i, j + firstColumn, kept, index);
                continue;
            }
            const QVariant exact = records.ExactValue(j);
            const QString text = ValueText(exact);
            fingerprint.addValue(exact, text);
            if (!text.isEmpty()) grid.setTextMatrix(i, j + firstColumn, text);
        }
        if (options.positionColumn) {
            writePosition(position, records.AbsolutePosition());
            grid.setTextMatrix(i, 1, position);
        }
        if (records.IsUpdatable())
            grid.setRowRecord(i, records.RecordId(), readFields.isEmpty() ? 0 : fingerprint.result());
        records.MoveNext();
        // Each row added below the first takes the list's height, and so does the first when it is the
        // only one.
        if (options.rowHeights) grid.setRowHeight(i < count ? i + 1 : i, ListRowHeight);
    }
}

void TrimTrailingEmptyRow(GridControl& grid, int keepRows) {
    const int last = grid.Rows() - 1;
    if (last <= keepRows) return;
    if (grid.RowRecord(last) != GridCells::NoRecord || !grid.IsRowBlank(last)) return;
    grid.RemoveItem(last);
}

void FormatMoneyColumn(GridControl& grid, int column, const QString& pattern) {
    const NumberPattern layout(pattern);
    for (int r = 1; r < grid.Rows(); ++r) {
        const QString text = grid.TextMatrix(r, column);
        if (!text.isEmpty()) grid.setTextMatrix(r, column, layout.formatText(text));
    }
}

void ListAmountColumnAsCents(GridControl& grid, int column) {
    for (int r = 1; r < grid.Rows(); ++r) {
        const QString text = grid.TextMatrix(r, column);
        // Nearly every amount is stored in whole cents and already reads as its cent: a long list is
        // only looked through, not written again.
        const QStringView number = QStringView(text).trimmed();
        const qsizetype point = number.indexOf(QLatin1Char('.'));
        if (point < 0 || number.size() - point - 1 <= 2 || !IsPlainNumberText(number)) continue;
        if (const auto cents = ParseAmountCents(text))
            grid.setTextMatrix(r, column, AmountSum::OfCents(*cents).plainText());
    }
}

void TotalsRow(const GridControl& list, GridControl& totals, const GridLayout& listLayout,
               const QStringList& texts) {
    const int columns = int(listLayout.headers.size());
    totals.Clear();
    layOutTotalsColumns(list, totals, listLayout);
    totals.setTextMatrix(0, 1, QStringLiteral("总计:"));
    for (int j = 2; j <= columns && j - 2 < texts.size(); ++j)
        totals.setTextMatrix(0, j, texts[j - 2]);
    FitTotalsRow(totals);
}

void LayOutTotalsRowUnder(const GridControl& list, GridControl& totals, int columns) {
    totals.setRows(2);
    totals.setCols(columns);
    totals.setRowHeight(0, ListRowHeight);
    totals.setRowHeight(1, ListRowHeight);
    totals.setColWidth(0, 200);
    totals.setLeft(list.Left());
    totals.setHeight(totals.RowHeight(0));
}

bool SelectRecordAtGridRow(const GridControl& grid, DataControl& target) {
    const int row = grid.Row();
    const qint64 record = grid.RowRecord(row);
    Recordset& records = target.Recordset();
    const GridControl::RecordColumns& source = grid.RecordSource();
    if (record == GridCells::NoRecord || !records.IsUpdatable()) return false;
    if (records.TableName().compare(source.table, Qt::CaseInsensitive) != 0) return false;
    const int position = records.IsEOF() ? 0 : records.AbsolutePosition();
    if (!records.MoveToRecord(record)) return false;
    // SQLite gives the identity of a deleted last record to the next one added: a row filled before
    // that must not select the newcomer, which holds other values than the row was filled with.
    if (RowShowsRecord(grid, row, records)) return true;
    if (position > 0) {
        records.setAbsolutePosition(position);
    } else {
        records.setAbsolutePosition(records.RecordCount());
        records.MoveNext();
    }
    return false;
}
