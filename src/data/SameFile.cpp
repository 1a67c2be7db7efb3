#include "data/SameFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

bool SameFile(const QString& one, const QString& other) {
    struct stat first {};
    struct stat second {};
    // When either stat fails, as for a file not yet created, the paths are compared as absolute,
    // cleaned text instead, without resolving links.
    if (::stat(QFile::encodeName(one).constData(), &first) == 0 &&
        ::stat(QFile::encodeName(other).constData(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    return QDir::cleanPath(QFileInfo(one).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(other).absoluteFilePath());
}
