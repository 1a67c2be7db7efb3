/*
 * Finds, in one pass over a query's tokens, the character offset of its outermost FROM, or -1 when
 * the text rules out one record per row. A depth counter skips everything inside parentheses, and
 * a small clause state separates the result columns from the sources and from what follows. Commas
 * and parentheses are judged only in the clause where they matter.
 */
#include "data/RecordIdPlace.h"

#include "data/SqlTokens.h"

qsizetype RecordIdPlace(const QString& sql) {
    SqlTokens tokens(sql);
    if (!tokens.isWord(tokens.next(), QLatin1StringView("select"))) return -1;
    SqlToken token = tokens.next();
    if (tokens.isWord(token, QLatin1StringView("distinct")) || tokens.isWord(token, QLatin1StringView("all")))
        return -1;
    enum class Clause { Columns, From, Rest } clause = Clause::Columns;
    qsizetype place = -1;
    int depth = 0;
    for (; token.kind != SqlTokenKind::End; token = tokens.next()) {
        if (token.kind == SqlTokenKind::Open) {
            // At depth 0 among the result columns, a parenthesis means a function call or a
            // subquery, such as count(*).
            if (depth == 0 && clause == Clause::Columns) return -1;
            ++depth;
            continue;
        }
        if (token.kind == SqlTokenKind::Close) {
            --depth;
            continue;
        }
        if (depth > 0) continue;
        // A comma among the sources is a join written as a list; commas after WHERE or ORDER are
        // allowed, as in "order by a, b".
        if (token.kind == SqlTokenKind::Comma && clause == Clause::From) return -1;
        if (token.kind != SqlTokenKind::Word) continue;
        for (const char* combining : {"group", "having", "join", "union", "intersect", "except"})
            if (tokens.isWord(token, QLatin1StringView(combining))) return -1;
        if (clause == Clause::Columns && tokens.isWord(token, QLatin1StringView("from"))) {
            clause = Clause::From;
            // For "select a, b from t" the offset is 12. A query with no FROM keeps -1.
            place = token.begin;
            continue;
        }
        for (const char* following : {"where", "order", "limit", "window"})
            if (tokens.isWord(token, QLatin1StringView(following))) clause = Clause::Rest;
    }
    return place;
}
