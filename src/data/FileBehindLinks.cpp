#include "data/FileBehindLinks.h"

#include <QDir>
#include <QFile>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// As many links as the system itself follows before it calls the path a loop.
constexpr int MostLinks = 40;

// The folder part of a path as the system reads it: never cleaned of "..", which after a link to a
// folder leads elsewhere than the text suggests.
QString folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

} // namespace

QString FileBehindLinks(const QString& path) {
    QString current = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    for (int followed = 0; followed < MostLinks; ++followed) {
        const QByteArray name = QFile::encodeName(current);
        struct stat info {};
        if (::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(name.constData(), target, sizeof target);
        if (length <= 0 || length == ssize_t(sizeof target)) break;
        const QString linked = QFile::decodeName(QByteArray(target, int(length)));
        // A relative target counts from the folder that holds the link.
        current = QDir::isAbsolutePath(linked) ? linked : folderOf(current) + QLatin1Char('/') + linked;
    }
    return current;
}
