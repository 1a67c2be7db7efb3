#include "data/ProtectedPassword.h"

#include "data/DatabaseError.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Marker = QStringLiteral("protected:v1:");

// Only a key this user alone can read and change is a key at all: one that others could read may
// have been copied, one that others could change may have been planted. Either is no key of ours, and
// neither is a file of the wrong length.
std::optional<QByteArray> readKey() {
    const int fd = ::open(QFile::encodeName(ProtectedPasswordKeyPath()).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    QByteArray key(crypto_secretbox_KEYBYTES + 1, '\0');
    const bool usable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
                        (info.st_mode & 07777) == 0600 &&
                        ::read(fd, key.data(), key.size()) == ssize_t(crypto_secretbox_KEYBYTES);
    ::close(fd);
    if (!usable) return std::nullopt;
    key.chop(1);
    return key;
}

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += written;
    }
    return true;
}

// A new key takes the place of a missing or unusable one whole or not at all: it is written into a
// file of its own that nobody else can read from the start, and only then renamed over the old one, so
// that no crash leaves half a key behind.
QByteArray storeNewKey() {
    const QString path = ProtectedPasswordKeyPath();
    const QString folder = QFileInfo(path).absolutePath();
    const DatabaseError unstored(
        QStringLiteral("无法在文件夹“%1”中保存密钥文件。").arg(QDir::toNativeSeparators(folder)));
    if (!QDir().mkpath(folder)) throw unstored;
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    QByteArray key(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(key.data(), key.size());

    QByteArray temporary = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) throw unstored;
    // Whatever the user's file-creation mask, the key is the user's alone and readable by the user.
    bool stored = ::fchmod(fd, 0600) == 0 && writeAll(fd, key) && ::fsync(fd) == 0;
    stored = ::close(fd) == 0 && stored;
    stored = stored && ::rename(temporary.constData(), QFile::encodeName(path).constData()) == 0;
    if (!stored) {
        ::unlink(temporary.constData());
        throw unstored;
    }
    // The rename itself is kept by the folder.
    const int folderFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return key;
}

QByteArray usableKey() {
    if (const auto key = readKey()) return *key;
    return storeNewKey();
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
    const QByteArray key = usableKey();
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
    const auto key = readKey();
    if (!key) return QString();
    const QByteArray sealed = QByteArray::fromBase64(value.mid(Marker.size()).toLatin1());
    const int overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    if (sealed.size() < overhead) return QString();
    QByteArray message(sealed.size() - overhead, '\0');
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(message.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   sealed.size() - crypto_secretbox_NONCEBYTES, nonce,
                                   reinterpret_cast<const unsigned char*>(key->constData())) != 0)
        return QString();
    return QString::fromUtf8(message);
}
