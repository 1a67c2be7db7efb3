#pragma once

#include <QSet>
#include <QString>

class Recordset;

// The distinct values a field of a record set holds over the rows given to it, told apart as the
// tables' text fields tell names apart: without regard to the case of Latin letters, as SQLite's NOCASE
// does, and nothing else. A row without a value counts as one more.
class DistinctNames {
public:
    // The field's value on the record set's current row.
    void add(const Recordset& records, int field);
    int count() const { return int(texts_.size()) + (none_ ? 1 : 0); }

private:
    QSet<QString> texts_;
    // The texts the record set keeps that were counted already: most rows repeat a few names, and
    // telling one apart by where it is kept costs less than folding and hashing it again.
    QSet<const QString*> counted_;
    bool none_ = false;
};
