#include "data/RecordIdPlace.h"

namespace {

enum class TokenKind { Word, Quoted, Open, Close, Comma, Other, End };

struct Token {
    TokenKind kind = TokenKind::End;
    qsizetype begin = 0;
    qsizetype end = 0;
};

// SQLite's own lexical rules, so that a keyword inside a text, a quoted name or a comment is never
// taken for one of the query's own.
class Tokens {
public:
    explicit Tokens(const QString& sql) : sql_(sql) {}

    Token next() {
        skipSpaceAndComments();
        Token token;
        token.begin = at_;
        if (at_ >= sql_.size()) {
            token.end = at_;
            return token;
        }
        const QChar c = sql_[at_];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            skipQuoted(c);
            token.kind = TokenKind::Quoted;
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = sql_.indexOf(QLatin1Char(']'), at_ + 1);
            at_ = close < 0 ? sql_.size() : close + 1;
            token.kind = TokenKind::Quoted;
        } else if (isWordCharacter(c)) {
            while (at_ < sql_.size() && isWordCharacter(sql_[at_]))
                ++at_;
            token.kind = TokenKind::Word;
        } else {
            ++at_;
            token.kind = c == QLatin1Char('(')   ? TokenKind::Open
                         : c == QLatin1Char(')') ? TokenKind::Close
                         : c == QLatin1Char(',') ? TokenKind::Comma
                                                 : TokenKind::Other;
        }
        token.end = at_;
        return token;
    }

    bool isWord(const Token& token, QLatin1StringView word) const {
        if (token.kind != TokenKind::Word) return false;
        const QStringView text = QStringView(sql_).sliced(token.begin, token.end - token.begin);
        return text.compare(word, Qt::CaseInsensitive) == 0;
    }

private:
    // Any character beyond ASCII may be part of a name, as SQLite reads it.
    static bool isWordCharacter(QChar c) {
        return c.unicode() >= 0x80 || c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
    }

    void skipSpaceAndComments() {
        while (at_ < sql_.size()) {
            if (sql_[at_].isSpace()) {
                ++at_;
            } else if (QStringView(sql_).sliced(at_).startsWith(QLatin1StringView("--"))) {
                const qsizetype line = sql_.indexOf(QLatin1Char('\n'), at_);
                at_ = line < 0 ? sql_.size() : line + 1;
            } else if (QStringView(sql_).sliced(at_).startsWith(QLatin1StringView("/*"))) {
                const qsizetype close = sql_.indexOf(QLatin1StringView("*/"), at_ + 2);
                at_ = close < 0 ? sql_.size() : close + 2;
            } else {
                return;
            }
        }
    }

    // A doubled quote stands for one inside the quoted text.
    void skipQuoted(QChar quote) {
        ++at_;
        while (at_ < sql_.size()) {
            const qsizetype close = sql_.indexOf(quote, at_);
            if (close < 0) break;
            at_ = close + 1;
            if (at_ >= sql_.size() || sql_[at_] != quote) return;
            ++at_;
        }
        at_ = sql_.size();
    }

    const QString& sql_;
    qsizetype at_ = 0;
};

} // namespace

qsizetype RecordIdPlace(const QString& sql) {
    Tokens tokens(sql);
    if (!tokens.isWord(tokens.next(), QLatin1StringView("select"))) return -1;
    Token token = tokens.next();
    if (tokens.isWord(token, QLatin1StringView("distinct")) || tokens.isWord(token, QLatin1StringView("all")))
        return -1;
    enum class Clause { Columns, From, Rest } clause = Clause::Columns;
    qsizetype place = -1;
    int depth = 0;
    for (; token.kind != TokenKind::End; token = tokens.next()) {
        if (token.kind == TokenKind::Open) {
            if (depth == 0 && clause == Clause::Columns) return -1;
            ++depth;
            continue;
        }
        if (token.kind == TokenKind::Close) {
            --depth;
            continue;
        }
        if (depth > 0) continue;
        if (token.kind == TokenKind::Comma && clause == Clause::From) return -1;
        if (token.kind != TokenKind::Word) continue;
        for (const char* combining : {"group", "having", "join", "union", "intersect", "except"})
            if (tokens.isWord(token, QLatin1StringView(combining))) return -1;
        if (clause == Clause::Columns && tokens.isWord(token, QLatin1StringView("from"))) {
            clause = Clause::From;
            place = token.begin;
            continue;
        }
        for (const char* following : {"where", "order", "limit", "window"})
            if (tokens.isWord(token, QLatin1StringView(following))) clause = Clause::Rest;
    }
    return place;
}
