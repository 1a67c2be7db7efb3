/*
 * Sorts a file mode into the kind of non-regular file it is, tested in order, with a catch-all for
 * any other mode.
 */
#include "data/SpecialFileKind.h"

#include <sys/stat.h>

std::optional<QString> SpecialFileKind(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return QStringLiteral("文件夹");
    if (S_ISFIFO(mode)) return QStringLiteral("管道");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("设备");
    if (S_ISSOCK(mode)) return QStringLiteral("套接字");
    return QStringLiteral("特殊文件");
}
