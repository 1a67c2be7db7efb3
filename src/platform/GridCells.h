#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// What a grid holds: the plain text of every cell, row after row in one block, and for each row the
// record it shows with a fingerprint of the values that record held when it was read. A row that shows
// no record carries NoRecord. Row 0 is the header row and is held like any other.
class GridCells {
public:
    static constexpr qint64 NoRecord = 0;

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    void resize(int rows, int cols);

    bool contains(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
    // The caller keeps within contains().
    const QString& text(int row, int col) const { return texts_[size_t(row) * cols_ + col]; }
    void setText(int row, int col, QString text) { texts_[size_t(row) * cols_ + col] = std::move(text); }

    qint64 record(int row) const { return records_[size_t(row)]; }
    // 0: the values were not taken.
    quint64 fingerprint(int row) const { return fingerprints_[size_t(row)]; }
    void setRecord(int row, qint64 record, quint64 fingerprint = 0) {
        records_[size_t(row)] = record;
        fingerprints_[size_t(row)] = fingerprint;
    }

    // Empties every cell, and forgets every row's record with the text that showed it.
    void clear();
    void removeRow(int row);

private:
    int rows_ = 0;
    int cols_ = 0;
    std::vector<QString> texts_;
    std::vector<qint64> records_;
    std::vector<quint64> fingerprints_;
};
