#pragma once

#include <QString>
#include <QVariantList>
#include <vector>

class Database;

// A name changed in a list, from what its record held to what the list holds now.
struct Rename {
    QString from;
    QString to;
};

// The renames of one save of a list: rows whose name changed, each carried into the records only where
// no other row of the list held the same old name, since those records can't tell which row they meant.
// Names compare as the stored fields do, without regard to case; a change of case alone renames nothing,
// and neither does a name emptied: the records keep naming what they named.
class ListRenames {
public:
    // A row of the list as it was read (its old name; none for a row new to the list) and as it is saved.
    void addRow(const QString& before, bool stored, const QString& after);
    // The renames to carry.
    std::vector<Rename> carried() const;
    // Whether the row's name was changed by the save.
    static bool isRenamed(const QString& before, bool stored, const QString& after);

private:
    struct Row {
        QString before;
        bool stored;
        QString after;
    };
    std::vector<Row> rows_;
};

// Where records name what a list lists: the table, the field holding the name, and the records it
// covers: those whose field `coveredBy` holds one of `coveredValues`, or the whole table without one.
struct NamingField {
    QString table;
    QString field;
    QString coveredBy{};
    QVariantList coveredValues{};
};

// Every record covered whose field holds one of the old names takes the new one, all renames in one
// pass, so that two rows that swapped their names swap their records too. Runs in the caller's
// transaction; throws DatabaseError.
void CarryRenames(const Database& database, const NamingField& naming, const std::vector<Rename>& renames);
