#include "data/ProgramOwnFile.h"

#include "data/FileBehindLinks.h"
#include "data/ProgramFolder.h"
#include "data/SameFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

// Every file of the folder named like the original program's libraries is one of ours: the two
// database files and the pictures.
bool isOwnName(const QString& name) {
    return name.endsWith(QLatin1String(".dll")) || name == QLatin1String("start.gif") ||
           name == QStringLiteral("图标文件.ico") || name == ProgramFileName || name == LockFileName;
}

bool sameInode(const struct stat& one, const QString& other) {
    struct stat info {};
    return ::stat(QFile::encodeName(other).constData(), &info) == 0 && info.st_dev == one.st_dev &&
           info.st_ino == one.st_ino;
}

} // namespace

std::optional<QString> ProgramOwnFile(const QString& folder, const QString& path) {
    // By its place: also a name of ours that is missing just now, which a copy would create.
    const QString behind = FileBehindLinks(path);
    const qsizetype slash = behind.lastIndexOf(QLatin1Char('/'));
    const QString name = behind.mid(slash + 1);
    if (isOwnName(name) && SameFile(slash <= 0 ? QStringLiteral("/") : behind.left(slash), folder))
        return name;
    // By its content: a second name of one of our files, in another folder.
    struct stat target {};
    if (::stat(QFile::encodeName(path).constData(), &target) != 0) return std::nullopt;
    const QDir dir(folder);
    for (const QString& own : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (isOwnName(own) && sameInode(target, dir.filePath(own))) return own;
    if (QCoreApplication::instance() && sameInode(target, QCoreApplication::applicationFilePath()))
        return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return std::nullopt;
}

QString RefusalOfOwnFile(const QString& target, const QString& own, const QString& refused) {
    const bool throughLink = QFileInfo(target).isSymLink();
    return (throughLink ? QStringLiteral("“%1”链接到本程序自己的文件“%2”，%3，它没有改动。")
                        : QStringLiteral("“%1”是本程序自己的文件“%2”，%3，它没有改动。"))
        .arg(QDir::toNativeSeparators(target), own, refused);
}
