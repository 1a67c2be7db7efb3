#pragma once

#include <QStringList>
#include <string>
#include <vector>

struct sqlite3;

// The tables one connection's transactions have written, as SQLite itself reports every row it writes,
// so that no write path has to remember which tables it touched. A table counts once the transaction
// that wrote it has committed; whatever a rollback undoes, the whole transaction or back to a
// savepoint, never counts.
class WrittenTables {
public:
    explicit WrittenTables(sqlite3* db);
    ~WrittenTables();
    WrittenTables(const WrittenTables&) = delete;
    WrittenTables& operator=(const WrittenTables&) = delete;

    // Around each savepoint of the connection: the rows written while it is open are undone with it,
    // or handed to the savepoint or transaction around it when it is released.
    void savepointOpening();
    void savepointReleased();
    void savepointRolledBack();
    // A release that should have committed did not; the transaction is still open, and what it wrote
    // has not reached the file.
    void commitFailed();

    // The tables of every transaction committed since the last call, each named once.
    QStringList takeCommitted();

private:
    using Names = std::vector<std::string>;
    friend struct WrittenTablesHooks;

    // Once the connection is out of every transaction, what its last commit carried has reached the
    // file.
    void settle();

    sqlite3* db_;
    // One list per open savepoint, over the one for writes outside any.
    std::vector<Names> levels_{1};
    // Taken when SQLite begins a commit, which may still fail.
    Names committing_;
    Names committed_;
    // The table a statement being prepared drops.
    std::string dropping_;
};
