/*
 * Splits SQL text into tokens with a cursor that only moves forward: next() first passes spaces
 * and comments, then judges the token by its first character and moves the cursor past all of it,
 * giving the token as offsets into the text. isWord compares a Word token's slice of the text with
 * a keyword.
 */
#include "data/SqlTokens.h"

namespace {

// Any character beyond ASCII may be part of a name, as SQLite reads it.
bool isWordCharacter(QChar c) {
    return c.unicode() >= 0x80 || c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

} // namespace

SqlToken SqlTokens::next() {
    skipSpaceAndComments();
    SqlToken token;
    token.begin = at_;
    if (at_ >= sql_.size()) {
        token.end = at_;
        return token;
    }
    const QChar c = sql_[at_];
    // All three quote characters end alike; an unclosed one takes the rest of the text.
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
        skipQuoted(c);
        token.kind = SqlTokenKind::Quoted;
    } else if (c == QLatin1Char('[')) {
        // A bracketed name has no escape: it ends at the first closing bracket, or at the end of
        // the text.
        const qsizetype close = sql_.indexOf(QLatin1Char(']'), at_ + 1);
        at_ = close < 0 ? sql_.size() : close + 1;
        token.kind = SqlTokenKind::Quoted;
    } else if (isWordCharacter(c)) {
        while (at_ < sql_.size() && isWordCharacter(sql_[at_]))
            ++at_;
        token.kind = SqlTokenKind::Word;
    } else {
        // Any other character is a token by itself.
        ++at_;
        token.kind = c == QLatin1Char('(')   ? SqlTokenKind::Open
                     : c == QLatin1Char(')') ? SqlTokenKind::Close
                     : c == QLatin1Char(',') ? SqlTokenKind::Comma
                                             : SqlTokenKind::Other;
    }
    token.end = at_;
    return token;
}

bool SqlTokens::isWord(const SqlToken& token, QLatin1StringView word) const {
    if (token.kind != SqlTokenKind::Word) return false;
    const QStringView text = QStringView(sql_).sliced(token.begin, token.end - token.begin);
    return text.compare(word, Qt::CaseInsensitive) == 0;
}

void SqlTokens::skipSpaceAndComments() {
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

void SqlTokens::skipQuoted(QChar quote) {
    ++at_;
    while (at_ < sql_.size()) {
        const qsizetype close = sql_.indexOf(quote, at_);
        if (close < 0) break;
        at_ = close + 1;
        // In 'it''s', the quote after "it" is followed by another, so both are passed and the
        // search goes on to the last quote.
        if (at_ >= sql_.size() || sql_[at_] != quote) return;
        ++at_;
    }
    at_ = sql_.size();
}
