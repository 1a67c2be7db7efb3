/*
 * Holds shared refusal sentences and builds what a failed command shows: a quoted value cut to
 * length, and a reason joined with what stayed undone.
 */
#include "data/RefusalText.h"

const QString RecordChangedOrGone = QStringLiteral("这条记录已被修改或删除。");

const QString UnbookableRecordRemedy = QStringLiteral("这样的记录可以用“删除”删去。");

namespace {

constexpr int QuotedLength = 40;

} // namespace

QString QuotedForMessage(const QString& value) {
    if (value.size() <= QuotedLength) return QStringLiteral("“%1”").arg(value);
    // Cut between whole characters: half of a surrogate pair would show as a stray box.
    int length = QuotedLength;
    // A 50-unit value whose 40th unit is a high surrogate keeps 39 units, so the pair isn't split.
    if (value.at(length - 1).isHighSurrogate()) --length;
    return QStringLiteral("“%1…”").arg(value.left(length));
}

QString TellUndone(const QString& reason, UndoneAction action, const QString& kept, const QString& subject) {
    const QString undone =
        action == UndoneAction::Save ? QStringLiteral("没有保存") : QStringLiteral("没有删除");
    return QStringLiteral("%1\n%2%3，%4").arg(reason, subject, undone, kept);
}
