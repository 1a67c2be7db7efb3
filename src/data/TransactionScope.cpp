#include "data/TransactionScope.h"

#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/ProgramFolder.h"

#include <utility>

TransactionScope::TransactionScope(const QString& databasePath)
    : connection_(Connection::of(databasePath)), depth_(connection_.scopeDepth_ + 1) {
    if (outermost()) connection_.refuseUnfinished();
    connection_.writtenTables().savepointOpening();
    try {
        // A plain BEGIN for the outermost: its end is then a plain COMMIT or ROLLBACK, and a ROLLBACK
        // succeeds under another program's read lock, where releasing the outermost savepoint is a commit
        // that fails there and leaves the transaction open.
        connection_.execute(outermost() ? QStringLiteral("begin")
                                        : QStringLiteral("savepoint ") + savepoint());
    } catch (...) {
        connection_.writtenTables().savepointRolledBack();
        throw;
    }
    ++connection_.scopeDepth_;
}

TransactionScope::TransactionScope() : TransactionScope(ProgramFolder::file(QStringLiteral("qsb.dll"))) {}

QString TransactionScope::savepoint() const {
    return QStringLiteral("action%1").arg(depth_);
}

void TransactionScope::commit() {
    if (!open_) return;
    if (!outermost()) {
        // A failed release leaves the scope open, for its end to undo.
        connection_.execute(QStringLiteral("release ") + savepoint());
        open_ = false;
        --connection_.scopeDepth_;
        connection_.writtenTables().savepointReleased();
        return;
    }
    // A savepoint whose writes could not be undone left them in the transaction: it is never committed.
    QString fault = std::exchange(connection_.failedUndo_, QString());
    if (fault.isEmpty()) {
        try {
            connection_.execute(QStringLiteral("commit"));
            open_ = false;
            --connection_.scopeDepth_;
            connection_.writtenTables().savepointReleased();
            return;
        } catch (const DatabaseError& error) {
            fault = error.message();
        }
    }
    // Nothing of it reached the file. The transaction ends here, so that the next action begins outside
    // it, and the fault goes to whoever tells the user.
    connection_.writtenTables().commitFailed();
    open_ = false;
    connection_.rollBack();
    --connection_.scopeDepth_;
    connection_.writtenTables().savepointRolledBack();
    throw DatabaseError(fault);
}

TransactionScope::~TransactionScope() {
    if (!open_) return;
    if (outermost()) {
        connection_.rollBack();
        connection_.failedUndo_.clear();
        --connection_.scopeDepth_;
        connection_.writtenTables().savepointRolledBack();
        return;
    }
    bool undone = true;
    try {
        connection_.execute(QStringLiteral("rollback to ") + savepoint());
    } catch (const DatabaseError& error) {
        undone = false;
        if (connection_.failedUndo_.isEmpty()) connection_.failedUndo_ = error.message();
    }
    try {
        connection_.execute(QStringLiteral("release ") + savepoint());
    } catch (const DatabaseError&) {
        // Inside a transaction a release only forgets the savepoint; one left behind is forgotten when the
        // transaction ends.
    }
    --connection_.scopeDepth_;
    // Writes that may still be in the transaction are better counted once too often than missed.
    if (undone)
        connection_.writtenTables().savepointRolledBack();
    else
        connection_.writtenTables().savepointReleased();
}
