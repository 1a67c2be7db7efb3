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
    QString folder = path();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + name;
}
