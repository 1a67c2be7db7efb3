#pragma once

#include "data/LargeBlocks.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

// What a grid holds: the plain text of every cell, row after row in one block, and for each row the
// record it shows with a fingerprint of the values that record held when it was read. A row that shows
// no record carries NoRecord. Row 0 is the header row and is held like any other.
//
// A list may show a million records, so a cell is one small number: no text, a place in a store of
// texts the grid shares with the records it shows (the record set's own texts, never copied), or a
// place in the grid's own block of characters, where the texts written to it lie one after another
// without an allocation each.
class GridCells {
public:
    static constexpr qint64 NoRecord = 0;
    using SharedTexts = std::shared_ptr<const std::vector<QString>>;

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    void resize(int rows, int cols);

    bool contains(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
    // The caller keeps within contains().
    QString text(int row, int col) const;
    bool isEmpty(int row, int col) const { return cells_[at(row, col)] == Empty; }
    void setText(int row, int col, const QString& text);
    // The text at that place of the store, held as a reference to it. The store is only ever added to,
    // so the place keeps naming that text. A grid shares one store at a time; a text of another store
    // while it still shows texts of the first is copied.
    void setSharedText(int row, int col, const SharedTexts& texts, qsizetype index);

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
    // The top two bits tell where the text is, the others its place there.
    static constexpr quint32 Empty = 0;
    static constexpr quint32 Shared = 1u << 30;
    static constexpr quint32 Own = 2u << 30;
    static constexpr quint32 Long = 3u << 30;
    static constexpr quint32 KindBits = 3u << 30;
    static constexpr quint32 PlaceBits = ~KindBits;
    // A text in the block starts with its length in one character.
    static constexpr qsizetype LongestOwn = 0xFFFE;

    size_t at(int row, int col) const { return size_t(row) * size_t(cols_) + size_t(col); }
    // What the cell held no longer needs its room.
    void release(quint32 cell);
    void releaseCells(size_t first, size_t last);
    quint32 ownText(const QString& text, quint32 previous);
    // Copies the texts still shown into a new block once most of the block is left over from texts
    // written over, so that rewriting a column does not grow the grid by its size each time.
    void compactIfWasteful();
    void shrinkIfMostlyEmpty();

    int rows_ = 0;
    int cols_ = 0;
    LargeVector<quint32> cells_;
    LargeVector<char16_t> own_;
    size_t wasted_ = 0;
    // Texts too long for the block.
    std::vector<QString> long_;
    SharedTexts shared_;
    size_t sharedCells_ = 0;
    LargeVector<qint64> records_;
    LargeVector<quint64> fingerprints_;
};
