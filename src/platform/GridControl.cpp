/*
 * Draws a scrollable grid of text cells, with sizes kept in twips and turned into pixels only
 * where an edge is needed. Edges come from colLeft and rowTop, which sum twips and round once, so
 * paintEvent, hit tests and CellPixels all agree. Changes go through changed(), which asks for one
 * repaint and marks the sizes as stale. syncScrollBars then sets the scroll ranges again before
 * any code reads a scroll value, which is why the const position queries call it first. Keys
 * (CellAfterKey) and presses (pressAt) both reach moveTo, which scrolls and emits rowColChanged; a
 * completed release emits the click signals.
 */
#include "platform/GridControl.h"

#include "data/FormatNumberText.h"
#include "platform/FittedText.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QColor DataBackground(255, 255, 255);
const QColor CurrentRowBackground(204, 228, 247);
const QColor GridLine(192, 192, 192);
const QColor FixedFace(236, 233, 216);
const QColor FixedLight(255, 255, 255);
const QColor FixedShadow(128, 128, 128);
constexpr int TextMargin = 2;

// Alignments 0 to 8 are read row by row: alignment / 3 picks the horizontal flag and alignment % 3
// the vertical one. For example, RightCenter = 7 gives across[2] = AlignRight and down[1] =
// AlignVCenter. General (9), and any other value, aligns by what the text holds.
Qt::Alignment alignmentFlags(int alignment, const QString& text) {
    if (alignment < GridControl::LeftTop || alignment > GridControl::RightBottom)
        return (IsPlainNumberText(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    static const Qt::Alignment across[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment down[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return across[alignment / 3] | down[alignment % 3];
}

// The room a cell leaves its text, pixels.
int textRoom(int cellWidth) {
    // Margins on both sides, so a cell 64 pixels wide leaves its text 60.
    return cellWidth - 2 * TextMargin;
}

// Empty texts return before any fitting. save/restore bracket the clip and font, so the clip the
// caller set in paintEvent is back in force for the next cell; IntersectClip narrows that clip
// rather than replacing it.
void drawText(QPainter& painter, const QRect& cell, const QString& text, int alignment) {
    if (text.isEmpty()) return;
    // A text wider than its cell is drawn smaller or cut at its end, never run into the next cell; the
    // clip only keeps the glyphs' overhang in.
    const FittedText fitted = FitTextToWidth(text, painter.font(), textRoom(cell.width()), painter.device());
    painter.save();
    painter.setClipRect(cell, Qt::IntersectClip);
    painter.setFont(fitted.font);
    // A number stays right-aligned when its end is cut.
    painter.drawText(cell.adjusted(TextMargin, 0, -TextMargin, 0),
                     alignmentFlags(alignment, text) | Qt::TextSingleLine, fitted.text);
    painter.restore();
}

// A raised face: light lines on the top and left edges, shadow lines on the bottom and right, then
// black text.
void drawFixedCell(QPainter& painter, const QRect& cell, const QString& text, int alignment) {
    painter.fillRect(cell, FixedFace);
    painter.setPen(FixedLight);
    painter.drawLine(cell.topLeft(), cell.topRight());
    painter.drawLine(cell.topLeft(), cell.bottomLeft());
    painter.setPen(FixedShadow);
    painter.drawLine(cell.bottomLeft(), cell.bottomRight());
    painter.drawLine(cell.topRight(), cell.bottomRight());
    painter.setPen(Qt::black);
    drawText(painter, cell, text, alignment);
}

// Each data cell draws only its own bottom and right lines; its top and left edges are bounded by
// the lines of the cell above and the cell to the left. Data cells always align as General.
void drawDataCell(QPainter& painter, const QRect& cell, const QString& text, bool currentRow) {
    painter.fillRect(cell, currentRow ? CurrentRowBackground : DataBackground);
    painter.setPen(GridLine);
    painter.drawLine(cell.bottomLeft(), cell.bottomRight());
    painter.drawLine(cell.topRight(), cell.bottomRight());
    painter.setPen(Qt::black);
    drawText(painter, cell, text, GridControl::General);
}

} // namespace

// cells_ starts at 0 by 0, so neither setRows(2) nor setCols(2) is skipped as unchanged; together
// they give a header row, a selector column and one data cell.
GridControl::GridControl(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // A press takes the keyboard only once the grid takes the press (pressAt): a press held back while
    // the user is asked about typed input leaves the keyboard where the user was typing.
    setFocusPolicy(Qt::TabFocus);
    setFont(ProgramFont(QStringLiteral("宋体"), 9));
    // paintEvent fills the whole viewport itself.
    viewport()->setAutoFillBackground(false);
    setRows(2);
    setCols(2);
}

void GridControl::setRows(int rows) {
    // Lengthening keeps RowGeneration: the rows above still show what they did.
    rows = std::max(1, rows);
    if (rows == Rows()) return;
    const bool fewer = rows < Rows();
    if (fewer) ++rowGeneration_;
    // cells_ is resized before keepCurrentCell, which reads the new Rows().
    cells_.resize(rows, std::max(1, Cols()));
    // Existing rows keep their heights; only the added ones take the default.
    rowHeights_.resize(size_t(rows), DefaultRowHeight);
    rowTopsValid_ = false;
    keepCurrentCell();
    changed(true);
    if (!fewer) return;
    // A list cut down, as every refill starts, shows its current row again, not the place the longer
    // list was scrolled to.
    ensureVisible(row_, col_);
    emit rowsRenewed();
}

void GridControl::setCols(int cols) {
    cols = std::max(1, cols);
    if (cols == Cols()) return;
    // Columns do not change which record a row shows, so RowGeneration stays.
    cells_.resize(std::max(1, Rows()), cols);
    colWidths_.resize(size_t(cols), DefaultColWidth);
    fixedAlignments_.resize(size_t(cols), General);
    keepCurrentCell();
    changed(true);
}

QString GridControl::TextMatrix(int row, int col) const {
    return cells_.contains(row, col) ? cells_.text(row, col) : QString();
}

void GridControl::setTextMatrix(int row, int col, const QString& text) {
    if (!cells_.contains(row, col)) return;
    cells_.setText(row, col, text);
    changed(false);
}

void GridControl::setTextMatrixFrom(int row, int col, const GridCells::SharedTexts& texts, qsizetype index) {
    if (!cells_.contains(row, col)) return;
    cells_.setSharedText(row, col, texts, index);
    changed(false);
}

// Starts at column 1. A row outside the grid matches no cell and so reads blank.
bool GridControl::IsRowBlank(int row) const {
    for (int col = 1; col < Cols(); ++col)
        if (cells_.contains(row, col) && !cells_.isEmpty(row, col)) return false;
    return true;
}

int GridControl::RowHeight(int row) const {
    return row >= 0 && row < Rows() ? rowHeights_[size_t(row)] : 0;
}

void GridControl::setRowHeight(int row, int twips) {
    // rowTops_ caches offsets built from the heights, so any height change drops it.
    if (row < 0 || row >= Rows() || twips < 0) return;
    rowHeights_[size_t(row)] = twips;
    rowTopsValid_ = false;
    // Only the header row's height decides whether scroll bars fit at all.
    if (row == 0) fitScrollBars();
    changed(true);
}

int GridControl::ColWidth(int col) const {
    return col >= 0 && col < Cols() ? colWidths_[size_t(col)] : 0;
}

// No cache to drop: colLeft sums the widths on every call.
void GridControl::setColWidth(int col, int twips) {
    if (col < 0 || col >= Cols() || twips < 0) return;
    colWidths_[size_t(col)] = twips;
    changed(true);
}

int GridControl::FixedAlignment(int col) const {
    return col >= 0 && col < Cols() ? fixedAlignments_[size_t(col)] : General;
}

void GridControl::setFixedAlignment(int col, int alignment) {
    if (col < 0 || col >= Cols()) return;
    fixedAlignments_[size_t(col)] = alignment;
    changed(false);
}

void GridControl::setRow(int row) {
    // Out-of-range rows are ignored; setRow(0) is allowed and leaves no row current.
    if (row < 0 || row >= Rows()) return;
    moveTo(row, col_);
}

void GridControl::setCol(int col) {
    if (col < 0 || col >= Cols()) return;
    moveTo(row_, col);
}

void GridControl::ShowRow(int row) {
    // Column 0 makes ensureVisible leave the horizontal scroll alone.
    if (row >= 1 && row < Rows()) ensureVisible(row, 0);
}

void GridControl::Clear() {
    // Keeps the row count and every size; only texts and records go.
    cells_.clear();
    ++rowGeneration_;
    // The rows show nothing any row was made current for.
    row_ = 0;
    changed(false);
    emit rowsRenewed();
}

void GridControl::RemoveItem(int row) {
    // Refuses the header row, and the last data row when only it is left.
    if (row < 1 || row >= Rows() || Rows() <= 2) return;
    cells_.removeRow(row);
    ++rowGeneration_;
    rowHeights_.erase(rowHeights_.begin() + row);
    rowTopsValid_ = false;
    // The row that slides into the current one's place was never made current.
    if (row == row_)
        row_ = 0;
    else if (row < row_)
        --row_;
    keepCurrentCell();
    changed(true);
    emit rowsRenewed();
}

qint64 GridControl::RowRecord(int row) const {
    return row >= 0 && row < Rows() ? cells_.record(row) : GridCells::NoRecord;
}

int GridControl::RowOfRecord(qint64 record) const {
    // A linear scan from row 1, so the header row never matches; for NoRecord the loop does not
    // run.
    for (int row = 1; record != GridCells::NoRecord && row < Rows(); ++row)
        if (cells_.record(row) == record) return row;
    return 0;
}

quint64 GridControl::RowFingerprint(int row) const {
    return row >= 0 && row < Rows() ? cells_.fingerprint(row) : 0;
}

void GridControl::setRowRecord(int row, qint64 record, quint64 fingerprint) {
    if (row >= 0 && row < Rows()) cells_.setRecord(row, record, fingerprint);
}

FittedText GridControl::CellText(int row, int col) const {
    const QString text = TextMatrix(row, col);
    // Outside the grid the empty text comes back unfitted, in the grid's font.
    if (!cells_.contains(row, col)) return {text, font()};
    // The width is the pixel difference of the column's edges, the same width drawText fits to, so
    // the result matches what is drawn.
    return FitTextToWidth(text, font(), textRoom(colLeft(col + 1) - colLeft(col)), viewport());
}

int GridControl::TextWidth(const QString& text) const {
    if (text.isEmpty()) return 0;
    // For example, an advance of 40.3 pixels becomes 41 + 4 + 1 = 46 pixels, and then twips.
    const double advance = QFontMetricsF(font(), viewport()).horizontalAdvance(text);
    // A pixel more for a column edge that rounds to the pixel before it.
    return TwipsFromPixels(int(std::ceil(advance)) + 2 * TextMargin + 1);
}

QRect GridControl::twipsGeometry() const {
    // While the widget has not moved since Move, the twips that were set come back exactly; once
    // something else has moved it, the pixels are converted again.
    return geometry() == placedPixels_ ? placedTwips_ : TwipsGeometry(this);
}

void GridControl::Move(int left, int top, int width, int height) {
    PlaceInTwips(this, left, top, width, height);
    placedTwips_ = QRect(left, top, width, height);
    placedPixels_ = geometry();
}

void GridControl::setLeft(int twips) {
    const QRect at = twipsGeometry();
    Move(twips, at.y(), at.width(), at.height());
}

void GridControl::setTop(int twips) {
    const QRect at = twipsGeometry();
    Move(at.x(), twips, at.width(), at.height());
}

void GridControl::setWidth(int twips) {
    const QRect at = twipsGeometry();
    Move(at.x(), at.y(), twips, at.height());
}

void GridControl::setHeight(int twips) {
    const QRect at = twipsGeometry();
    Move(at.x(), at.y(), at.width(), twips);
}

int GridControl::ColPos(int col) const {
    if (col <= 0) return 0;
    // A size change since the last paint leaves the scroll range, and so the value, stale until
    // synced.
    const_cast<GridControl*>(this)->syncScrollBars();
    // A column past the last gives the right edge. The result is negative for a column scrolled
    // off to the left.
    return TwipsFromPixels(colLeft(std::min(col, Cols())) - horizontalScrollBar()->value());
}

int GridControl::RowPos(int row) const {
    if (row <= 0) return 0;
    const_cast<GridControl*>(this)->syncScrollBars();
    return TwipsFromPixels(rowTop(std::min(row, Rows())) - verticalScrollBar()->value());
}

void GridControl::changed(bool sizes) {
    // The sizes flag builds up even while a repaint is already due, and only syncScrollBars clears
    // it; paintEvent clears repaintDue_.
    sizesChanged_ = sizesChanged_ || sizes;
    // Filling a list writes every cell in turn; one repaint afterwards is enough.
    if (repaintDue_) return;
    repaintDue_ = true;
    viewport()->update();
}

void GridControl::keepCurrentCell() {
    // No row is current that the user or the program did not make so: a current row cut off leaves none,
    // never the last row left.
    if (row_ >= Rows()) row_ = 0;
    // The column stays between 1 and Cols() - 1; a grid with only the selector column has none.
    col_ = Cols() > 1 ? std::clamp(col_, 1, Cols() - 1) : 0;
}

void GridControl::moveTo(int row, int col) {
    // Set again, the current cell is still brought into view: the list may have been scrolled away.
    ensureVisible(row, col);
    // The scrolling above happens even for an unchanged cell; only the repaint and the signal are
    // skipped.
    if (row == row_ && col == col_) return;
    const int fromRow = std::exchange(row_, row);
    col_ = col;
    changed(false);
    emit rowColChanged(fromRow);
}

const std::vector<int>& GridControl::rowTops() const {
    if (rowTopsValid_) return rowTops_;
    // Offsets of the data rows from the top of row 1, twips; the entry past the last row is the height
    // of them all.
    rowTops_.assign(size_t(Rows()) + 1, 0);
    // Entries 0 and 1 stay 0. For example, heights 240 and 300 for rows 1 and 2 give [0, 0, 240,
    // 540].
    for (int r = 1; r < Rows(); ++r)
        rowTops_[size_t(r) + 1] = rowTops_[size_t(r)] + rowHeights_[size_t(r)];
    rowTopsValid_ = true;
    return rowTops_;
}

// Summing twips before converting rounds once, so columns do not drift by a pixel each. Each call
// is linear in col, which is why paintEvent caches the edges in lefts.
int GridControl::colLeft(int col) const {
    int twips = 0;
    for (int c = 0; c < col; ++c)
        twips += colWidths_[size_t(c)];
    return PixelsFromTwips(twips);
}

int GridControl::rowTop(int row) const {
    // The header height is added in twips before the single conversion, like colLeft.
    return PixelsFromTwips(RowHeight(0) + rowTops()[size_t(row)]);
}

void GridControl::syncScrollBars() {
    if (!sizesChanged_) return;
    sizesChanged_ = false;
    const int fixedHeight = PixelsFromTwips(RowHeight(0));
    const int fixedWidth = PixelsFromTwips(ColWidth(0));
    // Heights are taken below the header and widths right of the selector column, so a scroll
    // value of 0 puts row 1 and column 1 at the data area's edge.
    const int contentHeight = rowTop(Rows()) - fixedHeight;
    const int contentWidth = colLeft(Cols()) - fixedWidth;
    const int shownHeight = std::max(0, viewport()->height() - fixedHeight);
    const int shownWidth = std::max(0, viewport()->width() - fixedWidth);
    // Saved for showsWhole, which must judge a row by the room it had before a resize.
    shownHeight_ = shownHeight;
    verticalScrollBar()->setRange(0, std::max(0, contentHeight - shownHeight));
    verticalScrollBar()->setPageStep(std::max(1, shownHeight));
    // Arrow clicks on the bars scroll by 300 twips.
    verticalScrollBar()->setSingleStep(PixelsFromTwips(300));
    horizontalScrollBar()->setRange(0, std::max(0, contentWidth - shownWidth));
    horizontalScrollBar()->setPageStep(std::max(1, shownWidth));
    horizontalScrollBar()->setSingleStep(PixelsFromTwips(300));
}

void GridControl::fitScrollBars() {
    // A grid no taller than its header row, such as a totals row under a list, shows only that row:
    // there is no room for a scroll bar.
    const int room = PixelsFromTwips(RowHeight(0)) + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const Qt::ScrollBarPolicy policy = height() > room ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    if (verticalScrollBarPolicy() != policy) setVerticalScrollBarPolicy(policy);
    if (horizontalScrollBarPolicy() != policy) setHorizontalScrollBarPolicy(policy);
}

void GridControl::resizeEvent(QResizeEvent* event) {
    // A scroll bar that appears once the rows outgrow the list (the one across too, which the one down
    // narrows it for) takes its room from the rows shown, and would cover the current row at the bottom
    // just when a row was added there and chosen. A row the user has scrolled away from stays away.
    const bool currentShown = showsWhole(row_);
    fitScrollBars();
    QAbstractScrollArea::resizeEvent(event);
    // A resize changes the visible room without passing through changed(), so the ranges are
    // forced to be set again.
    sizesChanged_ = true;
    syncScrollBars();
    if (currentShown) ensureVisible(row_, 0);
    emit cellsMoved();
}

bool GridControl::showsWhole(int row) const {
    // Judged against shownHeight_, the room when the bars were last synced, not against the
    // viewport now.
    if (row < 1 || row >= Rows()) return false;
    const int fixedHeight = PixelsFromTwips(RowHeight(0));
    const int scrolled = verticalScrollBar()->value();
    return rowTop(row) - fixedHeight >= scrolled && rowTop(row + 1) - fixedHeight <= scrolled + shownHeight_;
}

void GridControl::moveEvent(QMoveEvent* event) {
    QAbstractScrollArea::moveEvent(event);
    emit cellsMoved();
}

void GridControl::scrollContentsBy(int, int) {
    // dx and dy are not used: paintEvent reads the scroll values directly, so the whole viewport
    // is redrawn.
    viewport()->update();
    emit cellsMoved();
}

void GridControl::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The dotted box of the current cell is drawn only while the grid has focus.
    viewport()->update();
}

void GridControl::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void GridControl::ensureVisible(int row, int col) {
    syncScrollBars();
    const int fixedHeight = PixelsFromTwips(RowHeight(0));
    const int fixedWidth = PixelsFromTwips(ColWidth(0));
    if (row >= 1) {
        const int top = rowTop(row) - fixedHeight;
        const int bottom = rowTop(row + 1) - fixedHeight;
        const int shown = viewport()->height() - fixedHeight;
        QScrollBar* bar = verticalScrollBar();
        // A row above the view is scrolled to its top. A row below it is scrolled to its bottom,
        // but never past its top, so a row taller than the view shows its start. For example, with
        // 100 pixels shown, a row at 250 to 290 and a value of 100, the value becomes min(250,
        // 190) = 190.
        if (top < bar->value())
            bar->setValue(top);
        else if (bottom > bar->value() + shown)
            bar->setValue(std::min(top, bottom - shown));
    }
    if (col >= 1) {
        const int left = colLeft(col) - fixedWidth;
        const int right = colLeft(col + 1) - fixedWidth;
        const int shown = viewport()->width() - fixedWidth;
        QScrollBar* bar = horizontalScrollBar();
        if (left < bar->value())
            bar->setValue(left);
        else if (right > bar->value() + shown)
            bar->setValue(std::min(left, right - shown));
    }
}

int GridControl::rowAt(int y) const {
    const int fixedHeight = PixelsFromTwips(RowHeight(0));
    // Negative y is off the grid; anything else above the header's bottom is the header row.
    if (y < fixedHeight) return y >= 0 ? 0 : -1;
    const int offset = verticalScrollBar()->value();
    const auto bottomOf = [&](int r) { return rowTop(r + 1) - offset; };
    // The first data row whose bottom lies below y.
    int low = 1;
    int high = Rows();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (bottomOf(middle) <= y)
            low = middle + 1;
        else
            high = middle;
    }
    // low reaches Rows() only when y lies below the last row.
    return low < Rows() ? low : -1;
}

int GridControl::colAt(int x) const {
    const int fixedWidth = PixelsFromTwips(ColWidth(0));
    // Checked before fixedWidth, so a zero-width selector column still gives -1 for negative x.
    if (x < 0) return -1;
    if (x < fixedWidth) return 0;
    const int offset = horizontalScrollBar()->value();
    for (int c = 1; c < Cols(); ++c)
        if (x < colLeft(c + 1) - offset) return c;
    return -1;
}

void GridControl::paintEvent(QPaintEvent*) {
    repaintDue_ = false;
    syncScrollBars();
    QPainter painter(viewport());
    painter.setFont(font());
    const int width = viewport()->width();
    const int height = viewport()->height();
    painter.fillRect(0, 0, width, height, DataBackground);

    const int fixedHeight = PixelsFromTwips(RowHeight(0));
    const int fixedWidth = PixelsFromTwips(ColWidth(0));
    const int scrollX = horizontalScrollBar()->value();
    const int scrollY = verticalScrollBar()->value();
    // The edges are computed once per paint, because colLeft is linear in the column.
    std::vector<int> lefts(size_t(Cols()) + 1);
    for (int c = 0; c <= Cols(); ++c)
        lefts[size_t(c)] = colLeft(c);

    // The data columns that show, each with its edges as scrolled.
    const auto eachShownColumn = [&](const auto& draw) {
        // Stops at the first column that starts past the right edge. It skips columns of zero
        // width, or scrolled wholly under the selector column.
        for (int c = 1; c < Cols(); ++c) {
            const int left = lefts[size_t(c)] - scrollX;
            const int right = lefts[size_t(c) + 1] - scrollX;
            if (left >= width) break;
            if (right > std::max(left, fixedWidth)) draw(c, left, right);
        }
    };

    const QRect dataArea = DataPixels();
    const QRect selectorArea(0, fixedHeight, fixedWidth, height - fixedHeight);
    // Starts at the row under the header's bottom edge, so rows scrolled above are not drawn; a -1
    // from rowAt becomes 1.
    for (int r = std::max(1, rowAt(fixedHeight)); r >= 1 && r < Rows(); ++r) {
        const int top = rowTop(r) - scrollY;
        const int bottom = rowTop(r + 1) - scrollY;
        if (top >= height) break;
        if (bottom <= top) continue;
        // Data cells are clipped to the data area; the header row and corner are drawn afterwards,
        // on top.
        painter.setClipRect(dataArea);
        eachShownColumn([&](int c, int left, int right) {
            drawDataCell(painter, QRect(left, top, right - left, bottom - top), cells_.text(r, c), r == row_);
        });
        painter.setClipRect(selectorArea);
        if (fixedWidth > 0)
            drawFixedCell(painter, QRect(0, top, fixedWidth, bottom - top), cells_.text(r, 0), General);
    }

    if (fixedHeight > 0) {
        painter.setClipRect(QRect(fixedWidth, 0, width - fixedWidth, fixedHeight));
        eachShownColumn([&](int c, int left, int right) {
            drawFixedCell(painter, QRect(left, 0, right - left, fixedHeight), cells_.text(0, c),
                          fixedAlignments_[size_t(c)]);
        });
        painter.setClipRect(QRect(0, 0, fixedWidth, fixedHeight));
        if (fixedWidth > 0)
            drawFixedCell(painter, QRect(0, 0, fixedWidth, fixedHeight), cells_.text(0, 0),
                          fixedAlignments_[0]);
    }

    // The box's left and top edges are pulled to the data area's edge, so a cell partly under the
    // header or the selector column is boxed only where it shows. Clipping is off here, and the
    // box is drawn one pixel smaller so its right and bottom lines stay inside the cell.
    if (hasFocus() && row_ >= 1 && col_ >= 1) {
        const int left = std::max(lefts[size_t(col_)] - scrollX, fixedWidth);
        const int right = lefts[size_t(col_) + 1] - scrollX;
        const int top = std::max(rowTop(row_) - scrollY, fixedHeight);
        const int bottom = rowTop(row_ + 1) - scrollY;
        if (right > left && bottom > top) {
            painter.setClipping(false);
            QPen pen(Qt::black);
            pen.setStyle(Qt::DotLine);
            painter.setPen(pen);
            painter.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
        }
    }
}

std::optional<GridControl::Cell> GridControl::CellAfterKey(const QKeyEvent& key) const {
    if (Rows() < 2 || Cols() < 2) return std::nullopt;
    const int lastRow = Rows() - 1;
    const int lastCol = Cols() - 1;
    const int shown = std::max(1, viewport()->height() - PixelsFromTwips(RowHeight(0)));
    // A page is measured in the current row's height, or row 1's when none is current. For
    // example, 160 pixels shown and rows of 16 give 10 rows.
    const int rowsPerPage = std::max(1, shown / std::max(1, PixelsFromTwips(RowHeight(std::max(row_, 1)))));
    // Without a current row the moves start just above row 1: Down reaches row 1, and a move across
    // keeps the list without one.
    Cell cell{row_, std::max(col_, 1)};
    switch (key.key()) {
    case Qt::Key_Up:
        // With no current row, Up also reaches row 1, as max(1, -1) = 1.
        cell.row = std::max(1, cell.row - 1);
        break;
    case Qt::Key_Down:
        cell.row = std::min(lastRow, cell.row + 1);
        break;
    case Qt::Key_Left:
        cell.col = std::max(1, cell.col - 1);
        break;
    case Qt::Key_Right:
        cell.col = std::min(lastCol, cell.col + 1);
        break;
    case Qt::Key_PageUp:
        cell.row = std::max(1, cell.row - rowsPerPage);
        break;
    case Qt::Key_PageDown:
        cell.row = std::min(lastRow, cell.row + rowsPerPage);
        break;
    case Qt::Key_Home:
        // Home without Ctrl moves only to column 1; End likewise only to the last column.
        if (key.modifiers() & Qt::ControlModifier) cell.row = 1;
        cell.col = 1;
        break;
    case Qt::Key_End:
        if (key.modifiers() & Qt::ControlModifier) cell.row = lastRow;
        cell.col = lastCol;
        break;
    default:
        return std::nullopt;
    }
    return cell;
}

void GridControl::keyPressEvent(QKeyEvent* event) {
    const std::optional<Cell> cell = CellAfterKey(*event);
    if (!cell) {
        // Keys that move nothing go to the base handler.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
    moveTo(cell->row, cell->col);
}

void GridControl::pressAt(const QPoint& position, bool doubleClick, QMouseEvent* event) {
    event->accept();
    // Only a press that clicks_ passes on clears the flags from a press before.
    if (!clicks_.raisesDown(event, doubleClick)) return;
    pressedOnData_ = false;
    pressedOnSelector_ = false;
    if (event->button() != Qt::LeftButton) return;
    // Focus is taken before the checks below, so a left press on the header row or past the last
    // column also takes the keyboard.
    setFocus(Qt::MouseFocusReason);
    const int row = rowAt(position.y());
    const int col = colAt(position.x());
    // The header row, the area below the last row and the area past the last column move nothing.
    if (row < 1 || col < 0 || Cols() < 2) return;
    // The selector column picks the row and leaves the column as it was: its click is no click on the
    // cell of that column, which would open that cell.
    pressedOnData_ = col >= 1;
    pressedOnSelector_ = col == 0;
    moveTo(row, col >= 1 ? col : std::max(col_, 1));
}

void GridControl::mousePressEvent(QMouseEvent* event) {
    pressAt(event->position().toPoint(), false, event);
}

// Qt's own handler would take the second press of a double click for a new press and click again.
void GridControl::mouseDoubleClickEvent(QMouseEvent* event) {
    pressAt(event->position().toPoint(), true, event);
}

void GridControl::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const bool completed = clicks_.completesClick(event, viewport());
    // A click needs both the press flags and clicks_ reporting a completed click.
    const bool onData = completed && pressedOnData_;
    const bool onSelector = completed && pressedOnSelector_;
    // Only a left release clears the flags, so another button released during a left press does
    // not cancel its click.
    if (event->button() == Qt::LeftButton) {
        pressedOnData_ = false;
        pressedOnSelector_ = false;
    }
    if (onData) emit clicked();
    if (onSelector) emit selectorClicked();
}

QRect GridControl::CellPixels(int row, int col) const {
    // Header and selector cells, and cells outside the grid, give an empty rectangle.
    if (row < 1 || row >= Rows() || col < 1 || col >= Cols()) return {};
    const_cast<GridControl*>(this)->syncScrollBars();
    // The edges as paintEvent draws them.
    const int scrollX = horizontalScrollBar()->value();
    const int scrollY = verticalScrollBar()->value();
    const int left = colLeft(col) - scrollX;
    const int top = rowTop(row) - scrollY;
    // Cells partly scrolled under the header or the selector column keep their full size here, so
    // the top or left edge may lie outside DataPixels.
    return QRect(left, top, colLeft(col + 1) - scrollX - left, rowTop(row + 1) - scrollY - top);
}

QRect GridControl::DataPixels() const {
    const int fixedHeight = PixelsFromTwips(RowHeight(0));
    const int fixedWidth = PixelsFromTwips(ColWidth(0));
    return QRect(fixedWidth, fixedHeight, std::max(0, viewport()->width() - fixedWidth),
                 std::max(0, viewport()->height() - fixedHeight));
}

QRect GridControl::ShownCellPixels(int row, int col) const {
    const QRect cell = CellPixels(row, col);
    const QRect area = DataPixels();
    // A row cut at the top or bottom gives nothing, while the sides are cut by the intersection,
    // so a column that shows in part still counts.
    if (cell.isEmpty() || cell.top() < area.top() || cell.bottom() > area.bottom()) return {};
    return cell & area;
}
