#include "data/TransactionScope.h"

#include "data/Connection.h"
#include "data/ProgramFolder.h"

TransactionScope::TransactionScope(const QString& databasePath) : connection_(Connection::of(databasePath)) {
    name_ = QStringLiteral("action%1").arg(++connection_.savepointDepth_);
    try {
        connection_.execute(QStringLiteral("savepoint ") + name_);
    } catch (...) {
        --connection_.savepointDepth_;
        throw;
    }
}

TransactionScope::TransactionScope() : TransactionScope(ProgramFolder::file(QStringLiteral("qsb.dll"))) {}

void TransactionScope::commit() {
    if (!open_) return;
    connection_.execute(QStringLiteral("release ") + name_);
    open_ = false;
    --connection_.savepointDepth_;
}

TransactionScope::~TransactionScope() {
    if (!open_) return;
    try {
        connection_.execute(QStringLiteral("rollback to ") + name_);
        connection_.execute(QStringLiteral("release ") + name_);
    } catch (...) {
        // Nothing more can be done from a destructor; SQLite undoes an unfinished transaction itself
        // when the connection closes.
    }
    --connection_.savepointDepth_;
}
