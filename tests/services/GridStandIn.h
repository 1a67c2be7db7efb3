#pragma once

#include "services/DateGridTarget.h"

#include <QRect>
#include <QStringList>
#include <QTableWidget>

// The pages' grids that take a picked date or a chosen text into a cell, stood in for by a table widget.
class GridStandIn : public QTableWidget, public DateGridTarget {
public:
    explicit GridStandIn(QWidget* parent) : QTableWidget(6, 8, parent) {
        const auto rowsReplaced = [this] { ++rowGeneration_; };
        connect(model(), &QAbstractItemModel::rowsRemoved, this, rowsReplaced);
        connect(model(), &QAbstractItemModel::modelReset, this, rowsReplaced);
    }

    int currentRow() const override { return QTableWidget::currentRow(); }
    int currentColumn() const override { return QTableWidget::currentColumn(); }
    void setCellText(int row, int column, const QString& text) override {
        if (row >= rowCount() || column >= columnCount()) return;
        setItem(row, column, new QTableWidgetItem(text));
    }
    quint64 rowGeneration() const override { return rowGeneration_; }
    // A table widget's rows stand for no stored record.
    ShownRecord shownRecord(int) const override { return {}; }

    // Every cell that holds an item, as "row,column text".
    QStringList filledCells() const {
        QStringList result;
        for (int row = 0; row < rowCount(); ++row)
            for (int column = 0; column < columnCount(); ++column)
                if (item(row, column) != nullptr)
                    result << QStringLiteral("%1,%2 %3").arg(row).arg(column).arg(item(row, column)->text());
        return result;
    }

    // The current cell with its whole column width and row height, in the coordinates of the viewport that
    // draws it.
    QRect currentCellPlace() const {
        const int row = QTableWidget::currentRow();
        const int column = QTableWidget::currentColumn();
        return QRect(columnViewportPosition(column), rowViewportPosition(row), columnWidth(column),
                     rowHeight(row));
    }

private:
    quint64 rowGeneration_ = 0;
};
