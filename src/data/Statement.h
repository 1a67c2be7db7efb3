#pragma once

#include <QString>
#include <QVariant>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// One prepared SQLite statement; values always go in as parameters.
class Statement {
public:
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds positional parameters 1..n in order.
    void bindAll(const QVariantList& values);
    void bind(int position, const QVariant& value);
    // True while a row is available.
    bool step();
    // Runs a statement that returns no rows.
    void run();
    // Ready to run again with new values.
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    // The table and column a result column is read from; empty for computed columns.
    QString columnTable(int column) const;
    QString columnOrigin(int column) const;
    QVariant value(int column) const;
    // The value without a QVariant around it, for reading many rows.
    enum class Type { Null, Integer, Real, Text };
    Type type(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    // The UTF-8 bytes of a text value, valid until the next step.
    std::string_view textBytes(int column) const;

private:
    [[noreturn]] void fail(int code) const;
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};
