/*
 * Reads an uncompressed resource straight from its bytes as a pixel picture; a compressed,
 * unreadable or missing one is handed to QPixmap by its path instead.
 */
#include "platform/DesignedPicture.h"

#include "platform/PixelPicture.h"

#include <QResource>

QPixmap DesignedPicture(const QString& resourcePath) {
    const QResource resource(resourcePath);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        const QImage pixels = PixelPicture::read(resource.data(), resource.size());
        if (!pixels.isNull()) return QPixmap::fromImage(pixels);
    }
    return QPixmap(resourcePath);
}
