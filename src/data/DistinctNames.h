#pragma once

#include <QSet>
#include <QString>
#include <vector>

class Recordset;

// The distinct values a field of one record set holds over the rows given to it, told apart as the
// tables' text fields tell names apart: without regard to the case of Latin letters, as SQLite's NOCASE
// does, and nothing else. A row without a value counts as one more.
class DistinctNames {
public:
    // The field's value on the record set's current row.
    void add(const Recordset& records, int field);
    int count() const { return int(texts_.size()) + (none_ ? 1 : 0); }

private:
    QSet<QString> texts_;
    // The texts the record set keeps that were counted already, by their place among its kept texts:
    // most rows repeat a few names, and a look at their place costs far less than folding and hashing
    // them again, or hashing where they are kept.
    std::vector<bool> counted_;
    bool none_ = false;
};
