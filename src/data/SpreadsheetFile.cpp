#include "data/SpreadsheetFile.h"

#include "data/DatabaseError.h"
#include "data/SpreadsheetLibrary.h"
#include "data/TargetRefusal.h"
#include "data/TemporaryCopy.h"
#include "data/WriteFault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace {

const QString NotExported = QStringLiteral("数据没有导出。");

QString notExported(const QString& path) {
    return QStringLiteral("无法写入文件“%1”，").arg(QDir::toNativeSeparators(path)) + NotExported;
}

// A workbook that could not be written: the cause, where the system named one.
QString notWritten(const QString& path, int error) {
    return error != 0 ? FileWriteFault(path, error) + NotExported : notExported(path);
}

// The workbook written at the temporary name; what went wrong, if anything.
std::optional<QString> writeWorkbook(const QString& temporary, const QString& target,
                                     const SheetCells& cells) {
    if (cells.rows > LXW_ROW_MAX || cells.columns > LXW_COL_MAX)
        return QStringLiteral("要导出的数据超过了表格文件能容纳的行数或列数，数据没有导出。");
    const SpreadsheetLibrary* library = LoadSpreadsheetLibrary();
    if (library == nullptr)
        return QStringLiteral("找不到写表格文件的程序库 %1，数据没有导出。")
            .arg(QLatin1String(SUIYING_XLSXWRITER_SONAME));
    lxw_workbook* workbook = library->workbookNew(QFile::encodeName(temporary).constData());
    if (workbook == nullptr) return notExported(target);
    lxw_worksheet* sheet = library->workbookAddWorksheet(workbook, nullptr);
    std::optional<QString> failure;
    if (sheet == nullptr) failure = notExported(target);
    for (int r = 0; r < cells.rows && !failure; ++r)
        for (int c = 0; c < cells.columns && !failure; ++c) {
            const QByteArray text = cells.text(r, c).toUtf8();
            // The string call, never the general write, which would take "=1+1" for a formula.
            const lxw_error written =
                library->worksheetWriteString(sheet, lxw_row_t(r), lxw_col_t(c), text.constData(), nullptr);
            if (written == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
                failure = QStringLiteral("第%1行第%2列的文字超过了表格单元格能容纳的长度，数据没有导出。")
                              .arg(r + 1)
                              .arg(c + 1);
            else if (written != LXW_NO_ERROR)
                failure = notExported(target);
        }
    // Closing writes the file and frees the workbook, which a failed cell needs as well. The library
    // tells no cause, but the write that stopped it left the system's.
    errno = 0;
    if (library->workbookClose(workbook) != LXW_NO_ERROR && !failure) failure = notWritten(target, errno);
    return failure;
}

} // namespace

std::optional<QString> WriteSpreadsheetFile(const QString& folder, const QString& path,
                                            const SheetCells& cells) {
    if (std::optional<QString> refusal = TargetRefusal(folder, path, QStringLiteral("不能导出到它")))
        return refusal;
    const QFileInfo target(path);
    // Exports to this name that were stopped left their copies beside it.
    TemporaryCopy::RemoveLeftoversOf(path);
    try {
        // The workbook writes the file by its name; the copy's own descriptor still reaches the same
        // file, so its sync is the workbook's.
        TemporaryCopy copy(path, TemporaryCopy::Readers::AsAnyNewFile);
        // A file replaced keeps who may read it.
        if (target.exists()) QFile::setPermissions(copy.path(), QFile::permissions(path));
        if (std::optional<QString> failure = writeWorkbook(copy.path(), path, cells)) return failure;
        copy.sync();
        copy.putInPlace();
    } catch (const DatabaseError& error) {
        return error.message() + NotExported;
    }
    return std::nullopt;
}
