#pragma once

#include "platform/GridCells.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

class GridControl;

// What a save reads of its grid, as plain values, so that the rows can be checked and written without a
// window and the grid is read once, before anything is written.
struct GridSnapshot {
    struct Row {
        // The cells' texts by column, column 0 included.
        QStringList cells{};
        qint64 record = GridCells::NoRecord;
        // Of the values the record held when the row was filled or saved; 0 when not known.
        quint64 fingerprint = 0;
        // Whether the user changed the row, or added it, since the grid last showed the file; a grid
        // that is not compared with what it showed has every row touched.
        bool touched = true;
        // For a touched row that shows the record it showed: by the save's columns, in their order,
        // whether the user changed that cell. Empty: every cell is the user's.
        std::vector<bool> changedCells{};
    };
    // By grid row: row 0 holds the headers.
    std::vector<Row> rows{};
    // The table the rows' records were read from, and the fields their fingerprints were taken over.
    QString sourceTable{};
    QStringList readFields{};
};

// The grid's cells and the records its rows show, read once.
GridSnapshot SnapshotOfGrid(const GridControl& grid);
