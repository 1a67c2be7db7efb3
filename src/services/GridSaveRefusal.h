#pragma once

#include <QString>

struct GridSave;

// Why a grid save stored nothing, and what kind of reason it is.
struct GridSaveRefusal {
    enum class Kind {
        // A row that can't be stored, or a table that no longer holds what the grid showed: said as it is.
        Refused,
        // The database failed, and nothing of the save stays.
        Undone,
        // A fault shown as every fault of the page's reads is, with no word of the save: what a column's
        // rule met, or the table's fields unreadable where the page says so.
        Fault,
    };
    Kind kind;
    QString reason;
};

// The one way a grid save tells why it stored nothing: a refusal in its own words, a failure with what
// became of the save, both in the box of the page's choice; a fault as every fault is shown. Returns
// the text shown.
QString ShowGridSaveRefusal(const GridSaveRefusal& refusal, const GridSave& save);
