#pragma once

#include "platform/ClickTracker.h"
#include "platform/FittedText.h"
#include "platform/GridCells.h"

#include <QAbstractScrollArea>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A list of text cells with a fixed header row 0 and a fixed narrow column 0, sizes in twips. Row 0 is
// read and written like any other row and never scrolls away. Each row may carry the identity of the
// record it shows, so that a command finds exactly that record again however the table has changed
// since. Cells are drawn as plain text; a text too wide for its cell is drawn smaller, down to a
// readable size, and below that with its end cut off and marked by "…", never its start.
//
// Row and Col are the current cell, the row marked as current: the arrow keys move them, and a press on
// a data cell sets them and a click there raises clicked(). A press on the selector column sets the row
// alone and its click raises selectorClicked(): it opens no cell. A press on the header row moves nothing
// and clicks nothing. Row 0 means no row is current, as in a new grid: none is marked, and the first move
// down reaches row 1. Rows never become current by themselves: the current row stays on the row it was,
// up when a row above it goes, and none is current once its own row goes, is cut off or emptied by Clear.
// The current cell is brought into view whenever it is set, to where it already is too, and when the
// rows are cut down; its row, when the room the rows show in changes size, where it showed whole before.
class GridControl : public QAbstractScrollArea {
    Q_OBJECT
public:
    // The alignments a column's header cell may take.
    enum Alignment {
        LeftTop = 0,
        LeftCenter = 1,
        LeftBottom = 2,
        CenterTop = 3,
        CenterCenter = 4,
        CenterBottom = 5,
        RightTop = 6,
        RightCenter = 7,
        RightBottom = 8,
        // Numbers to the right, other text to the left, both centred up and down.
        General = 9,
    };
    static constexpr int DefaultRowHeight = 240;
    static constexpr int DefaultColWidth = 960;

    explicit GridControl(QWidget* parent = nullptr);

    // Both at least 1. New rows are empty, carry no record and have the default height.
    int Rows() const { return cells_.rows(); }
    void setRows(int rows);
    int Cols() const { return cells_.cols(); }
    void setCols(int cols);

    // Outside the grid a cell reads empty and a write goes nowhere.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // Writes the text at that place of a store the grid may share, as setTextMatrix writes it, without
    // a copy of its own: a long list shows the texts of its records where they are already kept.
    void setTextMatrixFrom(int row, int col, const GridCells::SharedTexts& texts, qsizetype index);
    // Whether every cell of the row but the selector column's is empty.
    bool IsRowBlank(int row) const;
    // The text of a cell as it is drawn, with the font it is drawn in, fitted to its column now.
    FittedText CellText(int row, int col) const;
    // The width in twips a column needs to show the text whole in the grid's font, its margins with it.
    int TextWidth(const QString& text) const;

    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int FixedAlignment(int col) const;
    void setFixedAlignment(int col, int alignment);

    // 0 when there is no data row or column.
    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);
    struct Cell {
        int row;
        int col;
    };
    // The current cell a key would move to, as the grid moves it; none for a key that moves nothing.
    // Row 0 stays 0 for a move across.
    std::optional<Cell> CellAfterKey(const QKeyEvent& key) const;

    // Scrolls the row into view, whole, without making it current.
    void ShowRow(int row);
    // Empties the text of every cell; the rows then show no records, and no row is current.
    void Clear();
    // The header row and the only data row stay.
    void RemoveItem(int row);
    // Changes whenever rows are emptied all at once, removed or cut off, so that a cell noted before can
    // tell that its row may now show another record or none. A row added at the end or a cell written
    // leaves it: the rows above stay what they were.
    quint64 RowGeneration() const { return rowGeneration_; }

    qint64 RowRecord(int row) const;
    // The first data row that carries the record; 0 when none does, or for NoRecord.
    int RowOfRecord(qint64 record) const;
    // A number standing for the values the row's record held when the row was filled or saved, so that
    // a command can tell that record apart from one that has changed since, or that took its identity
    // after it was deleted; 0 when it is not known.
    quint64 RowFingerprint(int row) const;
    void setRowRecord(int row, qint64 record, quint64 fingerprint = 0);
    // Where the rows' records come from and which columns show their fields, so that a row can be
    // checked against the record it names.
    struct RecordColumns {
        QString table;
        // The column of field 0, and how many fields follow it.
        int firstColumn = 1;
        int fields = 0;
        // The fields the rows' fingerprints were taken over.
        QStringList readFields;
    };
    const RecordColumns& RecordSource() const { return recordSource_; }
    void setRecordSource(const RecordColumns& source) { recordSource_ = source; }

    // Place and size in the parent, twips. A size set in twips reads back as set while the control
    // keeps it, even where it is no whole number of pixels.
    int Left() const { return twipsGeometry().x(); }
    int Top() const { return twipsGeometry().y(); }
    int Width() const { return twipsGeometry().width(); }
    int Height() const { return twipsGeometry().height(); }
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void Move(int left, int top, int width, int height);

    // Where a column or row starts inside the grid as it is scrolled now, twips: the edges CellPixels
    // gives, read in twips.
    int ColPos(int col) const;
    int RowPos(int row) const;
    // A data cell exactly as it is drawn now, in the pixels of the viewport, and the part of the viewport
    // the data cells show in (below the header row, right of the selector column): what lies over a
    // cell matches its grid lines whatever the rounding of twips to pixels. Every edge of a cell, drawn
    // or asked for, is worked out in one place.
    QRect CellPixels(int row, int col) const;
    QRect DataPixels() const;
    // The part of the cell that shows, for what lies over it or opens under it: empty where its row does
    // not show whole (a box cut to part of a row, or lying over the header row, would be read as another
    // row's) or none of its column shows. A column may show in part (a wide one, or the last beside the
    // scroll bar).
    QRect ShownCellPixels(int row, int col) const;
    // The data row under a point of the viewport; 0 over the header row, -1 below the last row.
    int RowAt(const QPoint& point) const { return rowAt(point.y()); }
    // The column under it; 0 over the selector column, -1 past the last column.
    int ColAt(const QPoint& point) const { return colAt(point.x()); }

signals:
    // A click on a data cell.
    void clicked();
    // A click on the selector column of a data row.
    void selectorClicked();
    // The current cell moved, from that row.
    void rowColChanged(int fromRow);
    // The cells moved on the screen: the grid scrolled, or it was moved or resized.
    void cellsMoved();
    // RowGeneration moved on: the rows may now show other records, or none.
    void rowsRenewed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRect twipsGeometry() const;
    void changed(bool sizes);
    // The current cell within the rows and columns there are now; none current past the last row.
    void keepCurrentCell();
    void moveTo(int row, int col);
    void ensureVisible(int row, int col);
    void syncScrollBars();
    void fitScrollBars();
    // Whether the data row shows whole in the room the rows had when the scroll bars were last set.
    bool showsWhole(int row) const;
    // Pixel offsets of the data rows from the top of the first, and one past the last: rebuilt only
    // when a height or the row count changed, so that filling many rows stays linear.
    const std::vector<int>& rowTops() const;
    // The edges of the cells in the unscrolled content, pixels: the left of column `col` and the top of
    // row `row` (the header row's bottom for row 1; the last row's bottom for Rows()).
    int colLeft(int col) const;
    int rowTop(int row) const;
    int rowAt(int y) const;
    int colAt(int x) const;
    void pressAt(const QPoint& position, bool doubleClick, QMouseEvent* event);

    GridCells cells_;
    std::vector<int> rowHeights_;
    std::vector<int> colWidths_;
    std::vector<int> fixedAlignments_;
    RecordColumns recordSource_;
    int row_ = 0;
    int col_ = 1;
    quint64 rowGeneration_ = 0;
    mutable std::vector<int> rowTops_;
    mutable bool rowTopsValid_ = false;
    bool sizesChanged_ = true;
    // The height the data rows showed in when the scroll bars were last set, pixels.
    int shownHeight_ = 0;
    bool repaintDue_ = false;
    QRect placedTwips_;
    QRect placedPixels_;
    ClickTracker clicks_;
    bool pressedOnData_ = false;
    bool pressedOnSelector_ = false;
};
