#include "data/ProgramOwnFile.h"

#include "data/FileBehindLinks.h"
#include "data/ProgramFolder.h"
#include "data/SameFile.h"
#include "data/SideFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

bool isDatabaseFileName(const QString& name) {
    return name == DatabaseFileName || name == CurrentUserFileName;
}

// The files of the program folder that the program reads, writes or runs by their names: the database
// files and what SQLite keeps beside them, the pictures ("*.dll", "start.gif", the icon), the executable
// and its lock file.
bool isOwnName(const QString& name) {
    for (const QLatin1StringView side : SideFileEndings)
        if (name.endsWith(side) && isDatabaseFileName(name.chopped(side.size()))) return true;
    return name.endsWith(QLatin1String(".dll")) || name == QLatin1String("start.gif") ||
           name == QStringLiteral("图标文件.ico") || name == ProgramFileName || name == LockFileName;
}

bool sameInode(const struct stat& one, const QString& other) {
    struct stat info {};
    return ::stat(QFile::encodeName(other).constData(), &info) == 0 && info.st_dev == one.st_dev &&
           info.st_ino == one.st_ino;
}

// A path split into its folder and its name, as the system reads it.
struct Place {
    QString folder;
    QString name;
};

Place placeOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return {slash <= 0 ? QStringLiteral("/") : path.left(slash), path.mid(slash + 1)};
}

// A name typed with a slash at its end still names that file to the user.
QString withoutTrailingSlashes(QString path) {
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

std::optional<QString> ProgramOwnFile(const QString& folder, const QString& path) {
    const QString named = withoutTrailingSlashes(path);
    // By its place: also a name of ours that is missing just now, which a copy would create.
    const Place behind = placeOf(FileBehindLinks(named));
    if (isOwnName(behind.name) && SameFile(behind.folder, folder)) return behind.name;
    // A database file that is a link has its records, and SQLite its files, beside the file it leads to.
    struct stat target {};
    const bool exists = ::stat(QFile::encodeName(named).constData(), &target) == 0;
    for (const QString& database : {DatabaseFileName, CurrentUserFileName}) {
        const QString linked = FileBehindLinks(ProgramFolder::fileIn(folder, database));
        const Place records = placeOf(linked);
        const auto reaches = [&](const QString& side) {
            return (behind.name == records.name + side && SameFile(behind.folder, records.folder)) ||
                   (exists && sameInode(target, linked + side));
        };
        if (reaches(QString())) return database;
        for (const QLatin1StringView side : SideFileEndings)
            if (reaches(side)) return database + side;
    }
    if (!exists) return std::nullopt;
    // By its content: a second name of one of our files, in another folder.
    const QDir dir(folder);
    for (const QString& own : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (isOwnName(own) && sameInode(target, dir.filePath(own))) return own;
    if (QCoreApplication::instance() && sameInode(target, QCoreApplication::applicationFilePath()))
        return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return std::nullopt;
}

QString RefusalOfOwnFile(const QString& target, const QString& own, const QString& refused) {
    const bool throughLink = QFileInfo(withoutTrailingSlashes(target)).isSymLink();
    return (throughLink ? QStringLiteral("“%1”链接到本程序自己的文件“%2”，%3，它没有改动。")
                        : QStringLiteral("“%1”是本程序自己的文件“%2”，%3，它没有改动。"))
        .arg(QDir::toNativeSeparators(target), own, refused);
}
