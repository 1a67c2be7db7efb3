#pragma once

#include <QString>
#include <QVariant>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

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
    qint64 integer(int column) const;
    // The value without a QVariant around it, for reading many rows.
    // Texts seen before come back as shared copies: the names, categories and days of a table repeat
    // on many rows, and sharing them saves most of the allocations of reading a large table.
    std::variant<std::monostate, qint64, double, QString> cell(int column);

private:
    [[noreturn]] void fail(int code) const;
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, QString, TextHash, std::equal_to<>> seenTexts_;
};
