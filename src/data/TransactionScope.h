#pragma once

#include <QString>

class Connection;

// All writes of one user action: they are kept together by commit(), and undone together when the
// scope ends without it (a failure halfway through leaves every table as it was). Scopes nest.
class TransactionScope {
public:
    explicit TransactionScope(const QString& databasePath);
    // The program's database file "qsb.dll".
    TransactionScope();
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    void commit();

private:
    Connection& connection_;
    QString name_;
    bool open_ = true;
};
