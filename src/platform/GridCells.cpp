/*
 * Keeps a grid's texts as one 32-bit word per cell, laid out row by row, whose kind bits choose
 * where the text lives and whose place bits point into it: an index into one shared list of texts
 * held for many cells, a length-prefixed run of UTF-16 units in own_, or a QString in long_.
 * Overwriting or removing a cell releases its old text; own_ runs left behind are counted in
 * wasted_ until compactIfWasteful rebuilds own_. records_ and fingerprints_ hold one entry per row
 * and follow every change in the row count.
 */
#include "platform/GridCells.h"

#include <algorithm>
#include <cstring>

QString GridCells::text(int row, int col) const {
    const quint32 cell = cells_[at(row, col)];
    const quint32 place = cell & PlaceBits;
    switch (cell & KindBits) {
    case Shared:
        return (*shared_)[place];
    case Own:
        // An Own place points at a length word, and that many UTF-16 units follow it.
        return QString(reinterpret_cast<const QChar*>(own_.data() + place + 1), qsizetype(own_[place]));
    case Long:
        return long_[place];
    default:
        return QString();
    }
}

void GridCells::setText(int row, int col, const QString& text) {
    quint32& cell = cells_[at(row, col)];
    const quint32 previous = cell;
    // The old text is released only when the cell changed: a text written over its own run in
    // place keeps the same word, and its slack was counted as waste already.
    cell = text.isEmpty() ? Empty : ownText(text, previous);
    if (cell != previous) release(previous);
    compactIfWasteful();
}

quint32 GridCells::ownText(const QString& text, quint32 previous) {
    const qsizetype length = text.size();
    if ((previous & KindBits) == Own) {
        // Written over in place when it fits: a column laid out again keeps its room.
        const quint32 place = previous & PlaceBits;
        const qsizetype room = own_[place];
        if (length <= room) {
            // The length word now holds the shorter length, so later writes here get only this
            // room: a run of 5 written with 3 wastes 2 and has room for 3 from then on.
            own_[place] = char16_t(length);
            std::memcpy(own_.data() + place + 1, text.utf16(), size_t(length) * sizeof(char16_t));
            wasted_ += size_t(room - length);
            return previous;
        }
    }
    // A text longer than LongestOwn, or one that would push own_ past what the place bits can
    // address, goes to long_ instead.
    if (length <= LongestOwn && own_.size() + size_t(length) + 1 <= PlaceBits) {
        const size_t place = own_.size();
        own_.push_back(char16_t(length));
        own_.insert(own_.end(), text.utf16(), text.utf16() + length);
        return Own | quint32(place);
    }
    // long_ only grows here: release empties a Long slot but leaves its index unused until clear.
    long_.push_back(text);
    return Long | quint32(long_.size() - 1);
}

void GridCells::setSharedText(int row, int col, const SharedTexts& texts, qsizetype index) {
    if (!texts || index < 0 || size_t(index) >= texts->size()) return;
    // One shared list is held at a time; a new list is adopted only once no cell refers to the old
    // one.
    if (shared_ != texts && sharedCells_ == 0) shared_ = texts;
    // A text from another list, or at an index too large for the place bits, is stored as a copy.
    if (shared_ != texts || quint64(index) > PlaceBits) {
        setText(row, col, (*texts)[size_t(index)]);
        return;
    }
    quint32& cell = cells_[at(row, col)];
    const quint32 previous = cell;
    cell = Shared | quint32(index);
    // Counted before the release, so that a cell that already pointed into this same list cannot
    // bring the count to zero and drop the list.
    ++sharedCells_;
    release(previous);
    compactIfWasteful();
}

void GridCells::release(quint32 cell) {
    const quint32 place = cell & PlaceBits;
    switch (cell & KindBits) {
    case Shared:
        // Dropping the list once its last cell lets go lets setSharedText adopt another one.
        if (--sharedCells_ == 0) shared_.reset();
        break;
    case Own:
        // The whole run, its length word included, becomes waste.
        wasted_ += size_t(own_[place]) + 1;
        break;
    case Long:
        long_[place] = QString();
        break;
    default:
        break;
    }
}

void GridCells::releaseCells(size_t first, size_t last) {
    for (size_t i = first; i < last; ++i)
        release(cells_[i]);
}

void GridCells::compactIfWasteful() {
    // Compacts only when at least 65536 units are wasted and they make up half of own_ or more:
    // 70000 wasted of 100000 compacts, 70000 of 200000 does not.
    if (wasted_ < (size_t(1) << 16) || wasted_ * 2 < own_.size()) return;
    LargeVector<char16_t> kept;
    kept.reserve(own_.size() - wasted_);
    // Each Own cell's run is copied in cell order, so runs no cell points at are left behind.
    for (quint32& cell : cells_) {
        if ((cell & KindBits) != Own) continue;
        const size_t place = cell & PlaceBits;
        const size_t length = own_[place];
        const size_t newPlace = kept.size();
        kept.insert(kept.end(), own_.begin() + ptrdiff_t(place),
                    own_.begin() + ptrdiff_t(place + length + 1));
        cell = Own | quint32(newPlace);
    }
    own_ = std::move(kept);
    wasted_ = 0;
}

void GridCells::shrinkIfMostlyEmpty() {
    // A long list emptied for a new fill gives its room back before the new records are read.
    if (cells_.size() * 4 < cells_.capacity()) cells_.shrink_to_fit();
    if (records_.size() * 4 < records_.capacity()) {
        records_.shrink_to_fit();
        fingerprints_.shrink_to_fit();
    }
    compactIfWasteful();
}

void GridCells::resize(int rows, int cols) {
    // Cells are stored row by row, so a new column count moves every kept cell to its new place;
    // with the same column count, cutting or growing the end of the vector removes or adds whole
    // rows.
    if (cols != cols_ && rows_ > 0 && cols_ > 0) {
        LargeVector<quint32> moved(size_t(rows) * size_t(cols), Empty);
        const int keptRows = std::min(rows, rows_);
        const int keptCols = std::min(cols, cols_);
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < cols_; ++c) {
                quint32& cell = cells_[at(r, c)];
                if (r < keptRows && c < keptCols)
                    moved[size_t(r) * size_t(cols) + size_t(c)] = cell;
                else
                    release(cell);
            }
        cells_ = std::move(moved);
    } else {
        const size_t count = size_t(rows) * size_t(cols);
        // Cells cut off are released first, so their texts count as waste or free their list.
        if (count < cells_.size()) releaseCells(count, cells_.size());
        cells_.resize(count, Empty);
    }
    records_.resize(size_t(rows), NoRecord);
    fingerprints_.resize(size_t(rows), 0);
    rows_ = rows;
    cols_ = cols;
    shrinkIfMostlyEmpty();
}

void GridCells::clear() {
    std::fill(cells_.begin(), cells_.end(), Empty);
    // Swapping with an empty vector frees the memory, which clearing alone would keep.
    LargeVector<char16_t>().swap(own_);
    std::vector<QString>().swap(long_);
    wasted_ = 0;
    shared_.reset();
    sharedCells_ = 0;
    std::fill(records_.begin(), records_.end(), NoRecord);
    std::fill(fingerprints_.begin(), fingerprints_.end(), 0);
}

void GridCells::removeRow(int row) {
    const size_t first = at(row, 0);
    // Released before the erase, which would lose the cells and with them their texts.
    releaseCells(first, first + size_t(cols_));
    cells_.erase(cells_.begin() + ptrdiff_t(first), cells_.begin() + ptrdiff_t(first + size_t(cols_)));
    records_.erase(records_.begin() + row);
    fingerprints_.erase(fingerprints_.begin() + row);
    --rows_;
    compactIfWasteful();
}
