#include "data/TargetRefusal.h"

#include "data/FileBehindLinks.h"
#include "data/ProgramOwnFile.h"
#include "data/SpecialFileKind.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

std::optional<QString> TargetRefusal(const QString& folder, const QString& target, const QString& refused) {
    if (const std::optional<QString> own = ProgramOwnFile(folder, target))
        return RefusalOfOwnFile(target, *own, refused);
    const QString shown = QDir::toNativeSeparators(target);
    // A slash at the end names a folder, whatever lies there now.
    if (target.endsWith(QLatin1Char('/')))
        return QStringLiteral("“%1”是文件夹的名字，不是文件，%2，没有改动。").arg(shown, refused);
    struct stat info {};
    const QByteArray behind = QFile::encodeName(FileBehindLinks(target));
    if (::lstat(behind.constData(), &info) != 0) return std::nullopt;
    // The links lead round in a circle: writing "through" them would replace one of the links.
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("“%1”是一串首尾相连的链接，不指向任何文件，%2，这些链接都没有改动。")
            .arg(shown, refused);
    if (const std::optional<QString> kind = SpecialFileKind(info.st_mode))
        return QStringLiteral("“%1”不是普通文件，而是一个%2，%3，它没有改动。").arg(shown, *kind, refused);
    return std::nullopt;
}
