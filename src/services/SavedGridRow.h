#pragma once

#include <QVariant>
#include <QtGlobal>
#include <vector>

// A grid row that a save stored, with the record now standing for it.
struct SavedGridRow {
    int row;
    qint64 record;
    // The row showed no stored record of the table or group before the save.
    bool isNew;
    // What the record the row showed held in the save's columns, in their order, before a whole rewrite
    // replaced it (a rename is told by it); empty for a new row.
    std::vector<QVariant> before{};
    // What the row stored in the save's columns, in their order.
    std::vector<QVariant> values{};
};
