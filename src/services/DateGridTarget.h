#pragma once

#include <QString>
#include <QtGlobal>

// A grid whose cells take picked dates. The picker asks for the current cell when it is opened for the
// grid, which is the cell the user clicked, and later writes the date into that cell even when the user
// has moved the current cell meanwhile.
class DateGridTarget {
public:
    virtual ~DateGridTarget() = default;

    virtual int currentRow() const = 0;
    virtual int currentColumn() const = 0;
    // A cell the grid no longer has is to be left alone.
    virtual void setCellText(int row, int column, const QString& text) = 0;
    // Changes whenever the grid's rows are refilled or one is removed, so that a cell taken before no
    // longer counts: its row may now show another record. A row added at the end or a cell written
    // leaves it as it was.
    virtual quint64 rowGeneration() const = 0;

    // The stored record a row stands for and the values it held as the row was filled or saved; none
    // for a row no save has stored. A save that stores the row, or rewrites its record, changes it.
    struct ShownRecord {
        qint64 record = 0;
        quint64 fingerprint = 0;
        friend bool operator==(const ShownRecord&, const ShownRecord&) = default;
    };
    virtual ShownRecord shownRecord(int row) const = 0;
};
