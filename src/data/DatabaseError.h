#pragma once

#include <QString>
#include <stdexcept>

// A failure of the database or of a stored file, carrying the Chinese text the user is shown.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message);
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Turns an SQLite result code into a sentence a user can act on; detail is the engine's own text.
QString DescribeSqliteFailure(int code, const QString& detail);
