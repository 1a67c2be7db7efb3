#include "data/TransactionScope.h"

#include "data/Connection.h"
#include "data/ProgramFolder.h"

TransactionScope::TransactionScope(const QString& databasePath) : connection_(Connection::of(databasePath)) {
    name_ = QStringLiteral("action%1").arg(++connection_.savepointDepth_);
    connection_.writtenTables().savepointOpening();
    try {
        connection_.execute(QStringLiteral("savepoint ") + name_);
    } catch (...) {
        --connection_.savepointDepth_;
        connection_.writtenTables().savepointRolledBack();
        throw;
    }
}

TransactionScope::TransactionScope() : TransactionScope(ProgramFolder::file(QStringLiteral("qsb.dll"))) {}

void TransactionScope::commit() {
    if (!open_) return;
    try {
        connection_.execute(QStringLiteral("release ") + name_);
    } catch (...) {
        connection_.writtenTables().commitFailed();
        throw;
    }
    open_ = false;
    --connection_.savepointDepth_;
    connection_.writtenTables().savepointReleased();
}

TransactionScope::~TransactionScope() {
    if (!open_) return;
    WrittenTables& written = connection_.writtenTables();
    bool undone = false;
    try {
        connection_.execute(QStringLiteral("rollback to ") + name_);
        // Before the release: releasing the outermost savepoint commits, and what was undone must not
        // count as written.
        written.savepointRolledBack();
        undone = true;
        connection_.execute(QStringLiteral("release ") + name_);
    } catch (...) {
        // Nothing more can be done from a destructor; SQLite undoes an unfinished transaction itself
        // when the connection closes.
    }
    // Writes that may still be in the file are better counted once too often than missed.
    if (!undone) written.savepointReleased();
    --connection_.savepointDepth_;
}
