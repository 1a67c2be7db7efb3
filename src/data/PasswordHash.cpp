#include "data/PasswordHash.h"

#include "data/DatabaseError.h"

#include <sodium.h>

namespace {

const QString Marker = QStringLiteral("$argon2id$");

void initialise() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw DatabaseError(QStringLiteral("无法初始化密码组件。"));
}

} // namespace

QString MakePasswordHashText(const QString& typed) {
    initialise();
    const QByteArray password = typed.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.constData(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw DatabaseError(QStringLiteral("内存不足，无法保存密码。"));
    return QString::fromLatin1(hash);
}

bool PasswordMatches(const QString& typed, const QVariant& stored) {
    const QString value = stored.isNull() ? QString() : stored.toString();
    if (value.isEmpty()) return false;
    if (!value.startsWith(Marker)) return value == typed;
    initialise();
    const QByteArray hash = value.toLatin1();
    const QByteArray password = typed.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), password.constData(), password.size()) == 0;
}
