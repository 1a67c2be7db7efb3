#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// A Windows icon file holding several sizes of one picture. Qt's ICO writer stores one image per file;
// this joins its single-image files under one directory.
namespace IconFile {

// Empty when Qt cannot encode one of the images.
QByteArray join(const QList<QImage>& images);

} // namespace IconFile
