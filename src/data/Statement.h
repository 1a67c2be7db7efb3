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

    // Binds positional parameters 1..n in order; a StoredBytes binds as the blob or text it was read as.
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
    // A blob or a text reads as its bytes decoded.
    QVariant value(int column) const;
    // The value exactly as stored: as value(), but a blob, or a text that is not valid UTF-8, comes as
    // its StoredBytes, which binds back as the same value.
    QVariant exactValue(int column) const;
    // The value without a QVariant around it, for reading many rows.
    enum class Type { Null, Integer, Real, Text, Blob };
    Type type(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    // The UTF-8 bytes of a text value, valid until the next step.
    std::string_view textBytes(int column) const;
    // The bytes of a blob, valid until the next step. A blob is never read as text: that would turn it
    // into a text for every later look at the same value, which could then no longer tell it from a
    // text of its bytes.
    std::string_view blobBytes(int column) const;

private:
    [[noreturn]] void fail(int code) const;
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};
