#pragma once

#include "data/Recordset.h"

#include <QtGlobal>
#include <functional>
#include <vector>

class Database;
class GridControl;

// The rows of a grid on screen whose records a command of another grid writes into besides its own rows
// (a category's rename carried into the subcategories listed under it). That write is the program's own,
// not another program's change: once committed, each row whose record still held what the row was filled
// or saved with stands for the record as the file now holds it, so that the grid's next save or delete
// compares with that and is not refused over it. A cell the write changed shows the new value where the
// user has not typed over it; what was typed stays typed. A row whose record had changed before the write
// goes on comparing with what it showed.
class FollowedGridRows {
public:
    explicit FollowedGridRows(GridControl& grid) : grid_(grid) {}

    // Runs the write within the command's transaction, reading the rows' records before and after it.
    // Given `listed`, the records the grid lists before the write and once written, in their order: those
    // the write brought into what the grid lists (subcategories already filed under a category's new name)
    // are listed too, below its rows, as the file holds them, so that a save of the grid keeps them; one
    // listed before and shown by no row came from another program, and stays unlisted. Throws
    // DatabaseError, the write's own included.
    void Follow(const Database& database, const std::function<void()>& write,
                const std::function<std::vector<qint64>(bool written)>& listed = {});
    // Once the command has committed: the rows take their records as written.
    void Show();

private:
    struct Followed {
        int row;
        qint64 record;
        quint64 generation;
        Recordset before;
        Recordset after;
        quint64 fingerprint;
    };
    GridControl& grid_;
    quint64 generation_ = 0;
    std::vector<Followed> followed_;
    // Records the grid lists now that no row showed, with their fingerprints.
    std::vector<std::pair<Recordset, quint64>> added_;
};
