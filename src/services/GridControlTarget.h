#pragma once

#include "services/DateGridTarget.h"

#include <QObject>

class GridControl;

// A list grid seen as a grid that takes a picked date, a chosen text or an editor's text into a cell.
// It lives as a child of its grid, so that it ends with the grid and every registration made with it
// ends too. Only data cells are written: the header row and the selector column never are.
class GridControlTarget : public QObject, public DateGridTarget {
    Q_OBJECT
public:
    // The grid's one target, made at first use.
    static GridControlTarget* Of(GridControl& grid);

    int currentRow() const override;
    int currentColumn() const override;
    void setCellText(int row, int column, const QString& text) override;
    quint64 rowGeneration() const override;
    ShownRecord shownRecord(int row) const override;

signals:
    // A text the user gave, typed into a cell's editor, picked or chosen from a list, went into the cell.
    void cellEdited(int row, int column);

private:
    explicit GridControlTarget(GridControl& grid);
    GridControl& grid_;
};
