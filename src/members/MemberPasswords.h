#pragma once

#include <QString>
#include <vector>

// The passwords of the member list's rows, held out of the grid: per row the value it was loaded with
// and, once the user has typed one, its new password. The grid's password column shows only Mask, the
// same for every row that has a password, so that neither a password nor its length nor a hash is
// ever on the screen. Rows are counted as the grid counts them, row 0 being the header.
class MemberPasswords {
public:
    static const QString Mask;

    // The rows as a fill loaded them; row i + 1 holds stored[i].
    void Load(const std::vector<QString>& stored);
    // Rows the grid added at its end hold nothing; rows it cut off are forgotten.
    void FitRows(int rows);
    void RemoveRow(int row);
    void EmptyRow(int row);

    // What the user typed for the row: a text that is not empty becomes its new password, the empty
    // text takes the new one away, so that the loaded value is in force again.
    void Type(int row, const QString& text);
    bool HasPassword(int row) const;
    // Whether the user typed a new password for the row.
    bool Typed(int row) const;
    // Mask, or nothing for a row without a password.
    QString CellText(int row) const;
    // What a save stores for the row: a loaded hash as it is, a new or a plain loaded password hashed.
    QString StoredForm(int row) const;
    // The row now holds `stored`, as a save wrote it; what was typed is gone.
    void Saved(int row, const QString& stored);

private:
    struct Held {
        QString stored;
        QString typed;
    };
    Held* at(int row);
    const Held* at(int row) const;

    std::vector<Held> rows_;
};
