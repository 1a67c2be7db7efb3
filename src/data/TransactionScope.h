#pragma once

#include <QString>

class Connection;

// All writes of one user action: they are kept together by commit(), and undone together when the
// scope ends without it (a failure halfway through leaves every table as it was). Scopes nest: the
// outermost is the transaction itself, the ones inside it savepoints. The outermost begins only outside
// any transaction, and however it ends, by commit() or without it, the connection is back in autocommit.
class TransactionScope {
public:
    // Throws DatabaseError, writing nothing, while the connection is inside a transaction that no scope
    // holds, or while the end of the last transaction failed in a way the user was not told yet.
    explicit TransactionScope(const QString& databasePath);
    // The program's database file "qsb.dll".
    TransactionScope();
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    // For the outermost scope, the writes are in the file once this returns. A commit that fails (another
    // program reading the file keeps SQLite from writing it) undoes them, ends the transaction and throws
    // DatabaseError with the cause.
    void commit();

private:
    bool outermost() const { return depth_ == 1; }
    QString savepoint() const;

    Connection& connection_;
    // The scope's place among those open on the connection, 1 for the outermost.
    int depth_;
    bool open_ = true;
};
