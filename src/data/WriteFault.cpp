/*
 * Turns a system error number from a failed write into Chinese text for the user: a cause phrase,
 * and whole sentences that name the file or its folder with that cause.
 */
#include "data/WriteFault.h"

#include <QDir>
#include <cerrno>

bool IsWantOfRoom(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

QString WriteFaultCause(int error) {
    // Checked ahead of the switch so that all three room errors share one phrase.
    if (IsWantOfRoom(error)) return QStringLiteral("磁盘空间已满，或者文件已达到系统允许的大小");
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("没有写入的权限");
    case EROFS:
        return QStringLiteral("磁盘是只读的");
    case ENAMETOOLONG:
        return QStringLiteral("文件名太长");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("文件夹不存在");
    case EIO:
        return QStringLiteral("磁盘读写出错");
    default:
        // Any error not listed above, 0 included, falls here and shows only its number.
        return QStringLiteral("系统错误代码 %1").arg(error);
    }
}

QString FileWriteFault(const QString& file, int error) {
    // The path is shown with the platform's own separators, as the user sees paths elsewhere.
    const QString name = QDir::toNativeSeparators(file);
    // The want of room leads: it is what the user can mend.
    if (IsWantOfRoom(error))
        return QStringLiteral("%1，文件“%2”无法写完。").arg(WriteFaultCause(error), name);
    return QStringLiteral("写入文件“%1”时出错：%2。").arg(name, WriteFaultCause(error));
}

QString FolderWriteFault(const QString& file, int error) {
    return QStringLiteral("无法在文件“%1”所在的文件夹中写入：%2。")
        .arg(QDir::toNativeSeparators(file), WriteFaultCause(error));
}
