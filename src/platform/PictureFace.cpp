#include "platform/PictureFace.h"

#include "data/ProgramFolder.h"

#include <QImage>
#include <QImageReader>

QPixmap LoadPictureFace(const QString& fileName) {
    if (fileName.isEmpty()) return QPixmap();
    QImageReader reader(ProgramFolder::file(fileName));
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) return QPixmap();
    return QPixmap::fromImage(image);
}
