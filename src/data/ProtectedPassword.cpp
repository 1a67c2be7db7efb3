#include "data/ProtectedPassword.h"

#include "data/DatabaseError.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Marker = QStringLiteral("protected:v1:");

bool readKey(QByteArray& key) {
    QFile file(ProtectedPasswordKeyPath());
    if (!file.open(QIODevice::ReadOnly)) return false;
    key = file.readAll();
    return key.size() == crypto_secretbox_KEYBYTES;
}

// Made once per user, with no moment at which another user could read it.
QByteArray keyMadeIfMissing() {
    QByteArray key;
    if (readKey(key)) return key;
    const QString path = ProtectedPasswordKeyPath();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) throw DatabaseError(QStringLiteral("无法创建文件夹“%1”。").arg(folder));
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    key.resize(crypto_secretbox_KEYBYTES);
    randombytes_buf(key.data(), key.size());
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (readKey(key)) return key;
        throw DatabaseError(QStringLiteral("无法保存记住的密码。"));
    }
    const bool written = ::write(fd, key.constData(), key.size()) == key.size();
    ::close(fd);
    if (!written) throw DatabaseError(QStringLiteral("无法保存记住的密码。"));
    return key;
}

void initialise() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw DatabaseError(QStringLiteral("无法初始化密码组件。"));
}

} // namespace

QString ProtectedPasswordKeyPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/suiying/remembered-login.key");
}

QString MakeProtectedPasswordText(const QString& typed) {
    initialise();
    const QByteArray key = keyMadeIfMissing();
    const QByteArray message = typed.toUtf8();
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(message.constData()), message.size(), nonce,
                          reinterpret_cast<const unsigned char*>(key.constData()));
    return Marker + QString::fromLatin1(sealed.toBase64());
}

QString ReadProtectedPasswordText(const QVariant& stored) {
    const QString value = stored.isNull() ? QString() : stored.toString();
    if (!value.startsWith(Marker)) return value;
    initialise();
    QByteArray key;
    if (!readKey(key)) return QString();
    const QByteArray sealed = QByteArray::fromBase64(value.mid(Marker.size()).toLatin1());
    const int overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    if (sealed.size() < overhead) return QString();
    QByteArray message(sealed.size() - overhead, '\0');
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(message.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   sealed.size() - crypto_secretbox_NONCEBYTES, nonce,
                                   reinterpret_cast<const unsigned char*>(key.constData())) != 0)
        return QString();
    return QString::fromUtf8(message);
}
