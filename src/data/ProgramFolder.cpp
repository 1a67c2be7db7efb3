/*
 * Resolves the program folder. A folder set by setPath wins until an empty one is set; otherwise
 * the executable's folder is used once a QCoreApplication exists, else the working directory.
 * fileIn adds a slash only when one is missing.
 */
#include "data/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& overridden() {
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder::path() {
    if (!overridden().isEmpty()) return overridden();
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void ProgramFolder::setPath(const QString& folder) {
    overridden() = folder;
}

QString ProgramFolder::file(const QString& name) {
    return fileIn(path(), name);
}

QString ProgramFolder::fileIn(const QString& folder, const QString& name) {
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return path + name;
}
