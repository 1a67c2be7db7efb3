#include "data/SpreadsheetFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter.h>

namespace {

QString notExported(const QString& path) {
    return QStringLiteral("无法写入文件“%1”，数据没有导出。").arg(QDir::toNativeSeparators(path));
}

// A new empty file in the target's folder under a name nobody else holds, created as any new file of
// the user is (the umask applies); the empty text when the folder takes no new file.
QString reserveBeside(const QFileInfo& target) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 0, 36);
        const int fd =
            ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        if (errno != EEXIST) return {};
    }
    return {};
}

bool syncFile(const QString& path, int flags) {
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

// The workbook written at the temporary name; what went wrong, if anything.
std::optional<QString> writeWorkbook(const QString& temporary, const QString& target,
                                     const SheetCells& cells) {
    if (cells.rows > LXW_ROW_MAX || cells.columns > LXW_COL_MAX)
        return QStringLiteral("要导出的数据超过了表格文件能容纳的行数或列数，数据没有导出。");
    lxw_workbook* workbook = workbook_new(QFile::encodeName(temporary).constData());
    if (workbook == nullptr) return notExported(target);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    std::optional<QString> failure;
    if (sheet == nullptr) failure = notExported(target);
    for (int r = 0; r < cells.rows && !failure; ++r)
        for (int c = 0; c < cells.columns && !failure; ++c) {
            const QByteArray text = cells.text(r, c).toUtf8();
            // The string call, never the general write, which would take "=1+1" for a formula.
            const lxw_error written =
                worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), text.constData(), nullptr);
            if (written == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
                failure = QStringLiteral("第%1行第%2列的文字超过了表格单元格能容纳的长度，数据没有导出。")
                              .arg(r + 1)
                              .arg(c + 1);
            else if (written != LXW_NO_ERROR)
                failure = notExported(target);
        }
    // Closing writes the file and frees the workbook, which a failed cell needs as well.
    if (workbook_close(workbook) != LXW_NO_ERROR && !failure) failure = notExported(target);
    return failure;
}

} // namespace

std::optional<QString> WriteSpreadsheetFile(const QString& path, const SheetCells& cells) {
    const QFileInfo target(path);
    if (target.fileName().isEmpty() || target.isDir()) return notExported(path);
    const QString temporary = reserveBeside(target);
    if (temporary.isEmpty()) return notExported(path);
    // A file replaced keeps who may read it.
    if (target.exists()) QFile::setPermissions(temporary, QFile::permissions(path));

    std::optional<QString> failure = writeWorkbook(temporary, path, cells);
    if (!failure && !syncFile(temporary, O_RDONLY)) failure = notExported(path);
    if (!failure && std::rename(QFile::encodeName(temporary).constData(),
                                QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        failure = notExported(path);
    if (failure) {
        QFile::remove(temporary);
        return failure;
    }
    // The rename itself lasts once the folder is on the disk.
    syncFile(target.absolutePath(), O_RDONLY | O_DIRECTORY);
    return std::nullopt;
}
