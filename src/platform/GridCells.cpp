#include "platform/GridCells.h"

void GridCells::resize(int rows, int cols) {
    if (cols != cols_ && rows_ > 0 && cols_ > 0) {
        std::vector<QString> moved(size_t(rows) * cols);
        const int keptRows = std::min(rows, rows_);
        const int keptCols = std::min(cols, cols_);
        for (int r = 0; r < keptRows; ++r)
            for (int c = 0; c < keptCols; ++c)
                moved[size_t(r) * cols + c] = std::move(texts_[size_t(r) * cols_ + c]);
        texts_ = std::move(moved);
    } else {
        texts_.resize(size_t(rows) * cols);
    }
    records_.resize(size_t(rows), NoRecord);
    fingerprints_.resize(size_t(rows), 0);
    rows_ = rows;
    cols_ = cols;
}

void GridCells::clear() {
    for (QString& text : texts_)
        text.clear();
    std::fill(records_.begin(), records_.end(), NoRecord);
    std::fill(fingerprints_.begin(), fingerprints_.end(), 0);
}

void GridCells::removeRow(int row) {
    const auto first = texts_.begin() + ptrdiff_t(row) * cols_;
    texts_.erase(first, first + cols_);
    records_.erase(records_.begin() + row);
    fingerprints_.erase(fingerprints_.begin() + row);
    --rows_;
}
