/*
 * Hashes and checks member passwords in libsodium's Argon2id string form. Stored texts starting
 * with the marker are verified by libsodium, but only after their cost parameters pass a bounds
 * check. Any other stored text is compared as plain text. A global setting picks the minimum or
 * the interactive limits for new hashes. An atomic counter records every hashing and verifying
 * run, and libsodium is initialised lazily on the first of them.
 */
#include "data/PasswordHash.h"

#include "data/DatabaseError.h"

#include <QRegularExpression>
#include <atomic>
#include <sodium.h>

namespace {

const QString Marker = QStringLiteral("$argon2id$");
// Starts at Interactive until SetPasswordHashCost changes it, and is read afresh on each new hash.
PasswordHashCost hashCost = PasswordHashCost::Interactive;
// Bumped before each crypto_pwhash_str or crypto_pwhash_str_verify call, so a run that fails is
// counted too.
std::atomic<quint64> hashRuns = 0;

void initialise() {
    // sodium_init runs only on the first call. If it failed, every later call throws again instead
    // of retrying it.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw DatabaseError(QStringLiteral("无法初始化密码组件。"));
}

// Whether verifying the stored hash costs no more than libsodium's moderate limits: its memory in
// KiB, its passes and its single lane, read from the hash's own text.
bool hasBoundedCosts(const QString& hash) {
    static const QRegularExpression form(QStringLiteral("^\\$argon2id\\$v=19\\$m=(\\d{1,10}),t=(\\d{1,10}),p="
                                                        "(\\d{1,10})\\$[A-Za-z0-9+/]+\\$[A-Za-z0-9+/]+$"));
    const auto parts = form.match(hash);
    if (!parts.hasMatch()) return false;
    const qulonglong memoryKiB = parts.captured(1).toULongLong();
    const qulonglong passes = parts.captured(2).toULongLong();
    const qulonglong lanes = parts.captured(3).toULongLong();
    // Exactly one lane is required. The text gives memory in KiB, so the byte limit is divided by
    // 1024 before the two are compared.
    return lanes == 1 && passes >= 1 && passes <= crypto_pwhash_OPSLIMIT_MODERATE &&
           memoryKiB <= crypto_pwhash_MEMLIMIT_MODERATE / 1024;
}

QString storedText(const QVariant& stored) {
    // A null stored value reads as the empty text, which PasswordMatches then rejects without
    // hashing anything.
    return stored.isNull() ? QString() : stored.toString();
}

} // namespace

void SetPasswordHashCost(PasswordHashCost cost) {
    hashCost = cost;
}

QString MakePasswordHashText(const QString& typed) {
    initialise();
    const bool least = hashCost == PasswordHashCost::Least;
    const QByteArray password = typed.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    ++hashRuns;
    // Any nonzero result from crypto_pwhash_str is reported as a lack of memory.
    if (crypto_pwhash_str(hash, password.constData(), password.size(),
                          least ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          least ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw DatabaseError(QStringLiteral("内存不足，无法保存密码。"));
    return QString::fromLatin1(hash);
}

bool IsPasswordHashText(const QString& stored) {
    return stored.startsWith(Marker);
}

bool PasswordMatches(const QString& typed, const QVariant& stored) {
    const QString value = storedText(stored);
    if (value.isEmpty()) return false;
    // A stored text without the marker is an unhashed password, compared exactly, case included.
    if (!IsPasswordHashText(value)) return value == typed;
    // A hash that does not parse, or whose costs exceed the bounds, is refused before libsodium
    // does any work.
    if (!hasBoundedCosts(value)) return false;
    initialise();
    const QByteArray hash = value.toLatin1();
    const QByteArray password = typed.toUtf8();
    ++hashRuns;
    return crypto_pwhash_str_verify(hash.constData(), password.constData(), password.size()) == 0;
}

QString HashOfMatchedPassword(const QString& typed, const QVariant& stored) {
    const QString value = storedText(stored);
    // An existing hash is returned as stored, while a plain password is hashed anew, so the caller
    // always gets a hash to store. The typed text is not checked against the stored value here.
    return IsPasswordHashText(value) ? value : MakePasswordHashText(typed);
}

quint64 PasswordHashRuns() {
    return hashRuns;
}
