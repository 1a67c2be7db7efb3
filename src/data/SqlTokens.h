#pragma once

#include <QLatin1StringView>
#include <QString>

enum class SqlTokenKind { Word, Quoted, Open, Close, Comma, Other, End };

struct SqlToken {
    SqlTokenKind kind = SqlTokenKind::End;
    qsizetype begin = 0;
    qsizetype end = 0;
};

// The tokens of an SQL text by SQLite's own lexical rules, one at a time, so that a keyword inside a
// text, a quoted name or a comment is never taken for one of the statement's own. Spaces and comments
// are passed over; the text must outlive the reader.
class SqlTokens {
public:
    explicit SqlTokens(const QString& sql) : sql_(sql) {}

    // The next token; End once the text is read.
    SqlToken next();
    // Whether the token is that word, without regard to Latin case.
    bool isWord(const SqlToken& token, QLatin1StringView word) const;

private:
    void skipSpaceAndComments();
    // A doubled quote stands for one inside the quoted text.
    void skipQuoted(QChar quote);

    const QString& sql_;
    qsizetype at_ = 0;
};
